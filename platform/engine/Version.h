#pragma once

namespace cocos2d {

const char* cocos2dVersion();

}  // namespace cocos2d
