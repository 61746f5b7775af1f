// The SQLite key/value store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LocalStorage.h"
#include "support/game_run.h"

using namespace cocos2d;
namespace fs = std::filesystem;

namespace {

class LocalStorageTest : public ::testing::Test {
 protected:
  void TearDown() override { localStorageFree(); }

  gametest::GameDir folder;
  const std::string dir = folder.path().string();
  const std::string path = dir + "/jsb.sqlite";
};

TEST_F(LocalStorageTest, RoundTripSurvivesReopening) {
  localStorageInit(path);
  ASSERT_TRUE(localStorageIsOpen());
  const std::string withNul("a\0b", 3);
  localStorageSetItem("plain", "value");
  localStorageSetItem("plain", "replaced");
  localStorageSetItem("ключ ✓", "значение 😀");
  localStorageSetItem(withNul, std::string("x\0y\0", 4));
  localStorageSetItem("empty", "");
  localStorageFree();
  EXPECT_FALSE(localStorageIsOpen());

  localStorageInit(path);
  std::string out;
  EXPECT_TRUE(localStorageGetItem("plain", &out));
  EXPECT_EQ(out, "replaced");
  EXPECT_TRUE(localStorageGetItem("ключ ✓", &out));
  EXPECT_EQ(out, "значение 😀");
  EXPECT_TRUE(localStorageGetItem(withNul, &out));
  EXPECT_EQ(out, std::string("x\0y\0", 4));
  EXPECT_FALSE(localStorageGetItem("a", &out)) << "the key's NUL is part of it";
  EXPECT_TRUE(localStorageGetItem("empty", &out));
  EXPECT_EQ(out, "");

  out = "untouched";
  EXPECT_FALSE(localStorageGetItem("absent", &out));
  EXPECT_EQ(out, "untouched");

  localStorageRemoveItem("plain");
  EXPECT_FALSE(localStorageGetItem("plain", &out));
  localStorageClear();
  EXPECT_FALSE(localStorageGetItem("empty", &out));
}

TEST_F(LocalStorageTest, InitTwiceKeepsTheOpenDatabaseAndFreeIsIdempotent) {
  localStorageInit(path);
  localStorageSetItem("k", "v");
  localStorageInit(dir + "/other.sqlite");
  std::string out;
  EXPECT_TRUE(localStorageGetItem("k", &out));
  EXPECT_FALSE(fs::exists(dir + "/other.sqlite"));
  localStorageFree();
  localStorageFree();
  EXPECT_FALSE(localStorageIsOpen());
}

TEST_F(LocalStorageTest, ClosedOrUnopenableStoreDoesNothing) {
  std::string out;
  EXPECT_FALSE(localStorageSetItem("k", "v"));
  EXPECT_FALSE(localStorageGetItem("k", &out));
  EXPECT_FALSE(localStorageRemoveItem("k"));
  EXPECT_FALSE(localStorageClear());

  localStorageInit(dir + "/no/such/folder/jsb.sqlite");
  EXPECT_FALSE(localStorageIsOpen());
}

}  // namespace
