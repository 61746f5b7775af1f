// The UI fixture with the hand-written UI natives and a writable path of its
// own (ending in "/") holding "bg.png", an 8x4 image saved through a render
// texture, and a sprite frame "cell" of it in the frame cache. Scripts see the
// path as `wp`.
#pragma once

#include <string>

#include "FileUtils.h"
#include "support/game_run.h"
#include "textures/SpriteFrameCache.h"
#include "ui/registrar.h"
#include "ui/ui_fixture.h"

namespace inputtest {

class InputTest : public uitest::UiTestWith<js_cocos2dx_ui_manual_registerAll> {
 protected:
  void SetUp() override {
    UiTestWith::SetUp();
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
    UiTestWith::TearDown();
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
    cocos2d::FileUtils::getInstance()->setWritablePath(oldWritable_);
  }

 private:
  gametest::GameDir dir_;
  std::string oldWritable_;
};

}  // namespace inputtest
