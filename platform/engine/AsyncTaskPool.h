// Runs tasks on worker threads and their callbacks on the main thread.
#pragma once

#include "Ref.h"

namespace cocos2d {

class AsyncTaskPool : public Ref {
 public:
  // The shared pool, made on first use.
  static AsyncTaskPool* getInstance();
  // Spelt as the engine spells it; script binds it under this name.
  static void destoryInstance();
};

}  // namespace cocos2d
