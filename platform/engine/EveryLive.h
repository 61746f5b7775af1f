// Every object of a class that is alive, for work that must reach them all
// wherever they are held: a restart empties every action manager and every
// scheduler, the director's and those scripts made.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "KeepAlive.h"

namespace cocos2d {

// A member of the class's objects: listed from its making to its end.
template <class T>
class EveryLive {
 public:
  explicit EveryLive(T* object) : _place(++made()) { all().emplace(_place, object); }
  ~EveryLive() { all().erase(_place); }
  EveryLive(const EveryLive&) = delete;
  EveryLive& operator=(const EveryLive&) = delete;

  // Runs work on each object alive (none already in its destructor), in the
  // order they were made, each kept until all are done: the work on one may
  // let go of the last hold on another.
  template <class Work>
  static void forEach(Work work) {
    std::vector<T*> objects;
    for (const auto& [place, object] : all()) {
      if (object->getReferenceCount() > 0) objects.push_back(object);
    }
    KeepAlive alive(objects);
    for (T* object : objects) work(object);
  }

 private:
  // On the heap: objects may outlive the statics.
  static std::map<uint64_t, T*>& all() {
    static auto* listed = new std::map<uint64_t, T*>();
    return *listed;
  }
  static uint64_t& made() {
    static uint64_t count = 0;
    return count;
  }

  uint64_t _place;
};

}  // namespace cocos2d
