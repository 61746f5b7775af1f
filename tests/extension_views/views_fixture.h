// A running host with the core and extension classes and the hand-written
// extension natives, a running root node and a 480x320 window whose touches
// scripts dispatch through the director's dispatcher. Scripts get:
//   heard      an array the helpers push to
//   recorder(name...)  an object whose methods of those names push
//              "name:arg,arg" (views and cells as their class and index)
//   tableSource(count, height), cc.size, cc.p  (support/table_source.h)
//   tap(id, x, y) / drag(id, x0, y0, x1, y1)  touches at scene points
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Director.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "Scheduler.h"
#include "auto/core/register_all.h"
#include "auto/extension/register_all.h"
#include "core/registrar.h"
#include "extension/extension_manual.h"
#include "storage/system_functions.h"
#include "support/root_fixture.h"
#include "support/table_source.h"
#include "support/touch_scene.h"

namespace viewstest {

class ViewsTest
    : public jstest::TouchSceneTest<js_cocos2dx_registerAll, registerSpecificsBindings, js_system_register,
                              js_cocos2dx_extension_registerAll,
                              js_cocos2dx_extension_manual_registerAll> {
 protected:
  void SetUp() override {
    TouchSceneTest::SetUp();
    installHelpers();
  }

  void installHelpers() {
    openScene("Views");
    evalText(jstest::kTableSourceScript);
    evalText(
        "var heard = [];"
        "function describe(v) {"
        "  if (v instanceof cc.TableViewCell) return 'cell' + v.getIdx();"
        "  if (v instanceof cc.TableView) return 'table';"
        "  if (v instanceof cc.ScrollView) return 'view';"
        "  return String(v); }"
        "function recorder() {"
        "  var r = {};"
        "  Array.prototype.forEach.call(arguments, function (name) {"
        "    r[name] = function () {"
        "      heard.push(name + ':' + Array.prototype.map.call(arguments, describe).join(','));"
        "    }; });"
        "  return r; }"
        "function drag(id, x0, y0, x1, y1) {"
        "  var t = touch(id, x0, y0, 0);"
        "  for (var k = 1; k <= 4; k++) touch(id, x0 + (x1 - x0) * k / 4, y0 + (y1 - y0) * k / 4, 1, t);"
        "  touch(id, x1, y1, 2, t); }");
  }

  // Frames of the director's scheduler (actions included).
  static void tick(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) cocos2d::Director::getInstance()->getScheduler()->update(dt);
  }

  // What src evaluates to and what the engine log printed meanwhile.
  std::pair<std::string, std::string> runAndLog(const char* src) {
    testing::internal::CaptureStdout();
    std::string value = run(src);
    return {value, testing::internal::GetCapturedStdout()};
  }
};

}  // namespace viewstest
