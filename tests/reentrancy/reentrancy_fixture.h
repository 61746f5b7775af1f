// A running host with the core, UI and extension classes and their
// hand-written natives, a running root node (`root` in scripts) and a
// 480x320 window whose touches scripts send through the director's
// dispatcher:
//   touch(id, x, y, code[, t])  one touch event at a scene point
//   tap(id, x, y)               began and ended there
//   tableSource(count, height)  a table data source of count cells
//   letGo(o)                    once armed, lets go of o: removes it from
//                               its parent or, without one, gives back the
//                               script's reference
// The objects the scripts make are let go of by the frame's pool before
// each scenario runs (runArmed), so a script that removes or releases one
// drops its last reference while the engine is still working on it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Director.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "auto/core/register_all.h"
#include "auto/extension/register_all.h"
#include "auto/ui/register_all.h"
#include "core/registrar.h"
#include "extension/extension_manual.h"
#include "support/root_fixture.h"
#include "support/table_source.h"
#include "support/touch_scene.h"
#include "ui/registrar.h"

namespace reentrytest {

class ReentryTest
    : public jstest::TouchSceneTest<js_cocos2dx_registerAll, registerSpecificsBindings,
                              js_cocos2dx_ui_registerAll, js_cocos2dx_ui_manual_registerAll,
                              js_cocos2dx_extension_registerAll,
                              js_cocos2dx_extension_manual_registerAll> {
 protected:
  void SetUp() override {
    TouchSceneTest::SetUp();
    openScene("Reentry");
    evalText(jstest::kTableSourceScript);
    evalText(
        "var heard = [], armed = false;"
        "function letGo(o) {"
        "  if (!armed) return; armed = false; heard.push('dropped');"
        "  if (o.getParent()) o.removeFromParent(); else o.release(); }");
  }

  // Runs setup with `heard` emptied, ends the frame, arms letGo and runs
  // trigger: what trigger evaluates to.
  std::string runArmed(const std::string& setup, const char* trigger) {
    evalText(("heard = [];" + setup).c_str());
    settle();
    evalText("armed = true");
    return run(trigger);
  }

  // The frame ends: what only the pool held goes, and the collector runs.
  void settle() {
    drainPool();
    JS_GC(cx());
  }

  // Whether the engine object of the script variable `name` is gone (its
  // natives then fail; the log line that says so is kept out of the output).
  bool gone(const char* name) {
    testing::internal::CaptureStdout();
    std::string answer = run((std::string("try { ") + name + ".getTag(); 'alive' } catch (e) { 'gone' }").c_str());
    testing::internal::GetCapturedStdout();
    return answer == "gone";
  }
};

}  // namespace reentrytest
