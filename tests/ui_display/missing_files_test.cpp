// A script that names a file the game does not have: the load answers as it
// always did, and the log names the file and why, once.
#include <gtest/gtest.h>

#include <string>

#include "ui/ui_fixture.h"

namespace {

class MissingFiles : public uitest::UiTest {};

TEST_F(MissingFiles, EachLoadSaysWhichFileAndWhyAndAnswersAsBefore) {
  struct Case {
    const char* src;
    const char* answer;
    const char* logged;
  } cases[] = {
      {"cc.Sprite.create('res/x.png')", "null", "Image: cannot read res/x.png: No such file or directory\n"},
      {"ccui.Button.create('res/x.png') instanceof ccui.Button", "true",
       "Image: cannot read res/x.png: No such file or directory\n"},
      {"cc.Label.createWithTTF({fontFilePath: 'res/x.ttf', fontSize: 20, outlineSize: 0, glyphs: 0,"
       " customGlyphs: '', distanceFieldEnable: false}, 'Play')",
       "null",
       "Label: cannot read res/x.ttf: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    std::string answer = evalText(c.src);
    std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(answer, c.answer) << c.src;
    EXPECT_EQ(logged, c.logged) << c.src;
  }
}

}  // namespace
