// Engine objects kept by name, each holding a reference (the frame and
// animation caches).
#pragma once

#include <map>
#include <string>

namespace cocos2d {

// value retained under name, replacing (and releasing) what was there; a
// null value removes the entry.
template <class T>
void putRetained(std::map<std::string, T*>& map, const std::string& name, T* value) {
  if (value) value->retain();
  auto found = map.find(name);
  if (found == map.end()) {
    if (value) map.emplace(name, value);
    return;
  }
  T* old = found->second;
  if (value) found->second = value;
  else map.erase(found);
  old->release();
}

// Null for an unknown name.
template <class T>
T* findNamed(const std::map<std::string, T*>& map, const std::string& name) {
  auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

// Removes (and releases) the entries whose object matches; true when any went.
template <class T, class Pred>
bool releaseWhere(std::map<std::string, T*>& map, Pred matches) {
  bool removed = false;
  for (auto it = map.begin(); it != map.end();) {
    if (matches(it->second)) {
      T* gone = it->second;
      it = map.erase(it);
      gone->release();
      removed = true;
    } else {
      ++it;
    }
  }
  return removed;
}

// Empties the map first, so a release that runs other code sees no stale entry.
template <class T>
void releaseAll(std::map<std::string, T*>& map) {
  std::map<std::string, T*> gone;
  gone.swap(map);
  for (auto& entry : gone) entry.second->release();
}

}  // namespace cocos2d
