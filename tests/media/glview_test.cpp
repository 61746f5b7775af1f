// cc.GLView: the logical window as scripts see it.
#include <gtest/gtest.h>

#include "Director.h"
#include "GLView.h"
#include "auto/core/register_all.h"
#include "engine/engine_test_util.h"
#include "kit/shapes.h"
#include "support/js_fixture.h"

using namespace cocos2d;

namespace {

// A 1000 × 600 window; `v` is its script object, J(x) its JSON text.
class ScriptView : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  // The order matters: the engine is reset first, the window is then made and given to the
  // director, and after that the script can fetch it from there.
  void SetUp() override {
    HostTest::SetUp();
    mvtest::resetEngine();
    // The last argument is the frame zoom factor. At 1 it drops out of the pixel sums until a test
    // changes it.
    view = GLViewImpl::createWithRect("Marrowvale", Rect(0, 0, 1000, 600), 1.0f);
    Director::getInstance()->setOpenGLView(view);
    JS::RootedValue ignored(cx());
    // Both names are globals, so each row of a test can use them. J turns sizes and rectangles
    // into text that can be compared.
    eval("var v = cc.Director.getInstance().getOpenGLView();"
         "function J(x) { return JSON.stringify(x); }",
         &ignored);
  }
  void TearDown() override { mvtest::resetEngine(); }

  // Not owned by the fixture. A test that needs the view after the director has let go of it must
  // retain it first.
  GLView* view = nullptr;
};

TEST_F(ScriptView, TableShapeCountsAndMessages) {
  // 28 methods on the object; the 2 on the class are the getter and the setter of the context
  // attributes.
  EXPECT_EQ((jsb::tableFor<GLView, false>().size()), 28u);
  EXPECT_EQ((jsb::tableFor<GLView, true>().size()), 2u);
  // Receivers are checked by type: a director is a live native object, but getFrameSize refuses it
  // as a view. NaN is refused both as a policy and as a coordinate. The last row shows that end
  // isn't offered to scripts and that the attribute getter is not reachable from an object.
  expectCases({
      {"v instanceof cc.GLView && v === cc.Director.getInstance().getOpenGLView()", "true"},
      {"new cc.GLView()", "<uncatchable>"},
      {"v.setFrameSize(1)", "js_cocos2dx_GLView_setFrameSize : wrong number of arguments: 1, was expecting 2"},
      {"v.setFrameSize(1, 'wide')", "js_cocos2dx_GLView_setFrameSize : Error processing arguments"},
      {"v.setDesignResolutionSize(960, 640)",
       "js_cocos2dx_GLView_setDesignResolutionSize : wrong number of arguments: 2, was expecting 3"},
      {"v.setDesignResolutionSize(960, 640, NaN)", "js_cocos2dx_GLView_setDesignResolutionSize : Error processing arguments"},
      {"v.setScissorInPoints(0, 0, NaN, 1)", "js_cocos2dx_GLView_setScissorInPoints : Error processing arguments"},
      {"v.setViewPortInPoints(1, 2, 3)", "js_cocos2dx_GLView_setViewPortInPoints : wrong number of arguments: 3, was expecting 4"},
      {"v.setViewName(null)", "js_cocos2dx_GLView_setViewName : Error processing arguments"},
      {"v.getVisibleSize(0)", "js_cocos2dx_GLView_getVisibleSize : wrong number of arguments: 1, was expecting 0"},
      {"cc.GLView.prototype.getFrameSize.call(cc.Director.getInstance())",
       "js_cocos2dx_GLView_getFrameSize : Invalid Native Object"},
      {"typeof v.end + ' ' + typeof v.getGLContextAttrs", "undefined undefined"},
  });
}

// The attributes have no script form: scripts can neither read nor set them.
TEST_F(ScriptView, GLContextAttributesStayNative) {
  // A copy taken before the script calls, to compare with afterwards.
  const GLContextAttrs before = GLView::getGLContextAttrs();
  // The argument count is checked before the argument itself, so no argument and two arguments
  // give the count message. The getter property on redBits counts its reads: `read` stays 0, which
  // shows that the object is refused without being looked into.
  expectCases({
      {"cc.GLView.getGLContextAttrs()", "null"},
      {"cc.GLView.getGLContextAttrs(1)", "js_cocos2dx_GLView_getGLContextAttrs : wrong number of arguments"},
      {"cc.GLView.setGLContextAttrs({redBits: 1, greenBits: 1, blueBits: 1, alphaBits: 1, depthBits: 1, stencilBits: 1})",
       "js_cocos2dx_GLView_setGLContextAttrs : Error processing arguments"},
      {"cc.GLView.setGLContextAttrs(5)", "js_cocos2dx_GLView_setGLContextAttrs : Error processing arguments"},
      {"var read = 0; cc.GLView.setGLContextAttrs({get redBits() { read++; return 8; }}); read",
       "js_cocos2dx_GLView_setGLContextAttrs : Error processing arguments"},
      {"read", "0"},
      {"cc.GLView.setGLContextAttrs()", "js_cocos2dx_GLView_setGLContextAttrs : wrong number of arguments"},
      {"cc.GLView.setGLContextAttrs({}, {})", "js_cocos2dx_GLView_setGLContextAttrs : wrong number of arguments"},
  });
  const GLContextAttrs after = GLView::getGLContextAttrs();
  // The refused call asked for 1 in these fields, and none of that may have reached the engine.
  EXPECT_EQ(after.redBits, before.redBits);
  EXPECT_EQ(after.depthBits, before.depthBits);
  EXPECT_EQ(after.stencilBits, before.stencilBits);
}

// A 1000 × 600 frame under a 500 × 400 design: scales 2 and 1.5 before the
// policy; the viewport is the scaled design area centred in the frame.
TEST_F(ScriptView, ResolutionPoliciesAgainstHandComputedScales) {
  struct Case {
    // Script source, not a number, so that a row can pass the quoted text '2' as well as a plain
    // 2.
    const char* policy;
    const char* expected;  // policy scaleX scaleY design visible origin viewport
  };
  // Policy 1 takes the larger scale, 2: the design becomes 1000 × 800 pixels, so the viewport
  // starts at (600 - 800) / 2 = -100, and 600 / 2 = 300 points of height stay visible from (400 -
  // 300) / 2 = 50. Policy 2 takes the smaller, 1.5: 750 × 600 pixels, starting at (1000 - 750) / 2
  // = 125. Policy 3 widens the design to 667, which scales to 1000.5 and starts at -0.25. Policy 4
  // cuts the design height to 600 / 2 = 300.
  const Case cases[] = {
      {"0", "0 2 1.5 {\"width\":500,\"height\":400} {\"width\":500,\"height\":400} {\"x\":0,\"y\":0} "
            "{\"x\":0,\"y\":0,\"width\":1000,\"height\":600}"},
      {"1", "1 2 2 {\"width\":500,\"height\":400} {\"width\":500,\"height\":300} {\"x\":0,\"y\":50} "
            "{\"x\":0,\"y\":-100,\"width\":1000,\"height\":800}"},
      {"2", "2 1.5 1.5 {\"width\":500,\"height\":400} {\"width\":500,\"height\":400} {\"x\":0,\"y\":0} "
            "{\"x\":125,\"y\":0,\"width\":750,\"height\":600}"},
      // the design width follows the frame: ceil(1000 / 1.5)
      {"3", "3 1.5 1.5 {\"width\":667,\"height\":400} {\"width\":667,\"height\":400} {\"x\":0,\"y\":0} "
            "{\"x\":-0.25,\"y\":0,\"width\":1000.5,\"height\":600}"},
      {"4", "4 2 2 {\"width\":500,\"height\":300} {\"width\":500,\"height\":300} {\"x\":0,\"y\":0} "
            "{\"x\":0,\"y\":0,\"width\":1000,\"height\":600}"},
      // numeric text converts; unknown numbers act as exact fit
      {"'2'", "2 1.5 1.5 {\"width\":500,\"height\":400} {\"width\":500,\"height\":400} {\"x\":0,\"y\":0} "
              "{\"x\":125,\"y\":0,\"width\":750,\"height\":600}"},
      {"7", "0 2 1.5 {\"width\":500,\"height\":400} {\"width\":500,\"height\":400} {\"x\":0,\"y\":0} "
            "{\"x\":0,\"y\":0,\"width\":1000,\"height\":600}"},
      {"-1", "0 2 1.5 {\"width\":500,\"height\":400} {\"width\":500,\"height\":400} {\"x\":0,\"y\":0} "
             "{\"x\":0,\"y\":0,\"width\":1000,\"height\":600}"},
  };
  // Every round sets the 500 × 400 design again, so the sizes that policies 3 and 4 change don't
  // leak into the next row.
  for (const Case& c : cases) {
    // Sets the policy and reads everything back in one script, whose last expression is the joined
    // text.
    std::string src = std::string("v.setDesignResolutionSize(500, 400, ") + c.policy +
                      "); [v.getResolutionPolicy(), v.getScaleX(), v.getScaleY(), "
                      "J(v.getDesignResolutionSize()), J(v.getVisibleSize()), J(v.getVisibleOrigin()), "
                      "J(v.getViewPortRect())].join(' ')";
    EXPECT_EQ(run(src.c_str()), c.expected) << "policy " << c.policy;
  }
  // On the 800 × 800 frame the scales are 800 / 500 = 1.6 and 800 / 400 = 2. Policy 1 keeps the
  // larger, so 800 / 2 = 400 points are visible each way.
  expectCases({
      {"v.setDesignResolutionSize(500, 400, 1); J(v.getVisibleRect())", "{\"x\":0,\"y\":50,\"width\":500,\"height\":300}"},
      {"J(cc.Director.getInstance().getVisibleSize())", "{\"width\":500,\"height\":300}"},
      // a new frame size keeps the design and its policy
      {"v.setFrameSize(800, 800); J(v.getFrameSize()) + ' ' + J(v.getVisibleSize())",
       "{\"width\":800,\"height\":800} {\"width\":400,\"height\":400}"},
  });
}

TEST_F(ScriptView, ViewportAndScissorInPoints) {
  // Policy 2 gives scale 1.5 with the design area 125 pixels from the left. The point rectangle
  // therefore maps to x = 10 × 1.5 + 125 = 140, y = 20 × 1.5 = 30 and a size of 150 × 75.
  expectCases({
      {"v.setDesignResolutionSize(500, 400, 2); v.setViewPortInPoints(10, 20, 100, 50)", "undefined"},
  });
  // Scale 1.5, the design area starts 125 pixels in.
  EXPECT_EQ(view->getViewportInPixels(), Rect(140, 30, 150, 75));
  // Reading the scissor undoes the conversion, zoom included, so the script gets the same points
  // back before and after the zoom changes.
  expectCases({
      {"v.setScissorInPoints(10, 20, 100, 50); J(v.getScissorRect())", "{\"x\":10,\"y\":20,\"width\":100,\"height\":50}"},
      {"v.setFrameZoomFactor(2); v.setScissorInPoints(10, 20, 100, 50); J(v.getScissorRect())",
       "{\"x\":10,\"y\":20,\"width\":100,\"height\":50}"},
      {"v.getFrameZoomFactor() + ' ' + v.isRetinaDisplay() + ' ' + v.getRetinaFactor() + ' ' + v.isScissorEnabled()",
       "2 false 1 false"},
  });
  // The zoom of 2 doubles the offset as well as the scaled part: (10 × 1.5 + 125) × 2 = 280.
  EXPECT_EQ(view->getScissorInPixels(), Rect(280, 60, 300, 150));
  // Retina and the scissor switch are set from C++ here, and the script then reads them back.
  view->enableRetina(true);
  view->setScissorEnabled(true);
  // The viewport is set again so that it is converted with the zoom and the retina factor now in
  // force.
  expectCases({
      {"v.setViewPortInPoints(10, 20, 100, 50); v.isRetinaDisplay() + ' ' + v.getRetinaFactor() + ' ' + v.isScissorEnabled()",
       "true 2 true"},
  });
  // Zoom 2 and retina factor 2 multiply to 4, so the first result of 140, 30, 150, 75 becomes 560,
  // 120, 600, 300.
  EXPECT_EQ(view->getViewportInPixels(), Rect(560, 120, 600, 300));
  // With no scale there is no way back to points.
  expectCases({{"v.setFrameSize(0, 0); J(v.getScissorRect())", "{\"x\":0,\"y\":0,\"width\":0,\"height\":0}"}});
}

TEST_F(ScriptView, WindowStateAsStoredState) {
  // A refused scale factor is answered with false, not an exception, and the earlier factor of 2
  // stays in place. A number given as the view name is stored as its text.
  expectCases({
      {"v.getViewName()", "Marrowvale"},
      {"v.setViewName(12); v.getViewName()", "12"},
      {"v.getContentScaleFactor()", "1"},
      // the engine's answer: a positive, finite factor is taken
      {"v.setContentScaleFactor(2) + ' ' + v.getContentScaleFactor()", "true 2"},
      {"v.setContentScaleFactor(0) + ' ' + v.setContentScaleFactor(-1) + ' ' + v.setContentScaleFactor(Infinity)",
       "false false false"},
      {"v.getContentScaleFactor()", "2"},
      {"v.setIMEKeyboardState('open')", "undefined"},
  });
  // 'open' is just a non-empty string, which converts to true.
  EXPECT_TRUE(view->isIMEKeyboardOpen());
  // 0 and null both convert to false, for the keyboard and the cursor in turn.
  expectCases({{"v.setIMEKeyboardState(0); v.setCursorVisible(null)", "undefined"}});
  EXPECT_FALSE(view->isIMEKeyboardOpen());
  EXPECT_FALSE(view->isCursorVisible());
  expectCases({
      {"v.setCursorVisible(1); v.pollEvents()", "undefined"},
      {"v.isOpenGLReady() + ' ' + v.windowShouldClose()", "true false"},
  });
  EXPECT_TRUE(view->isCursorVisible());

  // The director's end closes its window.
  view->retain();
  // end() marks the director as finished and the next main loop does the teardown, so both calls
  // are needed. The retain above keeps the view alive through it.
  Director::getInstance()->end();
  Director::getInstance()->mainLoop();
  // The view is closed but still alive, so its script object answers normally.
  expectCases({{"v.isOpenGLReady() + ' ' + v.windowShouldClose()", "false true"}});
  // Gives up the last reference. The script object `v` remains but has no native view behind it,
  // and `view` must not be used from here on.
  view->release();
  expectCases({{"v.windowShouldClose()", "js_cocos2dx_GLView_windowShouldClose : Invalid Native Object"}});
}

}  // namespace
