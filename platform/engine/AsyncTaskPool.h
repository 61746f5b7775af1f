// Runs tasks on worker threads and their callbacks on the main thread.
//
// One worker thread per task type, started on the type's first task; tasks
// of a type run one after another in the order enqueued. When a task is
// done its callback is handed to the director's scheduler
// (performFunctionInCocosThread), so it runs on the main thread at the start
// of a later tick.
#pragma once

#include <functional>
#include <memory>

#include "Ref.h"
#include "SharedInstance.h"

namespace cocos2d {

class AsyncTaskPool : public Ref, public SharedInstance<AsyncTaskPool> {
 public:
  enum class TaskType {
    TASK_IO,
    TASK_NETWORK,
    TASK_OTHER,
    TASK_MAX_TYPE,
  };
  typedef std::function<void(void*)> TaskCallBack;

  // Spelt as the engine spells it; script binds it under this name. Stops
  // every type (see stopTasks) and waits for running tasks to finish, so it
  // is called on the main thread, never from a task.
  static void destoryInstance() { destroyInstance(); }

  AsyncTaskPool();
  ~AsyncTaskPool() override;

  // Drops the type's waiting tasks; a task already running finishes, but no
  // callback of a task enqueued before the stop is called any more. Types
  // outside the enumeration are ignored.
  void stopTasks(TaskType type);

  // task runs on the type's worker; then callback(callbackParam) on the main
  // thread. Either may be empty. A type outside the enumeration is refused.
  // Must be called on the main thread.
  void enqueue(TaskType type, TaskCallBack callback, void* callbackParam,
               std::function<void()> task);
  void enqueue(TaskType type, std::function<void()> task);

 private:
  // Only the engine's spelling above is offered.
  using SharedInstance::destroyInstance;

  class Worker;
  std::unique_ptr<Worker> _workers[static_cast<int>(TaskType::TASK_MAX_TYPE)];
};

}  // namespace cocos2d
