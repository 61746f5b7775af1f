// A running host with the core classes, the hand-written core bindings and
// the UI classes, installed as the engine's script engine, with a running
// root node and a 480x320 window whose touches scripts dispatch through the
// director's dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Director.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "auto/core/register_all.h"
#include "auto/ui/register_all.h"
#include "core/registrar.h"
#include "support/root_fixture.h"
#include "support/touch_scene.h"

namespace uitest {

// Extra: registrars after the UI classes' (a program's fixtures all name the
// same ones).
template <sc_register_sth... Extra>
class UiTestWith : public jstest::TouchSceneTest<js_cocos2dx_registerAll, registerSpecificsBindings,
                                                 js_cocos2dx_ui_registerAll, Extra...> {
  using Scene = jstest::TouchSceneTest<js_cocos2dx_registerAll, registerSpecificsBindings,
                                       js_cocos2dx_ui_registerAll, Extra...>;

 protected:
  void SetUp() override {
    Scene::SetUp();
    Scene::openScene("UI");
  }

  using Scene::cx;
  using Scene::drainPool;
  using Scene::errorAndLog;
  using Scene::evalError;
  using Scene::evalText;
  using Scene::expose;
  using Scene::leaveRoot;
  using Scene::root;
};

class UiTest : public UiTestWith<> {};

}  // namespace uitest
