#include "AsyncTaskPool.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "Director.h"
#include "Scheduler.h"

namespace cocos2d {

// One type's queue and thread. The stop count is shared with the callbacks
// handed to the scheduler, so that a callback outliving its pool, or
// enqueued before a stop, can tell that it must not run.
class AsyncTaskPool::Worker {
 public:
  ~Worker() {
    {
      std::lock_guard<std::mutex> guard(_lock);
      _quit = true;
      _tasks.clear();
    }
    ++*_stops;
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
  }

  void stop() {
    std::lock_guard<std::mutex> guard(_lock);
    _tasks.clear();
    ++*_stops;
  }

  void enqueue(TaskCallBack callback, void* param, std::function<void()> task) {
    Job job{std::move(task), std::move(callback), param, _stops->load()};
    // The scheduler lives with the director, made here on the main thread.
    job.scheduler = Director::getInstance()->getScheduler();
    bool runHere = false;
    {
      std::lock_guard<std::mutex> guard(_lock);
      if (!_thread.joinable()) {
        try {
          _thread = std::thread([this] { loop(); });
        } catch (const std::system_error&) {
          runHere = true;
        }
      }
      if (!runHere) _tasks.push_back(std::move(job));
    }
    if (runHere) {
      // No thread to be had: the task runs here, its callback still later.
      finish(job);
      return;
    }
    _wake.notify_one();
  }

 private:
  struct Job {
    std::function<void()> task;
    TaskCallBack callback;
    void* param = nullptr;
    unsigned stopsAtEnqueue = 0;
    Scheduler* scheduler = nullptr;
  };

  void loop() {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> guard(_lock);
        _wake.wait(guard, [this] { return _quit || !_tasks.empty(); });
        if (_quit) return;
        job = std::move(_tasks.front());
        _tasks.pop_front();
      }
      finish(job);
    }
  }

  void finish(Job& job) {
    if (job.task) job.task();
    if (!job.callback || *_stops != job.stopsAtEnqueue) return;
    auto stops = _stops;
    job.scheduler->performFunctionInCocosThread(
        [stops, expected = job.stopsAtEnqueue, callback = std::move(job.callback), param = job.param] {
          if (*stops == expected) callback(param);
        });
  }

  std::mutex _lock;
  std::condition_variable _wake;
  std::deque<Job> _tasks;
  bool _quit = false;
  std::shared_ptr<std::atomic<unsigned>> _stops = std::make_shared<std::atomic<unsigned>>(0);
  std::thread _thread;
};

AsyncTaskPool::AsyncTaskPool() {
  for (auto& worker : _workers) worker = std::make_unique<Worker>();
}

// Here, where Worker is complete.
AsyncTaskPool::~AsyncTaskPool() = default;

void AsyncTaskPool::stopTasks(TaskType type) {
  int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(TaskType::TASK_MAX_TYPE)) return;
  _workers[index]->stop();
}

void AsyncTaskPool::enqueue(TaskType type, TaskCallBack callback, void* callbackParam,
                            std::function<void()> task) {
  int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(TaskType::TASK_MAX_TYPE)) return;
  _workers[index]->enqueue(std::move(callback), callbackParam, std::move(task));
}

void AsyncTaskPool::enqueue(TaskType type, std::function<void()> task) {
  enqueue(type, nullptr, nullptr, std::move(task));
}

}  // namespace cocos2d
