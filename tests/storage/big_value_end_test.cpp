// Work on one big value of a save (its text converted either way, written
// into a property list, stored or read) gives up once the end's stop is due,
// a chunk or a page at a time, and leaves the save as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "LocalStorage.h"
#include "Plist.h"
#include "end_due.h"
#include "host/text.h"
#include "own_store.h"

namespace {

// Eight chunks of the conversions and the property-list writer.
constexpr size_t kBig = size_t{8} << 20;

// The stop due from here to the end of the scope.
struct StopDue {
  StopDue() { mv::gEndDue = true; }
  ~StopDue() { mv::gEndDue = false; }
};

off_t fileSize(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_size : -1;
}

class BigValueEnd : public storagetest::OwnStore {};

TEST_F(BigValueEnd, EachPartOfOneBigValueGivesUpOnceTheStopIsDue) {
  useOwnStore();
  ASSERT_TRUE(cocos2d::localStorageSetItem("big", std::string(kBig, 'b')));
  JSAutoRealm realm(cx(), global());
  JS::RootedString latin1(cx(), JS_NewStringCopyN(cx(), std::string(kBig, 'x').data(), kBig));
  const std::u16string units(kBig, u'\u0100');
  JS::RootedString twoByte(cx(), JS_NewUCStringCopyN(cx(), units.data(), units.size()));
  ASSERT_TRUE(latin1 && twoByte);
  std::string utf8TwoByte;
  for (size_t i = 0; i < kBig; ++i) utf8TwoByte += "\xc4\x80";

  struct Case {
    const char* what;
    std::function<bool()> gaveUp;
  };
  const Case cases[] = {
      {"a Latin-1 script text to UTF-8",
       [&] {
         std::string out;
         return !jsb_string_to_utf8(cx(), latin1, &out);
       }},
      {"a two-byte script text to UTF-8, lone surrogates kept",
       [&] {
         std::string out;
         return !jsb_string_to_utf8(cx(), twoByte, &out, jsb::LoneSurrogates::Kept);
       }},
      {"UTF-8 to a Latin-1 script text",
       [&] { return jsb_utf8_to_string(cx(), std::string(kBig, 'x')).end() == jsb::TextEnd::GivenUp; }},
      {"UTF-8 to a two-byte script text",
       [&] { return jsb_utf8_to_string(cx(), utf8TwoByte).end() == jsb::TextEnd::GivenUp; }},
      {"a property list of one big text",
       [&] {
         std::string xml;
         cocos2d::PlistRefusal refused;
         const cocos2d::ValueMap save{{"big", cocos2d::Value(std::string(kBig, 'x'))}};
         return !cocos2d::plistWrite(save, &xml, &refused) && refused.ended && xml.empty();
       }},
      {"a store write",
       [&] {
         std::string error;
         return !cocos2d::localStorageSetItem("k", std::string(kBig, 'n'), &error) &&
                error == "the game is ending";
       }},
      {"a store read",
       [&] {
         std::string value, error;
         const auto read = cocos2d::localStorageGetItem("big", &value, &error);
         return read == cocos2d::LocalStorageRead::Failed && value.empty() &&
                error == "the game is ending";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      StopDue due;
      EXPECT_TRUE(c.gaveUp());
    }
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }
  std::string value;
  ASSERT_EQ(cocos2d::localStorageGetItem("k", &value), cocos2d::LocalStorageRead::Found);
  EXPECT_TRUE(value == "old") << value.size() << " bytes";
  EXPECT_EQ(fileSize(path + "-journal"), -1);
}

// The stop falls due once the store's file has grown by a few pages of the
// new value: SQLite rolls the write back, the file as it was.
TEST_F(BigValueEnd, AStoreWriteTheStopFellDueInPartWayKeepsTheOldValueAndNoJournal) {
  useOwnStore();
  const off_t before = fileSize(path);
  std::atomic<bool> done{false};
  std::thread watcher([&] {
    while (!done && fileSize(path) < before + (1 << 20)) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    mv::gEndDue = true;
  });
  std::string error;
  const bool saved = cocos2d::localStorageSetItem("k", std::string(size_t{64} << 20, 'n'), &error);
  done = true;
  watcher.join();
  mv::gEndDue = false;

  EXPECT_FALSE(saved);
  EXPECT_EQ(error, "the game is ending");
  std::string value;
  ASSERT_EQ(cocos2d::localStorageGetItem("k", &value), cocos2d::LocalStorageRead::Found);
  EXPECT_TRUE(value == "old") << value.size() << " bytes";
  EXPECT_EQ(fileSize(path + "-journal"), -1);
  EXPECT_EQ(fileSize(path), before);
}

}  // namespace
