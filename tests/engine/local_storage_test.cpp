// The SQLite key/value store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
  EXPECT_EQ(localStorageGetItem("plain", &out), LocalStorageRead::Found);
  EXPECT_EQ(out, "replaced");
  EXPECT_EQ(localStorageGetItem("ключ ✓", &out), LocalStorageRead::Found);
  EXPECT_EQ(out, "значение 😀");
  EXPECT_EQ(localStorageGetItem(withNul, &out), LocalStorageRead::Found);
  EXPECT_EQ(out, std::string("x\0y\0", 4));
  EXPECT_EQ(localStorageGetItem("a", &out), LocalStorageRead::Absent) << "the key's NUL is part of it";
  EXPECT_EQ(localStorageGetItem("empty", &out), LocalStorageRead::Found);
  EXPECT_EQ(out, "");

  out = "untouched";
  std::string error = "untouched";
  EXPECT_EQ(localStorageGetItem("absent", &out, &error), LocalStorageRead::Absent);
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(error, "untouched");

  localStorageRemoveItem("plain");
  EXPECT_EQ(localStorageGetItem("plain", &out), LocalStorageRead::Absent);
  localStorageClear();
  EXPECT_EQ(localStorageGetItem("empty", &out), LocalStorageRead::Absent);
}

TEST_F(LocalStorageTest, InitTwiceKeepsTheOpenDatabaseAndFreeIsIdempotent) {
  localStorageInit(path);
  localStorageSetItem("k", "v");
  localStorageInit(dir + "/other.sqlite");
  std::string out;
  EXPECT_EQ(localStorageGetItem("k", &out), LocalStorageRead::Found);
  EXPECT_FALSE(fs::exists(dir + "/other.sqlite"));
  localStorageFree();
  localStorageFree();
  EXPECT_FALSE(localStorageIsOpen());
}

// A read that cannot be made fails with SQLite's reason: it is not a
// missing key.
TEST_F(LocalStorageTest, ClosedOrUnopenableStoreDoesNothingAndReadsFailWithTheReason) {
  std::string out = "untouched", error;
  EXPECT_FALSE(localStorageSetItem("k", "v"));
  EXPECT_EQ(localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "the store is closed");
  EXPECT_FALSE(localStorageRemoveItem("k"));
  EXPECT_FALSE(localStorageClear());

  localStorageInit(dir + "/no/such/folder/jsb.sqlite");
  EXPECT_FALSE(localStorageIsOpen());
  EXPECT_EQ(localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "unable to open database file");
  localStorageFree();

  std::ofstream(path) << std::string(4096, 'x');
  localStorageInit(path);
  EXPECT_EQ(localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "file is not a database");
  EXPECT_EQ(out, "untouched");
}

}  // namespace
