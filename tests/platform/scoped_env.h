// Environment switches for a test's scope, restored afterwards, and the trace
// switch that every platform test runs under (so no test ever starts a
// browser).
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mv::test {

class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const char* name, const char* value) { set(name, value); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
      if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else ::unsetenv(it->first.c_str());
    }
  }

  // value null unsets the variable.
  ScopedEnv& set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
    return *this;
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

// mv::tracing() reads the switch once, so it must be on before any code under
// test runs; a static initialiser does that.
inline const bool tracingForTests = (::setenv("MARROWVALE_TRACE", "1", 1), true);

}  // namespace mv::test
