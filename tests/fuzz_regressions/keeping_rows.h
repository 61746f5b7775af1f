// Rows of holds a script tries to make, each checked the same way: what the
// refused hold left, its one line, and that everything made is freed once
// the pool drains.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "support/game_host.h"

class KeepingRowsTest : public jstest::GameHostTest {
 protected:
  struct Row {
    const char* what;
    const char* script;  // sets objs to what it made
    const char* kept;    // true when the hold refused left things as they were
    const char* line;    // the refusal's, after "<who>: "; null for none
  };

  void checkRows(std::span<const Row> rows) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.what);
      auto [value, log] = runAndLog((std::string("var objs = []; ") + r.script + "(" + r.kept + ")").c_str());
      EXPECT_EQ(value, "true");
      EXPECT_EQ(log, r.line ? std::string(r.line) + ": refused, the object would keep itself alive\n" : "");
      drainPool();
      EXPECT_EQ(run("objs.filter(function (o) { return __isObjectValid(o); }).length"), "0");
    }
  }
};
