#include "Version.h"

namespace cocos2d {

// The stand-in's own name and the project's version, naming no other product.
const char* cocos2dVersion() { return "marrowvale-standin " MV_PROJECT_VERSION; }

}  // namespace cocos2d
