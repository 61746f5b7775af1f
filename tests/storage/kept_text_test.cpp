// Text the store keeps comes back unit for unit, lone surrogates included,
// while every other text stays the UTF-8 that other tools read in the file.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "own_store.h"

namespace {

using namespace std::string_literals;

class KeptText : public storagetest::OwnStore {
 protected:
  // The bytes stored under key, read from the file as another tool would.
  std::string storedBytes(const std::string& key) {
    sqlite3* db = nullptr;
    std::string bytes = "<absent>";
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM data WHERE key = ?", -1, &stmt, nullptr), SQLITE_OK);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      bytes.assign(static_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                   static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return bytes;
  }

  // Stores bytes under key as another tool would.
  void storeBytes(const std::string& key, const std::string& bytes) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "REPLACE INTO data (key, value) VALUES (?, ?)", -1, &stmt, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
};

TEST_F(KeptText, EveryUnitPackedInOneStringComesBackUnitForUnit) {
  useOwnStore();
  EXPECT_EQ(run("var packed = '';"
                "for (var i = 0; i < 65536; i++) packed += String.fromCharCode(i);"
                "sys.localStorage.setItem('packed', packed);"
                "var back = sys.localStorage.getItem('packed'), changed = 0;"
                "for (var i = 0; i < 65536; i++) if (back.charCodeAt(i) !== i) changed++;"
                "back.length + ' ' + changed"),
            "65536 0");
  // Restarted, the store reads it again from the file.
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  cocos2d::localStorageFree();
  cocos2d::localStorageInit(path);
  EXPECT_EQ(run("var packed = '';"
                "for (var i = 0; i < 65536; i++) packed += String.fromCharCode(i);"
                "sys.localStorage.getItem('packed') === packed"),
            "true");
}

TEST_F(KeptText, LoneSurrogatesInKeysKeepTwoKeysTwo) {
  useOwnStore();
  expectCases({
      {"sys.localStorage.setItem('k\\ud800', 'high'); sys.localStorage.setItem('k\\udc00', 'low');"
       "sys.localStorage.setItem('k\\ufffd', 'replacement');"
       "[sys.localStorage.getItem('k\\ud800'), sys.localStorage.getItem('k\\udc00'),"
       " sys.localStorage.getItem('k\\ufffd')].join()",
       "high,low,replacement"},
      {"sys.localStorage.removeItem('k\\ud800');"
       "sys.localStorage.getItem('k\\ud800') + ',' + sys.localStorage.getItem('k\\udc00')",
       "null,low"},
      // a pair the wrong way round is two lone surrogates
      {"sys.localStorage.setItem('\\udc00\\ud800', 'reversed'); sys.localStorage.getItem('\\udc00\\ud800')",
       "reversed"},
  });
}

// Other tools and the stores of earlier versions read the same bytes as
// before: only lone surrogates take the generalized form.
TEST_F(KeptText, TheFileHoldsUtf8ForAllOtherText) {
  useOwnStore();
  run("sys.localStorage.setItem('plain', 'caf\\u00e9 \\ud83d\\ude00 \\ufffd \\0 abc');"
      "sys.localStorage.setItem('lone', 'a\\ud83d|\\ude00b');");
  EXPECT_EQ(storedBytes("plain"), "caf\xc3\xa9 \xf0\x9f\x98\x80 \xef\xbf\xbd \0 abc"s);
  EXPECT_EQ(storedBytes("lone"), "a\xed\xa0\xbd|\xed\xb8\x80"
                                 "b");
}

// What another tool stored is read as UTF-8 in the same generalized form;
// bytes that are no such text read as null, as they always have.
TEST_F(KeptText, BytesStoredElsewhereReadAsTheirUnits) {
  useOwnStore();
  const struct {
    const char* bytes;
    const char* read;  // the units' codes, or "null"
  } cases[] = {
      {"\xc3\xa9\xf0\x9f\x98\x80", "233,55357,56832"},
      {"\xed\x9f\xbf\xed\xa0\x80\xed\xbf\xbf\xee\x80\x80", "55295,55296,57343,57344"},
      {"\xf4\x8f\xbf\xbf", "56319,57343"},
      {"\xc0\xaf", "null"},              // overlong
      {"\xe0\x9f\xbf", "null"},          // overlong
      {"\xf4\x90\x80\x80", "null"},      // past U+10FFFF
      {"\xe2\x82", "null"},              // cut
      {"\x80x", "null"},                 // stray continuation
      {"\xed\xa0\x41", "null"},          // no continuation
      {"\xff", "null"},
  };
  for (const auto& c : cases) {
    storeBytes("other", c.bytes);
    EXPECT_EQ(run("var v = sys.localStorage.getItem('other');"
                  "v === null ? 'null' : Array.prototype.map.call(v, function (ch) {"
                  "  return ch.charCodeAt(0); }).join()"),
              c.read)
        << c.read;
  }
}

}  // namespace
