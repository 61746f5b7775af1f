// The engine's configuration: capabilities and values read from a plist.
#pragma once

#include "Ref.h"

namespace cocos2d {

class Configuration : public Ref {
 public:
  // The shared configuration, made on first use.
  static Configuration* getInstance();
  static void destroyInstance();
};

}  // namespace cocos2d
