// The root of a node tree that the director runs.
#pragma once

#include "Node.h"

namespace cocos2d {

class Scene : public Node {
 public:
  // Autoreleased.
  static Scene* create();

  Scene() = default;
};

}  // namespace cocos2d
