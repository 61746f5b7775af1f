// A rich text in the running scene lays itself out: its size after a frame
// is what its elements make, whatever changed them, without formatText, and
// the layouts and list views around it place it, and what follows it, by
// that size.
#include "stage_fixture.h"
#include "ui/RichText.h"

namespace {

class RichTextFrames : public uitest::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    evalText(
        "var white = {r: 255, g: 255, b: 255};"
        "function text(s, size) { return ccui.RichElementText.create(1, white, 255, s, 'Arial', size || 24); }"
        "function richOf(parts) {"
        "  var rt = ccui.RichText.create(); parts.forEach(function (p) { rt.pushBackElement(text(p)); });"
        "  return rt; }"
        "function frame() { cc.Director.getInstance().mainLoop(); }"
        "function size(n) { var s = n.getContentSize(); return s.width + 'x' + s.height; }");
  }
};

// Labels measure half the font size a character, the font size a line.
TEST_F(RichTextFrames, ItsSizeFollowsWhatItWasFormattedFromAfterAFrame) {
  expectCases({
      // Nothing is formatted before the frame; then it is the same text's ccui.Text size.
      {"var rt = richOf(['Hello, ', 'world']); stage.addChild(rt);"
       "var t = ccui.Text.create('Hello, world', 'Arial', 24); stage.addChild(t); [size(rt), size(t)].join()",
       "0x0,144x24"},
      {"frame(); [size(rt), size(t)].join()", "144x24,144x24"},
      {"var more = text('!!'); rt.pushBackElement(more); frame(); size(rt)", "168x24"},
      {"rt.removeElement(0); frame(); size(rt)", "84x24"},
      {"var big = text('Big ', 48); rt.insertElement(big, 0); frame(); size(rt)", "180x48"},
      {"rt.removeElement(big); frame(); size(rt)", "84x24"},
      {"rt.insertElement(text('Big ', 48), 0); frame(); size(rt)", "180x48"},
      // An element initialised again, and a custom node resized.
      {"more.init(1, white, 255, '!!!!', 'Arial', 24); frame(); size(rt)", "204x48"},
      {"var box = new cc.Node(); box.setContentSize(10, 60);"
       "rt.pushBackElement(ccui.RichElementCustomNode.create(3, white, 255, box)); frame(); size(rt)",
       "214x60"},
      {"box.setContentSize(20, 70); frame(); size(rt)", "224x70"},
      // Wrapped at the width it keeps: 'Big ' | 'world' | '!!!!' and the box.
      {"rt.ignoreContentAdaptWithSize(false); rt.setContentSize(100, 0); frame(); size(rt)", "100x142"},
      {"rt.setVerticalSpace(2); frame(); size(rt)", "100x146"},
      {"rt.setContentSize(1000, 5); frame(); size(rt)", "1000x70"},
      // Sized by its content again; a size set meanwhile gives way to it.
      {"rt.ignoreContentAdaptWithSize(true); frame(); size(rt)", "224x70"},
      {"rt.setContentSize(5, 5); frame(); size(rt)", "224x70"},
      // formatText gives the size at once.
      {"rt.pushBackElement(text('x')); rt.formatText(); size(rt)", "236x70"},
      // A size of NaN is no change at each frame: the custom node enters once.
      {"var entered = 0; box.onEnter = function () { cc.Node.prototype.onEnter.call(this); entered++; };"
       "rt.ignoreContentAdaptWithSize(false); rt.setContentSize(NaN, 0); frame(); frame(); frame(); entered",
       "1"},
  });
}

TEST_F(RichTextFrames, LayoutsAndListsGiveItRoom) {
  expectCases({
      // A vertical box, 300 high: the text below the rich text, each by its centre.
      {"var vbox = new ccui.VBox(); vbox.setContentSize(300, 300); stage.addChild(vbox);"
       "var rt = richOf(['Hello, ', 'world']); vbox.addChild(rt);"
       "var under = ccui.Text.create('under', 'Arial', 24); vbox.addChild(under);"
       "frame(); [rt.getPositionY(), under.getPositionY()].join()",
       "288,264"},
      {"rt.insertElement(text('Big ', 48), 0); frame(); [rt.getPositionY(), under.getPositionY()].join()",
       "276,240"},
      // A forced layout, and the helper's, place by the new size at once.
      {"rt.removeElement(0); vbox.forceDoLayout(); under.getPositionY()", "264"},
      {"rt.pushBackElement(text('!', 96)); ccui.Helper.doLayout(stage); under.getPositionY()", "192"},
      // A list view: the next item below it, the container as high as both.
      {"var list = ccui.ListView.create(); list.setContentSize(200, 20); stage.addChild(list);"
       "var item = richOf(['one']); list.pushBackCustomItem(item);"
       "var next = new ccui.Widget(); next.ignoreContentAdaptWithSize(false); next.setContentSize(100, 20);"
       "list.pushBackCustomItem(next); frame();"
       "[list.getInnerContainerSize().height, item.getPositionX(), next.getPositionY()].join()",
       "44,18,10"},
      {"item.pushBackElement(text('two', 48)); frame();"
       "[list.getInnerContainerSize().height, item.getPositionX(), next.getPositionY()].join()",
       "68,54,10"},
  });
}

// Formatting n elements costs n: no renderer it adds sorts the ones before
// it (a sort per renderer made 8,000 elements take a second).
TEST(RichTextWork, FormattingSortsNoRenderers) {
  struct Counting : cocos2d::ui::RichText {
    int sorts = 0;
    void sortAllProtectedChildren() override {
      ++sorts;
      RichText::sortAllProtectedChildren();
    }
  };
  auto* rich = new Counting();
  for (int i = 0; i < 50; ++i) {
    rich->pushBackElement(cocos2d::ui::RichElementText::create(i, cocos2d::Color3B::WHITE, 255, "w", "Arial", 12));
  }
  rich->formatText();
  rich->formatText();
  EXPECT_EQ(rich->getRenderers().size(), 50);
  EXPECT_EQ(rich->sorts, 0);
  rich->release();
}

}  // namespace
