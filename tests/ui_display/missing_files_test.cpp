// A script that names a file the game does not have: the load answers as it
// always did, and the log names the file and why, once.
#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"
#include "ui/ui_fixture.h"

namespace {

class MissingFiles : public uitest::UiTest {};

TEST_F(MissingFiles, EachLoadSaysWhichFileAndWhyAndAnswersAsBefore) {
  // a.png is there: a name that holds it before a NUL or a newline is
  // another name, shown whole, never cut or broken into two lines.
  gametest::GameDir game;
  evalText(("var dir = '" + game.path().string() + "/';"
            "cc.RenderTexture.create(8, 6).newImage().saveToFile(dir + 'a.png', false);")
               .c_str());
  const std::string dir = game.path().string() + "/";
  struct Case {
    std::string src;
    std::string answer;
    std::string logged;
  } cases[] = {
      {"cc.Sprite.create('res/x.png')", "null", "Image: cannot read res/x.png: No such file or directory\n"},
      {"ccui.Button.create('res/x.png') instanceof ccui.Button", "true",
       "Image: cannot read res/x.png: No such file or directory\n"},
      {"cc.Label.createWithTTF({fontFilePath: 'res/x.ttf', fontSize: 20, outlineSize: 0, glyphs: 0,"
       " customGlyphs: '', distanceFieldEnable: false}, 'Play')",
       "null", "Label: cannot read res/x.ttf: No such file or directory\n"},
      // a load that names two files fails at the first it cannot read
      {"cc.GLProgram.createWithFilenames('res/x.vsh', 'res/x.fsh')", "null",
       "GLProgram: cannot read res/x.vsh: No such file or directory\n"},
      {"new cc.GLProgram().init('res/x.vsh', 'res/x.vsh')", "false",
       "GLProgram: cannot read res/x.vsh: No such file or directory\n"},
      {"cc.Label.createWithCharMap('res/x.plist')", "null",
       "Label: cannot read res/x.plist: No such file or directory\n"},
      {"cc.LabelAtlas._create('12', 'res/x.plist')", "null",
       "Label: cannot read res/x.plist: No such file or directory\n"},
      {"ccui.TextAtlas.create('12', 'res/x.png', 8, 8, '0') instanceof ccui.TextAtlas", "true",
       "Image: cannot read res/x.png: No such file or directory\n"},
      {"cc.FileUtils.getInstance().getStringFromFile('res/x.txt')", "",
       "FileUtils: cannot read res/x.txt: No such file or directory\n"},
      {"cc.Sprite.create(dir + 'a.png') instanceof cc.Sprite", "true", ""},
      {"cc.Sprite.create(dir + 'a.png\\0x')", "null",
       "Image: cannot read " + dir + "a.png\\u0000x: No such file or directory\n"},
      {"cc.Sprite.create(dir + 'a.png\\nImage: forged')", "null",
       "Image: cannot read " + dir + "a.png\\nImage: forged: No such file or directory\n"},
      // a frame name is no file, but a name all the same
      {"ccui.ImageView.create('f\\nImageView: forged\\u0085', 1) instanceof ccui.ImageView", "true",
       "ImageView::loadTexture: no sprite frame 'f\\nImageView: forged\\u0085'\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    std::string answer = evalText(c.src.c_str());
    std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(answer, c.answer) << c.src;
    EXPECT_EQ(logged, c.logged) << c.src;
  }
}

}  // namespace
