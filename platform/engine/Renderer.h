// The renderer that draw and visit receive. Headless: it draws nothing, and
// script never gets one (it has no script class).
#pragma once

#include "Ref.h"

namespace cocos2d {

class Renderer : public Ref {};

}  // namespace cocos2d
