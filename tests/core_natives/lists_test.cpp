// Lists reach the engine at the cost of what they hold, not of their length,
// through every native that reads one.
#include <gtest/gtest.h>

#include "FileUtils.h"
#include "natives_fixture.h"

namespace {

using nativestest::Natives;

class LongLists : public Natives {
 protected:
  void TearDown() override {
    cocos2d::FileUtils::getInstance()->setSearchPaths({""});
    cocos2d::FileUtils::getInstance()->setSearchResolutionsOrder({""});
    Natives::TearDown();
  }
};

// A list keyed by a large id (length 4294967295, one element) converts at
// once, with what it would give were every index read: holes left out, or
// the list refused at its first hole, as the native's list rule has it.
TEST_F(LongLists, AListKeyedByALargeIdCostsWhatItHolds) {
  evalText("function owned(element) { var list = []; list[4294967294] = element; return list; }"
           "function withHole(element) { var list = [element]; list[9000000] = element; return list; }"
           "var fu = cc.FileUtils.getInstance(), point = {x: 1, y: 2};");
  expectCases({
      {"fu.writeToFile({owned: owned(3)}, root + '/save.plist') &&"
       " JSON.stringify(fu.getValueMapFromFile(root + '/save.plist').owned)",
       "[3]"},
      {"fu.setSearchPaths(owned('res/'))", "Error processing arguments: element 0 of the list is not a string"},
      {"fu.setSearchResolutionsOrder(owned('hd/'))",
       "Error processing arguments: element 0 of the list is not a string"},
      {"cc.Sequence.create(owned(cc.DelayTime.create(2)))",
       "js_cocos2dx_CCSequence_create : Error processing arguments: element 0 of the list is not a "
       "cc.FiniteTimeAction"},
      {"new cc.EventTouch().setTouches(owned(new cc.Touch()))",
       "js_cocos2dx_EventTouch_setTouches : Error processing arguments: element 0 of the list is not a cc.Touch"},
      {"var frame = new cc.AnimationFrame(); frame.setUserInfo({owned: owned(3)});"
       " JSON.stringify(frame.getUserInfo().owned)",
       "[3]"},
      {"var group = new cc.TMXObjectGroup(); group.setObjects(owned({id: 7})); group.getObjects()[0].id", "7"},
      {"cc.Configuration.getInstance().setValue('owned', owned(3));"
       " JSON.stringify(cc.Configuration.getInstance().getValue('owned'))",
       "[3]"},
      // Lists of points fail at a hole; longer than any list of points may be, at once.
      {"new cc.DrawNode().drawPoly(withHole(point), {r: 1, g: 1, b: 1, a: 1}, 1, {r: 0, g: 0, b: 0, a: 1})",
       "Error processing arguments"},
      {"new cc.DrawNode().drawPoly(Array.from({length: 5000}, function () { return point; }),"
       " {r: 1, g: 1, b: 1, a: 1}, 1, {r: 0, g: 0, b: 0, a: 1})",
       "undefined"},
      {"new cc.DrawNode().drawPoly(owned(point), {r: 1, g: 1, b: 1, a: 1}, 1, {r: 0, g: 0, b: 0, a: 1})",
       "Error processing arguments"},
      {"cc.CardinalSplineTo.create(1, withHole(point), 0)", "Error processing arguments"},
      {"cc.CardinalSplineTo.create(1, owned(point), 0)", "out of memory"},
  });
}

}  // namespace
