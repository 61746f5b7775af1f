// sys.localStorage: the objects, round trips of awkward text, the messages
// and their log lines, and what survives a restart.
#include <sys/stat.h>

#include "FileUtils.h"
#include "LocalStorage.h"
#include "convert/conversions.h"
#include "extension_fixture.h"

namespace {

// Exercises sys.localStorage from script, with the values kept in a SQLite file under the writable
// path. Most checks are pairs of script and expected result text, run in order against one store,
// so a later pair can depend on what an earlier one stored or removed. The store outlives both a
// test and a script runtime, which the restart test relies on and which makes leftover keys
// possible. Where result text alone could mislead, the comparison is made in script with ===.
class Storage : public exttest::ExtensionTest {};

TEST_F(Storage, ObjectsAndFunctions) {
  defineShape();
  // In the joined text each name is followed by its shape: "getItemE--1" is enumerable, read-only
  // and permanent, and declares one parameter.
  expectCases({
      {"typeof sys + typeof sys.localStorage", "objectobject"},
      {"Object.getPrototypeOf(sys.localStorage) === Object.prototype", "true"},
      {"['getItem', 'removeItem', 'setItem'].map(function (n) {"
       "  return n + shape(sys.localStorage, n); }).join()",
       "getItemE--1,removeItemE--1,setItemE--2"},
      // Replaced by assignment, like any script value.
      {"var kept = sys; sys = 1; sys = kept; sys === kept", "true"},
  });
}

TEST_F(Storage, RoundTrips) {
  // Numbers are accepted as keys and values but kept as text, so 1 and '1' name the same item and
  // 2 comes back as a string. The key 'k' goes through store, overwrite, removal and a second
  // removal, so these rows must stay in order.
  expectCases({
      {"sys.localStorage.setItem(1, 2); sys.localStorage.getItem(1)", "2"},
      {"typeof sys.localStorage.getItem('1')", "string"},
      {"sys.localStorage.getItem('never stored')", "null"},
      {"typeof sys.localStorage.setItem('k', 'v')", "undefined"},
      {"sys.localStorage.setItem('k', 'w'); sys.localStorage.getItem('k')", "w"},
      {"typeof sys.localStorage.removeItem('k')", "undefined"},
      {"sys.localStorage.getItem('k')", "null"},
      {"sys.localStorage.removeItem('k'); 'ok'", "ok"},  // absent: no error
      {"sys.localStorage.setItem('e', ''); sys.localStorage.getItem('e') === ''", "true"},
  });
  // Keys and values that would change an SQL statement built from text, and
  // text beyond ASCII, come back unchanged.
  const char* awkward[] = {
      "'; DROP TABLE data; --", "a\"b'c", "x' OR '1'='1", "%s%n", "\\\\", "mañana ✓ 🎲",
  };
  for (const char* text : awkward) {
    JSAutoRealm realm(cx(), global());
    // The text is handed over as a value, not spliced into script source, so its quotes and
    // backslashes need no escaping. The root keeps the string alive while it is exposed.
    JS::RootedValue v(cx(), string_to_jsval(cx(), text));
    expose("t", v);
    // The added '!' makes the value differ from its key, so getting the key back would not pass.
    EXPECT_EQ(run("sys.localStorage.setItem(t, t + '!'); sys.localStorage.getItem(t) === t + '!'"),
              "true")
        << text;
  }
  // This item dates from the first row of the test. It could not be read if the DROP TABLE text
  // had run as SQL.
  EXPECT_EQ(run("sys.localStorage.getItem('1')"), "2") << "the table is still there";
}

// Text with U+0000 is stored whole: nothing after it is lost, and a key
// with it is not the key cut before it.
TEST_F(Storage, ZeroCharactersAreKept) {
  // If the key were cut at the zero, the second setItem would overwrite 'k' and the result would
  // be "zero,zero". The removal row uses the two keys left by the row before it.
  expectCases({
      {"sys.localStorage.setItem('z', 'a\\0b'); sys.localStorage.getItem('z') === 'a\\0b'", "true"},
      {"sys.localStorage.setItem('k', 'plain'); sys.localStorage.setItem('k\\0x', 'zero');"
       "sys.localStorage.getItem('k') + ',' + sys.localStorage.getItem('k\\0x')",
       "plain,zero"},
      {"sys.localStorage.removeItem('k\\0x'); sys.localStorage.getItem('k') + ',' +"
       "sys.localStorage.getItem('k\\0x')",
       "plain,null"},
      // A lone surrogate is kept, not replaced by U+FFFD.
      {"sys.localStorage.setItem('s', 'x\\uD800y'); sys.localStorage.getItem('s') === 'x\\uD800y'",
       "true"},
  });
}

TEST_F(Storage, MessagesAndLogLines) {
  // Run outside ctest, the program shares the default writable path's store.
  evalText("sys.localStorage.removeItem('a')");
  // Each row gives a refused call, the error the script sees, and the native function its log
  // entry must name. A value may be text or a number, as the round trips show, but not a boolean,
  // null, undefined or an object.
  struct Case {
    const char* src;
    const char* message;
    const char* function;
  } cases[] = {
      {"sys.localStorage.getItem('a', 'b')", "Invalid number of arguments", "JSB_localStorageGetItem"},
      {"sys.localStorage.getItem()", "Invalid number of arguments", "JSB_localStorageGetItem"},
      {"sys.localStorage.getItem(null)", "Error processing arguments", "JSB_localStorageGetItem"},
      {"sys.localStorage.removeItem()", "Invalid number of arguments", "JSB_localStorageRemoveItem"},
      {"sys.localStorage.removeItem({})", "Error processing arguments", "JSB_localStorageRemoveItem"},
      {"sys.localStorage.setItem('a')", "Invalid number of arguments", "JSB_localStorageSetItem"},
      {"sys.localStorage.setItem('a', true)", "Error processing arguments", "JSB_localStorageSetItem"},
      {"sys.localStorage.setItem('a', null)", "Error processing arguments", "JSB_localStorageSetItem"},
      {"sys.localStorage.setItem('a', undefined)", "Error processing arguments", "JSB_localStorageSetItem"},
      {"sys.localStorage.setItem({}, 'v')", "Error processing arguments", "JSB_localStorageSetItem"},
  };
  for (const Case& c : cases) {
    auto [error, log] = errorAndLog(c.src);
    EXPECT_EQ(error, c.message) << c.src;
    EXPECT_NE(log.find(std::string("Function: ") + c.function), std::string::npos) << log;
    // The newline requires the message to end its log line, with nothing after it.
    EXPECT_NE(log.find(std::string(c.message) + "\n"), std::string::npos) << log;
  }
  // The key was removed at the start, so any value here would come from one of the refused setItem
  // calls.
  EXPECT_EQ(run("sys.localStorage.getItem('a')"), "null") << "nothing was stored";
}

TEST_F(Storage, TheFileIsThePlayersAlone) {
  std::string path = cocos2d::FileUtils::getInstance()->getWritablePath() + "jsb.sqlite";
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
  // The mask drops the file type bits, so 0100600 becomes 0600: read and write for the owner,
  // nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Storage, ARestartReopensTheSameStore) {
  // oldSys has to be gone after the restart, which shows that 'across' is read back from the store
  // and not from a surviving script object.
  evalText("sys.localStorage.setItem('across', 'restart'); var oldSys = sys;");
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  expose("root", root);
  expectCases({
      {"typeof oldSys", "undefined"},
      {"sys.localStorage.getItem('across')", "restart"},
  });
  EXPECT_TRUE(cocos2d::localStorageIsOpen());
}

}  // namespace
