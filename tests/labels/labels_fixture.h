// A running host with the core classes and their hand-written natives, and a folder of font, character-map
// and image files that the labels read.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "support/game_run.h"
#include "support/js_fixture.h"

namespace labeltest {

// Characters 65 ('A'), 66 and 233 are good; every other "char" line is
// broken in one way and skipped, and so are the stray page and the lines
// of kinds the reader does not know.
inline const char* kFont =
    "info face=\"Test\" size=16\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1 packed=0\n"
    "page id=0 file=\"font.png\"\n"
    "page id=7 file=\"other.png\"\n"
    "chars count=9\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=9 page=0 chnl=0\n"
    "char id=66 x=8 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=7 page=0 chnl=0\n"
    "char id=233   x=16 y=0 width=8 height=10 xadvance=6 page=0\r\n"
    "char id=1114112 x=0 y=0 width=1 height=1 xadvance=5 page=0\n"
    "char id=-3 x=0 y=0 width=1 height=1 xadvance=5 page=0\n"
    "char id=67 x=60 y=0 width=8 height=10 xadvance=5 page=0\n"
    "char id=68 x=0 y=0 width=8 height=10 xadvance=5 page=3\n"
    "char id=69 x=-1 y=0 width=8 height=10 xadvance=5 page=0\n"
    "char id=70 x=zz y=0 width=8 height=10 xadvance=5 page=0\n"
    "char id=71 x=0 y=99999999999 width=8 height=10 xadvance=5 page=0\n"
    "kerning first=65 second=66 amount=-1\n"
    "just some words\n";

class LabelsTest : public jstest::HostTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    dir.write("font.fnt", kFont);
    dir.write("nofont.fnt", "info face=\"x\"\nchar id=65 x=0 y=0 width=1 height=1 page=0\n");
    dir.write("map.plist", plist("1", "map.png", "16", "24", "48"));
    dir.write("v2.plist", plist("2", "map.png", "16", "24", "48"));
    dir.write("zero.plist", plist("1", "map.png", "0", "24", "48"));
    dir.write("huge.plist", plist("1", "map.png", "16", "99999999", "48"));
    dir.write("badchar.plist", plist("1", "map.png", "16", "24", "-5"));
    root = dir.path().string() + "/";
    // A 64 x 48 image: 4 items of 16 x 24 a row, 2 rows.
    evalText(("var root = '" + root + "';"
              "cc.RenderTexture.create(64, 48).newImage().saveToFile(root + 'map.png', false);"
              "cc.RenderTexture.create(64, 32).newImage().saveToFile(root + 'font.png', false);"
              "var tex = new cc.Texture2D(); tex.initWithString('abcd', 'Arial', 32);")
                 .c_str());
  }

  static std::string plist(const char* version, const char* texture, const char* w, const char* h,
                           const char* first) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>") +
           "<key>version</key><integer>" + version + "</integer>" +
           "<key>textureFilename</key><string>" + texture + "</string>" +
           "<key>itemWidth</key><integer>" + w + "</integer>" +
           "<key>itemHeight</key><integer>" + h + "</integer>" +
           "<key>firstChar</key><integer>" + first + "</integer></dict></plist>";
  }

  gametest::GameDir dir;
  std::string root;
};

}  // namespace labeltest
