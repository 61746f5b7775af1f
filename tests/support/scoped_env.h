// Environment variables set (or unset) for a scope, restored afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mvtest {

class ScopedEnv {
 public:
  ScopedEnv() = default;
  // A null value (or nullopt) unsets the variable.
  ScopedEnv(const char* name, const char* value) { set(name, value); }
  ScopedEnv(const char* name, const std::optional<std::string>& value) { set(name, value); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    // Undone newest first, so a name set twice ends at the value it had before the first set. With
    // A=1, set(A, 2) and then set(A, 3) save 1 and 2; the loop puts back 2, then 1.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else ::unsetenv(it->first.c_str());
    }
  }

  ScopedEnv& set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // Copied into a string before the change below, because setenv and unsetenv may invalidate the
    // pointer getenv gave. nullopt marks a name that was not set, which the destructor unsets
    // again.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
    return *this;
  }
  ScopedEnv& set(const char* name, const std::optional<std::string>& value) {
    return set(name, value ? value->c_str() : nullptr);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace mvtest
