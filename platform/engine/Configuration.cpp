#include "Configuration.h"

namespace cocos2d {

namespace {
Configuration* s_sharedConfiguration = nullptr;
}  // namespace

Configuration* Configuration::getInstance() {
  if (!s_sharedConfiguration) s_sharedConfiguration = new Configuration();
  return s_sharedConfiguration;
}

void Configuration::destroyInstance() {
  // Cleared before the release, so getInstance never hands out a dying object.
  Configuration* configuration = s_sharedConfiguration;
  s_sharedConfiguration = nullptr;
  if (configuration) configuration->release();
}

}  // namespace cocos2d
