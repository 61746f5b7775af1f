// cc.SpriteFrame and cc.SpriteFrameCache as scripts see them, and the
// stand-in's sprite-sheet reader fed untrusted sheets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "Director.h"
#include "auto/core/register_all.h"
#include "kit/shapes.h"
#include "support/game_run.h"
#include "support/js_fixture.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "extension/ControlHuePicker.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Scale9Sprite.h"

using namespace cocos2d;

namespace {

// A sheet of the given frame entries ("<key>name</key><dict>...</dict>...").
std::string sheet(const std::string& frames, int format, const std::string& textureFile = "") {
  // The metadata dictionary is left open here so that the optional texture name can still be
  // added. Its closing tag is the first of the last two `</dict>` in the return statement; the
  // second one closes the root dictionary.
  std::string meta = "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) + "</integer>";
  if (!textureFile.empty()) meta += "<key>textureFileName</key><string>" + textureFile + "</string>";
  // Nothing is escaped on the way in, so a caller's frame entries and texture name must already be
  // well-formed XML. That also lets tests put raw values, even broken ones, straight into a sheet.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
         "</dict>" + meta + "</dict></dict></plist>";
}

// The rectangle, offset and source size go in as plain text and are not checked, which is how the
// reader tests below build malformed frames such as "{{0,0},{16}}". The name becomes the
// dictionary key, and so the name the cache answers to.
std::string frame2(const std::string& name, const std::string& rect, const std::string& offset, bool rotated,
                   const std::string& sourceSize) {
  // A property list writes a boolean as an empty element, not as text, so the flag picks between
  // two tags. The colour rectangle is a fixed filler that no expectation here reads.
  return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
         offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
         "<key>sourceColorRect</key><string>{{0,0},{1,1}}</string><key>sourceSize</key><string>" + sourceSize +
         "</string></dict>";
}

// Two format-2 frames, the second rotated, and one format-0 sheet of one frame.
const std::string kSheet2 = sheet(frame2("hero_1.png", "{{0,0},{16,8}}", "{1,-1}", false, "{18,10}") +
                                      frame2("hero_2.png", "{ {16, 0}, {8, 16} }", "{0,0}", true, "{8,16}"),
                                  2, "sheet.png");
// Format 0 gives each number its own key instead of packing them in brace strings. The file test
// reads this frame back as rectangle 2,3,4,5, offset 1.5,0 and original size 6,7; the half in the
// offset shows that fractions survive.
const std::string kSheet0 = sheet(
    "<key>old</key><dict><key>x</key><integer>2</integer><key>y</key><integer>3</integer><key>width</key>"
    "<integer>4</integer><key>height</key><integer>5</integer><key>offsetX</key><real>1.5</real><key>offsetY</key>"
    "<real>0</real><key>originalWidth</key><integer>6</integer><key>originalHeight</key><integer>7</integer></dict>",
    0);

// The sheets on disk beside a 32 × 16 PNG made by a render texture.
class SpriteFrames : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  // The base fixture has to be set up first, because cx(), global(), expose() and eval() are used
  // right after it. The sheets are on disk before any script runs, and the script part then adds
  // the image that sheet.plist names.
  void SetUp() override {
    HostTest::SetUp();
    // getInstance() hands out one shared cache, so frames left in it would answer lookups by name
    // in this test. Several tests expect null for a name before or after a load and need an empty
    // start.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    dir.write("sheet.plist", kSheet2);
    dir.write("old.plist", kSheet0);
    // The value is rooted because the engine's garbage collector may run at any allocation, and an
    // unrooted string could then be freed or moved. The raw pointer made below goes into this root
    // at once, with no allocation in between.
    JS::RootedValue text(cx());
    {
      // Creating a string needs a current realm on the context. The braces limit that realm to
      // making and exposing SHEET, so it is left again before the prelude is evaluated.
      JSAutoRealm realm(cx(), global());
      JSString* s = JS_NewStringCopyZ(cx(), kSheet2.c_str());
      text.setString(s);
      expose("SHEET", text);
    }
    JS::RootedValue ignored(cx());
    // These globals are the vocabulary of the cases below. The helper v joins an object's own
    // values in key order, so a rectangle {x: 1, y: 2, width: 3, height: 4} prints as "1,2,3,4".
    // The frame f starts with that rectangle on tex, a text texture that is distinct from the
    // saved image, so a test can tell which of the two a frame uses.
    eval(("var root = '" + dir.path().string() + "/';"
          "var rt = cc.RenderTexture.create(32, 16); rt.clear(0, 1, 0, 1);"
          "rt.newImage().saveToFile(root + 'sheet.png', false);"
          "var tex = new cc.Texture2D(); tex.initWithString('abcd', 'Arial', 10);"
          "var rect = {x: 1, y: 2, width: 3, height: 4};"
          "var cache = cc.SpriteFrameCache.getInstance();"
          "var v = function (o) { return Object.keys(o).map(function (k) { return o[k]; }).join(); };"
          "var f = cc.SpriteFrame.createWithTexture(tex, rect);")
             .c_str(),
         &ignored);
  }
  // Cached frames keep their textures reachable, so the shared cache is emptied while the base
  // fixture is still up, in the reverse order of SetUp.
  void TearDown() override {
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    HostTest::TearDown();
  }

  // GoogleTest builds a new fixture object for each test, so each one gets its own directory
  // object and finds no sheet or image written through another test's.
  gametest::GameDir dir;
};

TEST_F(SpriteFrames, TablesHaveEveryRow) {
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the comma inside the template argument list. The false table holds the instance methods and
  // the true table the static functions, as the two names from Object.keys below confirm for the
  // cache.
  EXPECT_EQ((jsb::tableFor<SpriteFrame, false>().size()), 19u);  // and "ctor"
  EXPECT_EQ((jsb::tableFor<SpriteFrame, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<SpriteFrameCache, false>().size()), 12u);
  EXPECT_EQ((jsb::tableFor<SpriteFrameCache, true>().size()), 2u);
  // A function's length is the count it was registered with, not the limit of what it takes:
  // addSpriteFrames reports 1 and still accepts a texture or a file name as a second argument. The
  // lookup is reachable from scripts only as getSpriteFrame, though its error messages use the
  // engine's longer name.
  expectCases({
      {"Object.keys(cc.SpriteFrameCache).join()", "destroyInstance,getInstance"},
      {"[cc.SpriteFrame.create.length, cc.SpriteFrame.createWithTexture.length,"
       " cc.SpriteFrame.prototype.initWithTexture.length, cc.SpriteFrameCache.prototype.addSpriteFrames.length,"
       " cc.SpriteFrameCache.prototype.getSpriteFrame.length].join()",
       "2,2,2,1,1"},
      {"typeof cc.SpriteFrameCache.prototype.getSpriteFrameByName", "undefined"},
  });
}

TEST_F(SpriteFrames, FramesKeepTheirValuesInPointsAndPixels) {
  // Rows run in order on the same f and g, so a new row must allow for what earlier ones changed.
  // Flags follow script truthiness: 0 clears and 'yes' sets. Coordinates are stored as floats, so
  // 0.1 reads back as 0.10000000149011612. Setting the original size in pixels leaves the size in
  // points alone, hence "9,8 3,4". Initialising g again with two arguments resets its rotation
  // from true to false.
  expectCases({
      {"v(f.getRect()) + ' ' + v(f.getOriginalSize()) + ' ' + v(f.getOffset()) + ' ' + f.isRotated()",
       "1,2,3,4 3,4 0,0 false"},
      {"f.getTexture() === tex", "true"},
      {"f.setRotated(0); f.isRotated()", "false"},
      {"f.setRotated('yes'); f.isRotated()", "true"},
      {"f.setRect({x: 0, y: 0, width: 0.1, height: 2}); v(f.getRectInPixels())", "0,0,0.10000000149011612,2"},
      {"f.setOffsetInPixels({x: 4, y: -2}); v(f.getOffset())", "4,-2"},
      {"f.setOriginalSizeInPixels({width: 9, height: 8}); v(f.getOriginalSizeInPixels()) + ' ' + "
       "v(f.getOriginalSize())",
       "9,8 3,4"},
      // five arguments: all values as passed; two: the engine's own rotation, offset and size
      {"var g = cc.SpriteFrame.createWithTexture(tex, rect, true, {x: 1, y: 1}, {width: 5, height: 6});"
       "g.isRotated() + ' ' + v(g.getOffset()) + ' ' + v(g.getOriginalSize())",
       "true 1,1 5,6"},
      {"var c = g.clone(); (c !== g) + ' ' + (c instanceof cc.SpriteFrame) + ' ' + v(c.getRect()) + ' ' + "
       "c.isRotated() + ' ' + (c.getTexture() === tex)",
       "true true 1,2,3,4 true true"},
      {"g.initWithTexture(tex, {x: 0, y: 0, width: 2, height: 2}) + ' ' + g.isRotated() + ' ' + v(g.getOriginalSize())",
       "true false 2,2"},
      // By file name the texture loads when first asked for; a missing file gives null.
      {"var byName = cc.SpriteFrame.create(root + 'sheet.png', rect); byName.getTexture().getPixelsWide()", "32"},
      {"cc.SpriteFrame.create('missing.png', rect).getTexture()", "null"},
      {"byName.initWithTextureFilename(7, rect, false, {x: 0, y: 0}, {width: 1, height: 1})", "true"},
  });
  // With a factor of 2 a point is two pixels, so the rectangle 1,2,3,4 becomes 2,4,6,8 in pixels,
  // and 2,2,2,2 in pixels becomes 1,1,1,1 in points. Each setter converts when it is called, so
  // the factor must be set before the rows run.
  Director::getInstance()->setContentScaleFactor(2.0f);
  expectCases({{"f.setRect(rect); v(f.getRectInPixels())", "2,4,6,8"},
               {"f.setRectInPixels({x: 2, y: 2, width: 2, height: 2}); v(f.getRect())", "1,1,1,1"}});
  // The director is shared, so the factor goes back to 1; otherwise later tests would convert with
  // 2 and their expected numbers would be wrong.
  Director::getInstance()->setContentScaleFactor(1.0f);
}

TEST_F(SpriteFrames, CountsConversionsAndEngineObjects) {
  // The message depends on how the native is written. An instance method with one signature names
  // the count it expected. An overloaded one tries its signatures and reports a plain wrong number
  // when none fits, even if the count was right, as with 5 passed for the offset. A plain object
  // where an engine object belongs gives "Invalid Native Object", while null gives the argument
  // error or the count error. The prefix is the engine's function name, which may differ from the
  // script's.
  expectCases({
      {"cc.SpriteFrame.create('a.png', rect, false)", "js_cocos2dx_SpriteFrame_create : wrong number of arguments"},
      {"cc.SpriteFrame.create('a.png', rect, false, {x: 0})",
       "js_cocos2dx_SpriteFrame_create : wrong number of arguments"},
      {"cc.SpriteFrame.create('a.png', rect, false, 5, {width: 1, height: 1})",
       "js_cocos2dx_SpriteFrame_create : wrong number of arguments"},
      {"cc.SpriteFrame.createWithTexture({}, rect)", "Invalid Native Object"},
      {"cc.SpriteFrame.createWithTexture(null, rect)",
       "js_cocos2dx_SpriteFrame_createWithTexture : wrong number of arguments"},
      {"f.initWithTextureFilename('a.png')", "js_cocos2dx_SpriteFrame_initWithTextureFilename : wrong number of arguments"},
      {"f.setTexture(null)", "js_cocos2dx_SpriteFrame_setTexture : Error processing arguments"},
      {"f.setRect(5)", "js_cocos2dx_SpriteFrame_setRect : Error processing arguments"},
      {"f.getRect(1)", "js_cocos2dx_SpriteFrame_getRect : wrong number of arguments: 1, was expecting 0"},
      {"cc.SpriteFrame.prototype.getRect.call({})", "js_cocos2dx_SpriteFrame_getRect : Invalid Native Object"},
      {"cache.addSpriteFrame(f)",
       "js_cocos2dx_SpriteFrameCache_addSpriteFrame : wrong number of arguments: 1, was expecting 2"},
      {"cache.addSpriteFrames(root + 'sheet.plist', null)",
       "js_cocos2dx_SpriteFrameCache_addSpriteFramesWithFile : wrong number of arguments"},
      {"cache.addSpriteFrames(root + 'sheet.plist', true)",
       "js_cocos2dx_SpriteFrameCache_addSpriteFramesWithFile : wrong number of arguments"},
      {"cache.addSpriteFrames(root + 'sheet.plist', {})", "Invalid Native Object"},
      // An unbound object ends the native even after a failed conversion.
      {"cache.addSpriteFramesWithFileContent(undefined, {})", "Invalid Native Object"},
      {"cache.addSpriteFramesWithFileContent(SHEET, 5)",
       "js_cocos2dx_SpriteFrameCache_addSpriteFramesWithFileContent : Error processing arguments"},
      {"cache.getSpriteFrame('nothing')", "null"},
      {"cache.getSpriteFrame()",
       "js_cocos2dx_SpriteFrameCache_getSpriteFrameByName : wrong number of arguments: 0, was expecting 1"},
      {"cache.init()", "true"},
      {"cc.SpriteFrameCache.getInstance(1)", "js_cocos2dx_SpriteFrameCache_getInstance : wrong number of arguments"},
      {"cc.SpriteFrameCache.destroyInstance(0)",
       "js_cocos2dx_SpriteFrameCache_destroyInstance : wrong number of arguments"},
      {"new cc.SpriteFrameCache()", "<uncatchable>"},
  });
}

TEST_F(SpriteFrames, ASheetFromTextGivesFramesAndSpritesByName) {
  // Each row relies on the frames the rows before it left in the cache. The second frame's
  // rectangle is written with spaces in the sheet and still reads as 16,0,8,16. A sprite showing
  // hero_1 takes its content size from the original size, 18 by 10, and not from the 16 by 8
  // rectangle. The sheet is loaded again before the last check, since the row above has removed
  // its frames.
  expectCases({
      {"cache.addSpriteFramesWithFileContent(SHEET, tex)", "undefined"},
      {"var h1 = cache.getSpriteFrame('hero_1.png'), h2 = cache.getSpriteFrame('hero_2.png');"
       "v(h1.getRect()) + ' ' + v(h1.getOffset()) + ' ' + v(h1.getOriginalSize()) + ' ' + h1.isRotated()",
       "0,0,16,8 1,-1 18,10 false"},
      {"v(h2.getRect()) + ' ' + h2.isRotated() + ' ' + (h2.getTexture() === tex)", "16,0,8,16 true true"},
      {"h1 === cache.getSpriteFrame('hero_1.png')", "true"},
      {"var s = cc.Sprite.createWithSpriteFrameName('hero_2.png'); s.isFrameDisplayed(h2) + ' ' + "
       "s.isTextureRectRotated() + ' ' + v(s.getTextureRect())",
       "true true 16,0,8,16"},
      {"s.setSpriteFrame('hero_1.png'); s.isFrameDisplayed(h1) + ' ' + v(s.getContentSize())", "true 18,10"},
      // Text loads record no file; removal by the same text takes its frames.
      {"cache.isSpriteFramesWithFileLoaded(root + 'sheet.plist')", "false"},
      {"cache.removeSpriteFramesFromFileContent(SHEET); cache.getSpriteFrame('hero_1.png')", "null"},
      {"cache.addSpriteFramesWithFileContent(SHEET, tex); cache.removeSpriteFramesFromTexture(tex);"
       "cache.getSpriteFrame('hero_2.png')",
       "null"},
  });
}

TEST_F(SpriteFrames, ASheetFromAFileLoadsItsTextureOnce) {
  // With no second argument the texture comes from the sheet's own metadata, and sheet.png is
  // found beside the plist; its width of 32 proves which texture was used. Removing the sheet by
  // file also clears its loaded mark, so it can be loaded again with another texture. The failed
  // load with 7 does not block the next one, which adds the frames with tex.
  expectCases({
      {"cache.addSpriteFrames(root + 'sheet.plist'); cache.isSpriteFramesWithFileLoaded(root + 'sheet.plist')",
       "true"},
      {"var h = cache.getSpriteFrame('hero_1.png'); h.getTexture().getPixelsWide() + ' ' + v(h.getRect())",
       "32 0,0,16,8"},
      // Loaded once: a second load keeps the frames that are there.
      {"cache.addSpriteFrames(root + 'sheet.plist', tex); cache.getSpriteFrame('hero_1.png') === h", "true"},
      {"cache.removeSpriteFramesFromFile(root + 'sheet.plist');"
       "cache.isSpriteFramesWithFileLoaded(root + 'sheet.plist') + ' ' + cache.getSpriteFrame('hero_1.png')",
       "false null"},
      // The number 7 is the texture file name "7", which does not load: nothing is added.
      {"cache.addSpriteFrames(root + 'sheet.plist', 7); cache.getSpriteFrame('hero_1.png')", "null"},
      {"cache.addSpriteFrames(root + 'sheet.plist', tex); cache.getSpriteFrame('hero_1.png').getTexture() === tex",
       "true"},
      {"cache.removeSpriteFrames(); cache.addSpriteFrames(root + 'old.plist', root + 'sheet.png');"
       "var o = cache.getSpriteFrame('old'); v(o.getRect()) + ' ' + v(o.getOffset()) + ' ' + v(o.getOriginalSize())",
       "2,3,4,5 1.5,0 6,7"},
      {"cache.removeSpriteFrameByName('old'); cache.getSpriteFrame('old')", "null"},
      {"cache.addSpriteFrames(root + 'missing.plist'); cache.isSpriteFramesWithFileLoaded(root + 'missing.plist')",
       "false"},
  });
}

TEST_F(SpriteFrames, UnusedFramesAreThoseOnlyTheCacheHolds) {
  auto* cache = SpriteFrameCache::getInstance();
  auto* texture = make<Texture2D>();
  // This frame has a holder besides the cache, the fixture's make(), and that reference outlasts
  // the drain below. It is the one that must survive the clean-up.
  SpriteFrame* kept = make<SpriteFrame>();
  kept->initWithTexture(texture, Rect(0, 0, 1, 1));
  cache->addSpriteFrame(kept, "kept");
  // By the engine's convention a create function returns an autoreleased object, so at this point
  // the pool and the cache both hold the frame.
  cache->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1)), "loose");
  // Draining drops the pool's reference and leaves "loose" to the cache alone. Without this step
  // the frame would still count as used, and the last expectation would fail.
  drainPool();
  cache->removeUnusedSpriteFrames();
  EXPECT_EQ(cache->getSpriteFrameByName("kept"), kept);
  EXPECT_EQ(cache->getSpriteFrameByName("loose"), nullptr);
}

// The destroyed cache's script object is no longer bound; the next getInstance
// makes a new cache with a new object.
TEST_F(SpriteFrames, DestroyInstanceEndsTheOldBinding) {
  // The script variable cache still refers to the old object after the native cache is destroyed.
  // Its binding must be gone by then, so that the call ends in an error and never reaches a
  // deleted cache. Both comparisons with getInstance() show that one native cache keeps one script
  // object for as long as it lives.
  expectCases({
      {"cache === cc.SpriteFrameCache.getInstance()", "true"},
      {"cc.SpriteFrameCache.destroyInstance()", "undefined"},
      {"cache.getSpriteFrame('x')", "js_cocos2dx_SpriteFrameCache_getSpriteFrameByName : Invalid Native Object"},
      {"var again = cc.SpriteFrameCache.getInstance(); (again !== cache) + ' ' + again.getSpriteFrame('x')",
       "true null"},
      {"again === cc.SpriteFrameCache.getInstance()", "true"},
  });
}

// A frame name the cache lacks draws nothing: each such call writes one line
// naming the call and the name (escaped), and answers as it did.
TEST_F(SpriteFrames, EveryMissedFrameNameWritesOneLine) {
  // The sheet, h1 and the two sprites are prepared outside runAndLog, so whatever this step prints
  // cannot appear in the output compared below.
  evalText("cache.addSpriteFramesWithFileContent(SHEET, tex); var h1 = cache.getSpriteFrame('hero_1.png');"
           "var s = cc.Sprite.createWithSpriteFrame(h1), plain = cc.Sprite.create();");
  // A row holds the script, the text of its last value and the exact output, which is empty when
  // nothing may be written. In the row with the escaped name the script sees a real newline and a
  // real NUL character; the log must show both as visible escapes, and the text after the NUL must
  // not be cut off.
  struct Row {
    const char* src;
    const char* value;
    const char* line;
  } rows[] = {
      {"cache.getSpriteFrame('nope')", "null", "SpriteFrameCache::getSpriteFrameByName: no sprite frame 'nope'\n"},
      {"cc.Sprite.createWithSpriteFrameName('nope')", "null",
       "Sprite::createWithSpriteFrameName: no sprite frame 'nope'\n"},
      {"plain.initWithSpriteFrameName('nope')", "false", "Sprite::initWithSpriteFrameName: no sprite frame 'nope'\n"},
      {"s.setSpriteFrame('nope'); s.isFrameDisplayed(h1)", "true", "Sprite::setSpriteFrame: no sprite frame 'nope'\n"},
      {"cache.getSpriteFrame('a\\nb\\u0000c')", "null",
       "SpriteFrameCache::getSpriteFrameByName: no sprite frame 'a\\nb\\u0000c'\n"},
      // Frames that are there, and animations made from them, say nothing.
      {"cc.Animation.createWithSpriteFrames([cache.getSpriteFrame('hero_2.png')], 1).getFrames().length + ','"
       " + cc.Sprite.createWithSpriteFrameName('hero_1.png').isFrameDisplayed(h1)",
       "1,true", ""},
  };
  for (const Row& row : rows) {
    // Value and output are compared as one pair, so a call that logs the right line but changes
    // its answer fails too. An unknown name passed to setSpriteFrame, for instance, must leave the
    // sprite showing h1.
    EXPECT_EQ(runAndLog(row.src), std::make_pair(std::string(row.value), std::string(row.line))) << row.src;
  }

  // The engine's own calls by frame name: one line each, the lookup's,
  // naming the call the game made.
  const std::pair<const char*, std::function<bool()>> engineCalls[] = {
      {"Scale9Sprite::initWithSpriteFrameName: no sprite frame 'nope'\n",
       [] { return ui::Scale9Sprite::createWithSpriteFrameName("nope") == nullptr; }},
      {"ImageView::loadTexture: no sprite frame 'nope'\n",
       [] { return ui::ImageView::create("nope", ui::Widget::TextureResType::PLIST) != nullptr; }},
      {"Button::loadTextureNormal: no sprite frame 'nope'\n",
       [] { return ui::Button::create("nope", "", "", ui::Widget::TextureResType::PLIST) != nullptr; }},
      {"Layout::setBackGroundImage: no sprite frame 'nope'\n",
       [] {
         // The setter returns nothing, so the lambda reports whether the layout exists, just to
         // fit the shared bool signature. What is really tested is the captured line.
         ui::Layout* layout = ui::Layout::create();
         layout->setBackGroundImage("nope", ui::Widget::TextureResType::PLIST);
         return layout != nullptr;
       }},
      {"ControlHuePicker::initWithTargetAndPos: no sprite frame 'huePickerBackground.png'\n"
       "ControlHuePicker::initWithTargetAndPos: no sprite frame 'colourPicker.png'\n",
       [] { return extension::ControlHuePicker::create(nullptr, Vec2::ZERO) != nullptr; }},
  };
  for (const auto& [line, call] : engineCalls) {
    // GoogleTest allows one stdout capture at a time, so each call is wrapped in its own.
    // EXPECT_TRUE does not leave the function on failure, so the capture is still ended. The text
    // must match exactly: a second line from the inner lookup would fail it, while the hue picker
    // really misses two frames and so writes two lines.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(call()) << line;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
  }
}

// Names read from a sheet are escaped in its lines.
TEST(SpriteSheetReader, NamesFromTheSheetAreEscapedInLines) {
  // This test has no fixture, so it owns both objects through the reference that new gives and
  // must release them itself. The texture has no pixels, and the reader does not need any.
  auto* texture = new Texture2D();
  auto* cache = new SpriteFrameCache();
  testing::internal::CaptureStdout();
  // The entry is a string where a dictionary belongs, so the frame is refused and its name gets
  // reported. The key holds a real newline, which has to come out as a backslash and an n; written
  // raw, it would split the report into two lines.
  cache->addSpriteFramesWithFileContent(sheet("<key>bad\nname</key><string>{{0,0},{1,1}}</string>", 2), texture);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "SpriteFrameCache: <sheet text>: frame 'bad\\nname' skipped: missing or malformed values\n");
  cache->release();
  texture->release();
}

// Untrusted sheets: each bad frame is skipped, the good one beside it loads.
TEST(SpriteSheetReader, BadFramesAreSkipped) {
  // The entry is a std::string because most rows are built from temporaries that a plain pointer
  // would outlive. The format belongs to the row, since one sheet has a single format number for
  // all its frames.
  struct Row {
    const char* what;
    std::string entry;
    int format;
  };
  const std::string good = frame2("good", "{{0,0},{2,2}}", "{0,0}", false, "{2,2}");
  // Each format 2 row from frame2 spoils a single field and keeps the others valid, so a failure
  // points to one check. Text such as nan, inf or 1e30 would pass an ordinary float parser, so the
  // reader must also test the range of what it parsed. Format 0 needs a numeric width, but its
  // offsets and original size may be absent, as the good entry below shows.
  const Row rows[] = {
      {"too few numbers", frame2("bad", "{{0,0},{16}}", "{0,0}", false, "{2,2}"), 2},
      {"unclosed", frame2("bad", "{{0,0},{16,8}", "{0,0}", false, "{2,2}"), 2},
      {"trailing text", frame2("bad", "{{0,0},{1,1}}x", "{0,0}", false, "{2,2}"), 2},
      {"absurd size", frame2("bad", "{{0,0},{1e30,8}}", "{0,0}", false, "{2,2}"), 2},
      {"not a number", frame2("bad", "{{nan,0},{1,1}}", "{0,0}", false, "{2,2}"), 2},
      {"negative size", frame2("bad", "{{0,0},{-5,8}}", "{0,0}", false, "{2,2}"), 2},
      {"bad offset", frame2("bad", "{{0,0},{1,1}}", "{0}", false, "{2,2}"), 2},
      {"bad source size", frame2("bad", "{{0,0},{1,1}}", "{0,0}", false, "{inf,2}"), 2},
      {"no frame key", "<key>bad</key><dict><key>offset</key><string>{0,0}</string></dict>", 2},
      {"not a dictionary", "<key>bad</key><string>{{0,0},{1,1}}</string>", 2},
      {"format 0 without width",
       "<key>bad</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
       "<key>height</key><integer>1</integer></dict>",
       0},
      {"format 0 width as text",
       "<key>bad</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
       "<key>width</key><string>abc</string><key>height</key><integer>1</integer></dict>",
       0},
  };
  auto* texture = new Texture2D();
  auto* cache = new SpriteFrameCache();
  for (const Row& row : rows) {
    // The good neighbour has to be written in the row's own format, or it would be skipped along
    // with the bad one. It stands first in the sheet, so the test shows that a bad entry after it
    // does not undo it.
    std::string goodEntry = row.format == 0 ? "<key>good</key><dict><key>x</key><integer>0</integer><key>y</key>"
                                              "<integer>0</integer><key>width</key><integer>2</integer>"
                                              "<key>height</key><integer>2</integer></dict>"
                                            : good;
    // Emptying the cache first matters: a "good" frame left from the previous row would hide a
    // reader that gave up on the whole sheet.
    cache->removeSpriteFrames();
    cache->addSpriteFramesWithFileContent(sheet(goodEntry + row.entry, row.format), texture);
    EXPECT_NE(cache->getSpriteFrameByName("good"), nullptr) << row.what;
    EXPECT_EQ(cache->getSpriteFrameByName("bad"), nullptr) << row.what;
  }
  // Whole sheets that give nothing.
  const std::string nothing[] = {
      sheet(good, 7),
      "<plist><dict><key>metadata</key><dict/></dict></plist>",
      sheet(good, 2).substr(0, 120),
      "not a property list",
      "",
  };
  // Cutting the valid sheet at 120 characters ends it inside the first frame's entry, before any
  // value, so there is nothing usable to keep. The other texts have an unsupported format number,
  // no frames dictionary, or no property list at all. Clearing the cache each time ensures that a
  // count of zero speaks for the current text.
  for (const std::string& text : nothing) {
    cache->removeSpriteFrames();
    cache->addSpriteFramesWithFileContent(text, texture);
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u) << text;
  }
  cache->release();
  texture->release();
}

// Format 3 sheets: texture rectangles, sprite offsets and aliases.
TEST(SpriteSheetReader, Format3FramesAndAliases) {
  auto* texture = new Texture2D();
  auto* cache = new SpriteFrameCache();
  // Format 3 renames the keys but keeps the brace strings: "{{1,2},{3,4}}" becomes the rectangle
  // 1,2,3,4, and the offset and source size are read the same way. The alias list gives further
  // names for the same frame.
  cache->addSpriteFramesWithFileContent(
      sheet("<key>a</key><dict><key>textureRect</key><string>{{1,2},{3,4}}</string><key>spriteOffset</key>"
            "<string>{5,6}</string><key>textureRotated</key><true/><key>spriteSourceSize</key><string>{7,8}</string>"
            "<key>aliases</key><array><string>b</string></array></dict>",
            3),
      texture);
  SpriteFrame* a = cache->getSpriteFrameByName("a");
  // The checks below dereference the pointer, so this has to be a fatal assertion.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getRect(), Rect(1, 2, 3, 4));
  EXPECT_EQ(a->getOffset(), Vec2(5, 6));
  EXPECT_EQ(a->getOriginalSize(), Size(7, 8));
  EXPECT_TRUE(a->isRotated());
  // Comparing pointers shows that the alias leads to the very same frame and not to an equal copy.
  EXPECT_EQ(cache->getSpriteFrameByName("b"), a);
  cache->release();
  texture->release();
}

}  // namespace
