#include "Version.h"

namespace cocos2d {

const char* cocos2dVersion() { return "cocos2d-x-3.17-marrowvale-standin"; }

}  // namespace cocos2d
