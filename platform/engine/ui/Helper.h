// Static helpers over widget trees; never instantiated.
#pragma once

namespace cocos2d {
namespace ui {

class Helper {
 public:
  Helper() = delete;
};

}  // namespace ui
}  // namespace cocos2d
