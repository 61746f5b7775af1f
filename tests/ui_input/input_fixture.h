// A running host with the core, UI and hand-written UI registrars, a running
// root node and a 480x320 window, and a writable path of its own (ending in
// "/") holding "bg.png", an 8x4 image saved through a render texture, and a
// sprite frame "cell" of it in the frame cache. Scripts see the path as `wp`.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Director.h"
#include "EventDispatcher.h"
#include "FileUtils.h"
#include "GLView.h"
#include "auto/core/register_all.h"
#include "auto/ui/register_all.h"
#include "core/registrar.h"
#include "support/game_run.h"
#include "support/root_fixture.h"
#include "textures/SpriteFrameCache.h"
#include "ui/registrar.h"

namespace inputtest {

class InputTest : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings,
                                          js_cocos2dx_ui_registerAll, js_cocos2dx_ui_manual_registerAll> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    auto* director = cocos2d::Director::getInstance();
    if (!director->getOpenGLView()) {
      director->setOpenGLView(cocos2d::GLViewImpl::createWithRect("UI", cocos2d::Rect(0, 0, 480, 320)));
    }
    expose("root", root);
    auto* files = cocos2d::FileUtils::getInstance();
    oldWritable_ = files->getWritablePath();
    files->setWritablePath(dir_.path().string() + "/");
    evalText(
        "var wp = cc.FileUtils.getInstance().getWritablePath();"
        "cc.RenderTexture.create(8, 4).newImage().saveToFile(wp + 'bg.png', false);"
        "var cell = cc.SpriteFrame.create(wp + 'bg.png', {x: 0, y: 0, width: 6, height: 3});"
        "cc.SpriteFrameCache.getInstance().addSpriteFrame(cell, 'cell');");
  }
  void TearDown() override {
    cocos2d::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    leaveRoot();
    drainPool();
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
    cocos2d::FileUtils::getInstance()->setWritablePath(oldWritable_);
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << "nothing is left pending";
  }

  // The error src throws and what the engine log printed meanwhile.
  std::pair<std::string, std::string> errorAndLog(const char* src) {
    testing::internal::CaptureStdout();
    std::string error = evalError(src);
    return {error, testing::internal::GetCapturedStdout()};
  }

 private:
  gametest::GameDir dir_;
  std::string oldWritable_;
};

}  // namespace inputtest
