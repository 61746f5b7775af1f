// The tables of the layout parameters, buttons, check boxes, sliders and
// loading bars: argument lists, defaults, messages, and what the stand-in
// engine does with a tap or a drag.
#include "ui/Button.h"
#include "ui/LayoutParameter.h"
#include "ui/Slider.h"
#include "ui/registrar.h"
#include "ui/ui_fixture.h"

using namespace cocos2d;

namespace {

using Controls = uitest::UiTestWith<js_cocos2dx_ui_manual_registerAll>;

TEST_F(Controls, LayoutParameters) {
  // r and l carry over to later cases. clone copies the values, while createCloneInstance gives an
  // empty object of the same class that copyProperties then fills. The number 12 is stored as a
  // string. Null and a plain object fail differently: null is refused as an argument, {} as an
  // object with no native behind it. The copyProperties message names the base class, where the
  // function is defined.
  expectCases({
      {"var r = new ccui.RelativeLayoutParameter(); r.setRelativeName(12); r.setAlign(5);"
       " r.setRelativeToWidgetName('box');"
       " [r.getRelativeName(), typeof r.getRelativeName(), r.getAlign(), r.getRelativeToWidgetName(),"
       "  r.getLayoutType()].join()",
       "12,string,5,box,2"},
      {"var c = r.clone(); [c !== r, c instanceof ccui.RelativeLayoutParameter, c.getRelativeName(),"
       " c.getAlign()].join()",
       "true,true,12,5"},
      {"var i = r.createCloneInstance(); [i !== r, i instanceof ccui.RelativeLayoutParameter,"
       " i.getRelativeName()].join()",
       "true,true,"},
      {"i.copyProperties(r); i.getRelativeToWidgetName()", "box"},
      {"var l = ccui.LinearLayoutParameter.create(); l.setGravity(3);"
       " [l.getGravity(), l.getLayoutType(), l.clone() instanceof ccui.LinearLayoutParameter,"
       "  l.clone().getGravity()].join()",
       "3,1,true,3"},
      {"ccui.LayoutParameter.create().getLayoutType()", "0"},
      {"var w = new ccui.Widget(); w.setLayoutParameter(l); w.getLayoutParameter() === l", "true"},
      {"r.setRelativeName(null)",
       "js_cocos2dx_ui_RelativeLayoutParameter_setRelativeName : Error processing arguments"},
      {"r.copyProperties(null)", "js_cocos2dx_ui_LayoutParameter_copyProperties : Error processing arguments"},
      {"r.copyProperties({})", "Invalid Native Object"},
      {"ccui.LayoutParameter.create(1)", "js_cocos2dx_ui_LayoutParameter_create : wrong number of arguments"},
      {"ccui.LinearLayoutParameter.create(1)",
       "js_cocos2dx_ui_LinearLayoutParameter_create : wrong number of arguments"},
      {"l.setGravity(NaN)", "js_cocos2dx_ui_LinearLayoutParameter_setGravity : Error processing arguments"},
  });
}

TEST_F(Controls, ButtonCreateAndTextures) {
  // A number passes as a file name, so create(7) works, but null fits no form of create and is
  // reported as a wrong count even though one argument is allowed. init answers true for a file
  // that is not there. For cap insets, 5 is refused because it is not an object, whereas {x: 3} is
  // accepted and its absent width reads back as NaN.
  expectCases({
      {"var b = ccui.Button.create(); [b instanceof ccui.Button, b.getNormalTextureSize().width].join()",
       "true,0"},
      {"ccui.Button.create(7) instanceof ccui.Button", "true"},
      {"ccui.Button.create(null)", "js_cocos2dx_ui_Button_create : wrong number of arguments"},
      {"ccui.Button.create('a', 'b', 'c', 0, 1)", "js_cocos2dx_ui_Button_create : wrong number of arguments"},
      {"ccui.Button.createInstance(1)", "js_cocos2dx_ui_Button_createInstance : wrong number of arguments"},
      {"ccui.Button.createInstance() instanceof ccui.Button", "true"},
      {"b.loadTextures('n')",
       "js_cocos2dx_ui_Button_loadTextures : wrong number of arguments: 1, was expecting 2"},
      {"b.init()", "js_cocos2dx_ui_Button_init : wrong number of arguments: 0, was expecting 1"},
      {"b.init('missing.png')", "true"},
      {"b.setCapInsets(5)", "js_cocos2dx_ui_Button_setCapInsets : Error processing arguments"},
      // Accepted; a missing member converts to NaN.
      {"b.setCapInsets({x: 3}); var r = b.getCapInsetsPressedRenderer(); [r.x, r.width].join()", "3,NaN"},
      {"b.setCapInsetsDisabledRenderer({x: 1, y: 2, width: 3, height: 4}); b.getCapInsetsDisabledRenderer().height", "4"},
      {"ccui.Button.prototype.getTitleText.call({})", "js_cocos2dx_ui_Button_getTitleText : Invalid Native Object"},
      // Not loaded: the size the script set stays.
      {"b.setContentSize(90, 30); b.loadTextureNormal('missing.png', 1); b.getContentSize().width", "90"},
  });
  auto* b = ui::Button::create();
  b->retain();
  expose("eb", b);
  // The third argument is the disabled texture's name, not a type: 1 becomes the string "1" and
  // the texture type stays LOCAL.
  evalText("eb.loadTextures('n', 's', 1)");
  EXPECT_EQ(b->getNormalFile(), "n");
  EXPECT_EQ(b->getPressedFile(), "s");
  EXPECT_EQ(b->getDisabledFile(), "1");  // three arguments are three names
  EXPECT_EQ(b->getNormalTextureType(), ui::Widget::TextureResType::LOCAL);
  // Here the second argument is the type, so the same 1 now selects PLIST.
  evalText("eb.loadTextureNormal('m', 1)");
  EXPECT_EQ(b->getNormalTextureType(), ui::Widget::TextureResType::PLIST);
  b->release();
}

TEST_F(Controls, ButtonTitle) {
  // Sizes keep their fraction (20.5), and the 1 given to setScale9Enabled converts to true. Asking
  // twice for the title renderer must give the same script object, or comparisons and properties
  // set on it by scripts would be lost.
  expectCases({
      {"var b = new ccui.Button(); b.setTitleText('Go'); b.setTitleFontSize(20.5); b.setTitleFontName('Arial');"
       " b.setTitleColor({r: 1, g: 2, b: 3}); var c = b.getTitleColor();"
       " [b.getTitleText(), b.getTitleFontSize(), b.getTitleFontName(), c.r, c.g, c.b].join()",
       "Go,20.5,Arial,1,2,3"},
      {"var t = b.getTitleRenderer(); [t instanceof cc.Label, t === b.getTitleRenderer(), t.getString()].join()",
       "true,true,Go"},
      {"b.setZoomScale(0.25); b.setScale9Enabled(1); b.setPressedActionEnabled(true);"
       " [b.getZoomScale(), b.isScale9Enabled()].join()",
       "0.25,true"},
      {"b.setTitleFontSize('x')", "js_cocos2dx_ui_Button_setTitleFontSize : Error processing arguments"},
  });
}

TEST_F(Controls, CheckBoxTableAndTaps) {
  // setSelected follows script truthiness: an empty string clears and an empty object selects.
  // Four names fit no form of create or init; init reports that it wants five, the fifth being the
  // texture type.
  expectCases({
      {"ccui.CheckBox.create('a', 'b', 'c', 'd')", "js_cocos2dx_ui_CheckBox_create : wrong number of arguments"},
      {"var x = ccui.CheckBox.create('bg', 'cross'); x instanceof ccui.CheckBox", "true"},
      {"x.setSelected(''); x.isSelected()", "false"},
      {"x.setSelected({}); x.isSelected()", "true"},
      {"x.init('a', 'b', 'c', 'd')", "js_cocos2dx_ui_CheckBox_init : wrong number of arguments: 4, was expecting 5"},
      {"x.loadTextureFrontCross()",
       "js_cocos2dx_ui_CheckBox_loadTextureFrontCross : wrong number of arguments: 0, was expecting 1"},
      {"x.setZoomScale(0.5); x.getZoomScale()", "0.5"},
  });
  auto* box = ui::CheckBox::create("bg", "cross", ui::Widget::TextureResType::PLIST);
  EXPECT_EQ(box->getBackGroundFile(), "bg");
  EXPECT_EQ(box->getFrontCrossFile(), "cross");
  EXPECT_EQ(box->getBackGroundSelectedFile(), "");
  EXPECT_EQ(box->getBackGroundTextureType(), ui::Widget::TextureResType::PLIST);

  // A 40x40 box centred at (100, 100); each tap toggles and raises the new state.
  std::vector<int> events;
  // The listener holds references to this function's locals, so the box must not be tapped after
  // the test body ends.
  box->addEventListener([&](Ref* sender, ui::CheckBox::EventType type) {
    EXPECT_EQ(sender, box);
    events.push_back(static_cast<int>(type));
  });
  box->setContentSize(Size(40, 40));
  box->setPosition(Vec2(100, 100));
  root->addChild(box);
  // The box covers 80 to 120 on both axes. Taps 1 and 2 select and clear it, giving 0 and 1; tap 3
  // at (300, 300) misses and adds nothing, so the box ends unselected.
  evalText("tap(1, 100, 100); tap(2, 100, 100); tap(3, 300, 300)");
  EXPECT_EQ(events, (std::vector<int>{0, 1}));
  EXPECT_FALSE(box->isSelected());
}

TEST_F(Controls, SliderTableAndDrag) {
  // The percent is a whole number: 42.9 is cut to 42, not rounded, and NaN is refused.
  // setCapInsets reaches both the bar and the progress bar, which is why one call gives 2 twice.
  // The spelling Rebderer is part of the script interface, so scripts depend on it.
  expectCases({
      {"ccui.Slider.create('bar')", "js_cocos2dx_ui_Slider_create : wrong number of arguments"},
      {"var s = ccui.Slider.create('bar', 'ball'); s instanceof ccui.Slider", "true"},
      {"s.setPercent(42.9); s.getPercent()", "42"},
      {"s.setPercent(NaN)", "js_cocos2dx_ui_Slider_setPercent : Error processing arguments"},
      {"s.loadSlidBallTextures()",
       "js_cocos2dx_ui_Slider_loadSlidBallTextures : wrong number of arguments: 0, was expecting 1"},
      {"s.setCapInsets({y: 2}); [s.getCapInsetsBarRenderer().y, s.getCapInsetsProgressBarRebderer().y].join()",
       "2,2"},
      {"s.setCapInsetProgressBarRebderer({x: 0, y: 0, width: 5, height: 5}); s.getCapInsetsProgressBarRebderer().width", "5"},
      {"ccui.Slider.createInstance(0)", "js_cocos2dx_ui_Slider_createInstance : wrong number of arguments"},
      {"ccui.Slider.createInstance() instanceof ccui.Slider", "true"},
  });
  auto* slider = ui::Slider::create("bar", "ball", ui::Widget::TextureResType::PLIST);
  EXPECT_EQ(slider->getBarTextureType(), ui::Widget::TextureResType::PLIST);
  expose("es", slider);
  // One name sets the normal ball texture and leaves the pressed one at its default.
  evalText("es.loadSlidBallTextures('n')");
  EXPECT_EQ(slider->getBallNormalFile(), "n");
  EXPECT_EQ(slider->getBallPressedFile(), "");

  // A 200-wide slider from x 100 to 300: the touch's share of the length.
  std::vector<int> percents;
  slider->addEventListener([&](Ref*, ui::Slider::EventType type) {
    EXPECT_EQ(type, ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    percents.push_back(slider->getPercent());
  });
  slider->setContentSize(Size(200, 20));
  slider->setPosition(Vec2(200, 100));
  root->addChild(slider);
  // (150 - 100) / 200 is 25 percent and (250 - 100) / 200 is 75. At x 400 the share would be 150,
  // so it is held at 100. The release at the same place raises no further event, which leaves
  // three entries for four phases.
  evalText("var t = touch(1, 150, 100, 0); touch(1, 250, 100, 1, t); touch(1, 400, 100, 1, t);"
           "touch(1, 400, 100, 2, t);");
  EXPECT_EQ(percents, (std::vector<int>{25, 75, 100}));
}

TEST_F(Controls, LoadingBarTable) {
  // With two arguments the number is the percent, so create('bar', 1) gives 1; with three, the
  // type comes before the percent, so create('bar', 1, 50) gives 50. Without arguments the bar is
  // full. Unlike the slider, it keeps fractions, as 42.5 shows.
  expectCases({
      {"var g = ccui.LoadingBar.create('bar', 1); g.getPercent()", "1"},
      {"ccui.LoadingBar.create('bar', 1, 50).getPercent()", "50"},
      {"ccui.LoadingBar.create('bar', 'x')", "js_cocos2dx_ui_LoadingBar_create : wrong number of arguments"},
      {"ccui.LoadingBar.create('a', 1, 2, 3)", "js_cocos2dx_ui_LoadingBar_create : wrong number of arguments"},
      {"ccui.LoadingBar.create().getPercent()", "100"},
      {"g.setPercent(42.5); g.getPercent()", "42.5"},
      {"g.setDirection(1); g.getDirection()", "1"},
      {"g.setCapInsets({x: 1, y: 1, width: 2, height: 2}); g.setScale9Enabled(true); [g.getCapInsets().width,"
       " g.isScale9Enabled()].join()",
       "2,true"},
      {"ccui.LoadingBar.createInstance(1)", "js_cocos2dx_ui_LoadingBar_createInstance : wrong number of arguments"},
  });
  auto* bar = ui::LoadingBar::create("bar", ui::Widget::TextureResType::PLIST, 30);
  EXPECT_EQ(bar->getTextureType(), ui::Widget::TextureResType::PLIST);
  EXPECT_FLOAT_EQ(bar->getPercent(), 30);
  expose("eg", bar);
  // Leaving out the type means LOCAL, so this call also undoes the PLIST given at creation.
  evalText("eg.loadTexture('t')");
  EXPECT_EQ(bar->getTextureType(), ui::Widget::TextureResType::LOCAL);
}

}  // namespace

namespace {

// A legacy target: counts the events the selector brings.
struct Target : cocos2d::Ref {
  std::vector<int> heard;
  void onCheck(cocos2d::Ref*, cocos2d::ui::CheckBoxEventType t) { heard.push_back(t); }
  // Adding 100 keeps slider events apart from check box events in the one list: a slider event 0
  // is stored as 100.
  void onSlide(cocos2d::Ref*, cocos2d::ui::SliderEventType t) { heard.push_back(100 + t); }
};

TEST_F(Controls, LegacySelectorsHearTapsAndDrags) {
  Target& target = *make<Target>();
  auto* box = ui::CheckBox::create();
  // The cast turns a pointer to a member of Target into the engine's selector type, which works
  // because Target derives from Ref.
  box->addEventListenerCheckBox(&target, static_cast<ui::SEL_SelectedStateEvent>(&Target::onCheck));
  box->setContentSize(Size(40, 40));
  box->setPosition(Vec2(100, 100));
  root->addChild(box);
  auto* slider = ui::Slider::create();
  slider->addEventListenerSlider(&target, static_cast<ui::SEL_SlidPercentChangedEvent>(&Target::onSlide));
  slider->setContentSize(Size(200, 20));
  slider->setPosition(Vec2(200, 200));
  root->addChild(slider);
  // The box is centred at y 100 and the slider at y 200, so the third tap reaches the slider
  // alone. It adds a single 100: the press changes the percent and the release adds nothing.
  evalText("tap(1, 100, 100); tap(2, 100, 100); tap(3, 150, 200)");
  EXPECT_EQ(target.heard, (std::vector<int>{0, 1, 100}));
  // A cleared registration hears nothing more.
  box->addEventListenerCheckBox(nullptr, nullptr);
  evalText("tap(4, 100, 100)");
  // The count stays at three although the box was tapped again.
  EXPECT_EQ(target.heard.size(), 3u);
}

}  // namespace
