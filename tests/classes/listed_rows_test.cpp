// Every class row is registered by the game's start: a row that its table's
// register-all list leaves out would otherwise never make its class.
#include <gtest/gtest.h>

#include <string>

#include "app/registrars.h"
#include "auto/core/register_all.h"
#include "host/scripting_core.h"
#include "kit/class_rows.h"
#include "support/js_fixture.h"

namespace {

class ListedRows : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  void TearDown() override {
    // Back to this program's own start for the tests after this one.
    EXPECT_TRUE(jstest::restartHost({js_cocos2dx_registerAll}));
  }
};

TEST_F(ListedRows, EveryRowHasItsPrototypeAfterTheGamesStart) {
  ASSERT_TRUE(jstest::restartHost(mv_app_registrars()));

  size_t rows = 0;
  std::string unregistered;
  for (const jsb::ListedClassRow* row = jsb::firstListedClassRow(); row; row = row->next) {
    ++rows;
    if (!row->prototype->get()) unregistered += std::string(" ") + row->name;
  }
  EXPECT_EQ(unregistered, "") << "rows missing from their register-all list";
  // The core, UI and extension tables, and cc.EventKeyboard registered by hand.
  EXPECT_EQ(rows, 254u + 30u + 16u + 1u);
}

}  // namespace
