// Components attached to nodes, and the container a node keeps them in.
#pragma once

#include "Autoreleased.h"
#include "Ref.h"

namespace cocos2d {

class Component : public Ref {
 public:
  static Component* create() { return makeAutoreleased<Component>(); }
};

class ComponentContainer : public Ref {};

}  // namespace cocos2d
