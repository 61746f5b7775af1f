#include "mv_os.h"

#include <cstdint>
#include <deque>
#include <map>

#include "common/mv_env.h"
#include "common/regular_file.h"

namespace mv::os {
namespace {

struct Cursor {
  std::string path;
  uint64_t size = 0;
};

// Handles stay valid for the process: the window system may hold them long
// after the caller forgot them, so none is ever freed.
std::deque<Cursor>& cursors() {
  static std::deque<Cursor> all;
  return all;
}

std::map<void*, void*>& classCursors() {
  static std::map<void*, void*> byWindow;
  return byWindow;
}

bool shown = false;

}  // namespace

void* loadCursorFromFile(const std::string& path) {
  uint64_t size = 0;
  bool ok = checkRegularFile(path, &size).ok();
  trace("cursor-load %s %s", path.c_str(), ok ? "ok" : "missing");
  if (!ok) return nullptr;
  cursors().push_back(Cursor{path, size});
  return &cursors().back();
}

void setWindowClassCursor(void* windowHandle, void* cursor) {
  classCursors()[windowHandle] = cursor;
  trace("cursor-set %s", cursor ? "ok" : "none");
}

void* windowClassCursor(void* windowHandle) {
  auto found = classCursors().find(windowHandle);
  return found == classCursors().end() ? nullptr : found->second;
}

void showCursor(bool show) {
  shown = show;
  trace("cursor-show %d", show ? 1 : 0);
}

bool cursorShown() { return shown; }

}  // namespace mv::os
