// The UI fixture with a running scene, `stage` in script: views added to it
// hear touches in the order they are drawn, a child before its view, as in
// a game.
#pragma once

#include "Director.h"
#include "Scene.h"
#include "ui/registrar.h"
#include "ui/ui_fixture.h"

namespace uitest {

class StageTest : public UiTestWith<js_cocos2dx_ui_manual_registerAll> {
 protected:
  void SetUp() override {
    UiTestWith::SetUp();
    auto* director = cocos2d::Director::getInstance();
    director->runWithScene(cocos2d::Scene::create());
    director->mainLoop();
    expose("stage", director->getRunningScene());
  }
  void TearDown() override {
    // An empty scene in its place: the stage and what it holds leave.
    auto* director = cocos2d::Director::getInstance();
    director->replaceScene(cocos2d::Scene::create());
    director->mainLoop();
    UiTestWith::TearDown();
  }
};

}  // namespace uitest
