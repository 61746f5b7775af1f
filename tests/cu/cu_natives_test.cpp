/*
 * Calls the natives of the script object cu as a game script would, and judges them by the value
 * the script gets and by the trace lines on standard error. The first CommonUtils::getInstance
 * starts Steam, so a test sets its environment switches before that call. The acting natives make
 * the instance themselves; the queries do not. The Steam statistics arrive only with a scheduler
 * frame, which is why tests that unlock or reset achievements call getInstance and then frame
 * first.
 */
#include <fstream>
#include <sstream>

#include "common/shown.h"
#include "cu/cu_fixture.h"

namespace {

using cutest::contains;
using cutest::count;
using cutest::CuTest;
using cutest::frame;
using cutest::traced;
using mvtest::ScopedEnv;

// Only the names listed here get the descriptor check, so a new native has to be added. One left
// out would be noticed only if it were enumerable, through Object.keys.
constexpr const char* kNatives[] = {"getMacAddress", "getLocalCountryCode", "setAchievement", "resetAllStats",
                                    "indicateAchievementProgress", "gotoUrl", "getSteamUserID"};

TEST_F(CuTest, SevenNativesAreReadOnlyPermanentAndHidden) {
  for (const char* name : kNatives) {
    // The four parts are joined into one text. With writable and configurable both false, a script
    // can neither replace nor delete a native.
    std::string src = std::string("(function(){ var d = Object.getOwnPropertyDescriptor(cu, '") + name +
                      "'); return [typeof d.value, d.enumerable, d.writable, d.configurable].join(); })()";
    EXPECT_EQ(evalText(src.c_str()), "function,false,false,false") << name;
  }
  EXPECT_EQ(evalText("Object.keys(cu).length"), "0");
}

TEST_F(CuTest, AnExistingCuObjectIsKept) {
  JS::RootedValue v(cx());
  // The script puts its own object in place of cu, so the registration below meets one it did not
  // make and has to add to it.
  ASSERT_TRUE(eval("cu = { mine: 7 }; cu", &v));
  {
    // Registration is called directly from C++, so the realm is entered by hand. The block leaves
    // it again before evalText runs.
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    js_cu_register(cx(), g);
  }
  EXPECT_EQ(evalText("cu.mine + ',' + typeof cu.getSteamUserID + ',' + typeof cu.gotoUrl"), "7,function,function");
}

TEST_F(CuTest, MacAddressIsTwelveLowercaseHexDigits) {
  // Colons are dropped and letters lowered. Where there is no address the result is the empty
  // text, so callers can't count on twelve digits.
  struct Case {
    const char* mac;
    const char* text;
  } cases[] = {{"001a2b3c4d5e", "001a2b3c4d5e"}, {"0A:0B:0C:0D:0E:FF", "0a0b0c0d0eff"}, {"none", ""}};
  for (const Case& c : cases) {
    ScopedEnv env("MARROWVALE_MAC", c.mac);
    EXPECT_EQ(evalText("cu.getMacAddress()"), c.text) << c.mac;
  }
}

// The region of the locale's name as a tag or a POSIX name lays it out, two
// upper-case letters, else "": always a text, whatever the name holds.
TEST_F(CuTest, CountryCodeIsTheLocalesRegionAndAlwaysAText) {
  // A script subtag is stepped over, so zh-Hans-CN gives CN, and a lower-case region is raised, so
  // en-gb gives GB. The digits of es-419 are no country, and a name without a separator, such as
  // abcd, has no region to take.
  struct Case {
    const char* locale;  // MARROWVALE_LOCALE
    const char* lang;
    const char* code;
  } cases[] = {
      {"en-GB", nullptr, "GB"},
      {"pt_BR", nullptr, "BR"},
      {nullptr, "fr_CA.UTF-8", "CA"},
      {"en-gb", nullptr, "GB"},
      {"zh-Hans-CN", nullptr, "CN"},
      {"sr-Latn-RS", nullptr, "RS"},
      {nullptr, "sr_RS.UTF-8@latin", "RS"},
      {nullptr, "de_DE@euro", "DE"},
      {"es-419", nullptr, ""},
      {" fr-FR", nullptr, ""},
      {"en-\x01\x1b", nullptr, ""},
      {"en-\xff\xfe", nullptr, ""},
      {"abcd", nullptr, ""},
      {"abc", nullptr, ""},
      {"de", nullptr, ""},
      {nullptr, "C", ""},
      {nullptr, "en_US.UTF-8", "US"},
      // Damaged after the region: no country either.
      {"fr_FR.UTF-8 ", nullptr, ""},
      {"fr_FR@a b", nullptr, ""},
      {nullptr, "fr_FR.UTF-8\t", ""},
      {nullptr, "fr_FR.\xff", ""},
      {nullptr, "de_DE.\x1b[31m", ""},
  };
  for (const Case& c : cases) {
    ScopedEnv env;
    // POSIX puts LC_ALL and LC_MESSAGES ahead of LANG. Both are given as null so that the locale
    // of the machine running the test cannot answer instead of the row.
    env.set("MARROWVALE_LOCALE", c.locale).set("LC_ALL", nullptr).set("LC_MESSAGES", nullptr).set("LANG", c.lang);
    // The type stands in front of the code so that an empty text, shown as "string ", differs from
    // undefined.
    EXPECT_EQ(evalText("var code = cu.getLocalCountryCode(); typeof code + ' ' + code"),
              std::string("string ") + c.code)
        << mv::shownText(c.locale ? c.locale : c.lang);
  }
}

TEST_F(CuTest, QueriesDoNotStartSteam) {
  // getSteamUserID belongs here too: it must answer without making the instance, since that would
  // start Steam.
  std::string trace = tracedEval("cu.getMacAddress(); cu.getLocalCountryCode(); cu.getSteamUserID();");
  EXPECT_FALSE(contains(trace, "SteamAPI_Init"));
  // Not started yet, so there is no user to ask.
  EXPECT_EQ(evalText("cu.getSteamUserID()"), "0");
}

TEST_F(CuTest, SteamUserIdIsTheFullDecimalNumber) {
  // This is 2^64 - 1. A script number holds whole numbers exactly only up to 2^53 and would round
  // it, so the id has to travel as a string.
  env_.set("MARROWVALE_STEAM_ID", "18446744073709551615");
  // The id is known only once Steam has started; without this call the answer would be "0".
  CommonUtils::getInstance();
  EXPECT_EQ(evalText("cu.getSteamUserID()"), "18446744073709551615");
  EXPECT_EQ(evalText("typeof cu.getSteamUserID()"), "string");
}

TEST_F(CuTest, WithSteamOffEveryNativeWorksAndNothingReachesSteam) {
  env_.set("MARROWVALE_STEAM", "off");
  // The results stay in a script global so that the next evaluation can look at their types
  // outside the capture.
  std::string trace = tracedEval(
      "var results = [cu.setAchievement('mv_make_1'), cu.resetAllStats(), "
      "cu.indicateAchievementProgress('mv_make_1', 1, 2), cu.gotoUrl('https://example.org/')];");
  EXPECT_EQ(evalText("results.map(function(r) { return typeof r; }).join()"), "undefined,undefined,undefined,undefined");
  // Four calls produce one failed start: the failure is not tried again by each native.
  EXPECT_EQ(count(trace, "steam SteamAPI_Init failed"), 1u);
  for (const char* call : {"SetAchievement", "StoreStats", "ResetAllStats", "IndicateAchievementProgress"}) {
    EXPECT_FALSE(contains(trace, call)) << call;
  }
  EXPECT_TRUE(contains(trace, "trace: open-url https://example.org/\n"));
  // With Steam off there is no achievements object, so C++ callers have to test this pointer for
  // null.
  EXPECT_EQ(CommonUtils::getInstance()->achievements(), nullptr);
  EXPECT_EQ(evalText("cu.getSteamUserID()"), "0");
}

TEST_F(CuTest, UnlockWaitsForTheStatisticsThenSendsAndStores) {
  // The first call makes the instance, which starts Steam and requests the statistics. The unlock
  // itself is not sent yet, as they have not arrived.
  std::string before = tracedEval("cu.setAchievement('mv_make_1')");
  EXPECT_TRUE(contains(before, "steam SteamAPI_Init ok"));
  EXPECT_TRUE(contains(before, "steam RequestCurrentStats"));
  EXPECT_FALSE(contains(before, "SetAchievement"));

  frame();  // the statistics arrive
  ASSERT_TRUE(CommonUtils::getInstance()->achievements()->statsReady());
  // A number is passed on as its decimal text, and a name Steam may not know is sent all the same.
  std::string after = tracedEval("cu.setAchievement('mv_make_1'); cu.setAchievement(42); cu.setAchievement('no_such_row')");
  // The expected text spans two lines, so the store has to follow its unlock directly. Three
  // unlocks therefore make three stores.
  EXPECT_TRUE(contains(after, "steam SetAchievement mv_make_1\ntrace: steam StoreStats\n"));
  EXPECT_TRUE(contains(after, "steam SetAchievement 42\n"));
  EXPECT_TRUE(contains(after, "steam SetAchievement no_such_row\n"));
  EXPECT_EQ(count(after, "steam StoreStats"), 3u);
  EXPECT_FALSE(contains(after, "SteamAPI_Init"));

  // Reading the file back shows that the unlock was written out and not only traced.
  std::ifstream file(mv::steam::statsFilePath());
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_TRUE(contains(text.str(), "achievement mv_make_1 1\n"));
}

TEST_F(CuTest, SetAchievementWithoutArgumentPassesTheEmptyName) {
  CommonUtils::getInstance();
  frame();
  // The line feed right after the space pins the name as empty. An object gives the empty name as
  // well, not "[object Object]".
  EXPECT_TRUE(contains(tracedEval("cu.setAchievement()"), "steam SetAchievement \n"));
  EXPECT_TRUE(contains(tracedEval("cu.setAchievement({})"), "steam SetAchievement \n"));
}

// Steam takes a name as C text, which would end at the NUL and reach
// another achievement: such a name is refused, with the reason logged.
TEST_F(CuTest, ANameHoldingANulIsRefusedWithTheReason) {
  CommonUtils::getInstance();
  frame();
  struct Case {
    const char* call;
    const char* logged;
  } cases[] = {
      {"cu.setAchievement('mv_make_1\\0x')",
       "cu.setAchievement: mv_make_1\\u0000x names no achievement: it holds a NUL byte\n"},
      {"cu.indicateAchievementProgress('mv_make_1\\0x', 1, 2)",
       "cu.indicateAchievementProgress: mv_make_1\\u0000x names no achievement: it holds a NUL byte\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    std::string result;
    testing::internal::CaptureStdout();
    // The reason goes to standard output and the Steam trace to standard error, so the two are
    // captured separately.
    const std::string trace = traced([&] { result = evalText((std::string("typeof ") + c.call).c_str()); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.logged);
    EXPECT_EQ(result, "undefined");
    for (const char* call : {"SetAchievement", "StoreStats", "IndicateAchievementProgress"}) {
      EXPECT_FALSE(contains(trace, call)) << call;
    }
  }
  // Starting from true means that GetAchievement has to write false for the check to pass; a call
  // that left the variable alone would fail it.
  bool achieved = true;
  SteamUserStats()->GetAchievement("mv_make_1", &achieved);
  EXPECT_FALSE(achieved);
}

TEST_F(CuTest, ResetAllStatsClearsAchievementsToo) {
  CommonUtils::getInstance();
  frame();
  // The unlock comes first so that the reset has something to clear.
  tracedEval("cu.setAchievement('mv_npc_3')");
  EXPECT_TRUE(contains(tracedEval("cu.resetAllStats()"), "steam ResetAllStats 1\n"));
  bool achieved = true;
  SteamUserStats()->GetAchievement("mv_npc_3", &achieved);
  EXPECT_FALSE(achieved);
}

TEST_F(CuTest, ProgressNeedsTwoNumbers) {
  // Arguments are converted before they are judged: '4' counts as 4, and 10.9 is cut to 10. A
  // missing value, undefined or 'abc' gives no number and stops the call. An exception thrown by
  // valueOf does not reach the script, which still gets undefined.
  struct Case {
    const char* call;
    const char* sent;  // null: nothing reaches Steam
  } cases[] = {
      {"cu.indicateAchievementProgress('mv_cost_1', 3, 10)", "IndicateAchievementProgress mv_cost_1 3 10\n"},
      {"cu.indicateAchievementProgress('mv_cost_1', '4', 10.9)", "IndicateAchievementProgress mv_cost_1 4 10\n"},
      {"cu.indicateAchievementProgress('mv_cost_1')", nullptr},
      {"cu.indicateAchievementProgress('mv_cost_1', 3)", nullptr},
      {"cu.indicateAchievementProgress('mv_cost_1', 'abc', 10)", nullptr},
      {"cu.indicateAchievementProgress('mv_cost_1', 3, undefined)", nullptr},
      {"cu.indicateAchievementProgress('mv_cost_1', {valueOf: function() { throw 1; }}, 10)", nullptr},
  };
  // No frame follows, so the rows that are sent also show that progress does not wait for the
  // statistics.
  CommonUtils::getInstance();
  for (const Case& c : cases) {
    std::string src = std::string("typeof ") + c.call;
    std::string result;
    std::string trace = traced([&] { result = evalText(src.c_str()); });
    EXPECT_EQ(result, "undefined") << c.call;
    if (c.sent) {
      EXPECT_TRUE(contains(trace, c.sent)) << c.call;
    } else {
      EXPECT_FALSE(contains(trace, "IndicateAchievementProgress")) << c.call;
    }
  }
}

TEST_F(CuTest, GotoUrlOpensOnlyWebPages) {
  struct Case {
    const char* call;
    const char* opened;  // null: nothing is opened
  } cases[] = {
      {"cu.gotoUrl('https://example.org/a?b=1&c=\"d\"')", "https://example.org/a?b=1&c=\"d\""},
      {"cu.gotoUrl('HTTP://Example.org')", "HTTP://Example.org"},
      {"cu.gotoUrl('https://example.org/caf\\u00e9')", "https://example.org/caf\xc3\xa9"},
      {"cu.gotoUrl()", nullptr},
      {"cu.gotoUrl('')", nullptr},
      {"cu.gotoUrl('/usr/bin/xterm')", nullptr},
      {"cu.gotoUrl('xterm')", nullptr},
      {"cu.gotoUrl('file:///etc/passwd')", nullptr},
      {"cu.gotoUrl('javascript:alert(1)')", nullptr},
      {"cu.gotoUrl('ftp://example.org/')", nullptr},
      {"cu.gotoUrl('http://')", nullptr},
      {"cu.gotoUrl('https:///etc/passwd')", nullptr},
      {"cu.gotoUrl('https://example.org/\\nrm -rf ~')", nullptr},
      {"cu.gotoUrl(' https://example.org/')", nullptr},
  };
  for (const Case& c : cases) {
    std::string trace = tracedEval(c.call);
    if (c.opened) {
      // The closing line feed pins the end of the address, so a longer one would not match.
      EXPECT_TRUE(contains(trace, std::string("trace: open-url ") + c.opened + "\n")) << c.call;
    } else {
      EXPECT_FALSE(contains(trace, "open-url")) << c.call;
    }
  }
}

TEST(CuUrl, TextThatIsNotUtf8IsNotOpened) {
  // The bytes go straight to the static openUrl, with no script and no instance. 0xff never occurs
  // in UTF-8, and 0xc3 announces a second byte that does not come.
  std::string trace = traced([] {
    CommonUtils::openUrl("https://example.org/\xff");
    CommonUtils::openUrl("https://example.org/\xc3");
    CommonUtils::openUrl("https://example.org/\xed\xa0\x80");  // a surrogate
    CommonUtils::openUrl("https://example.org/\xc0\xaf");      // an overlong '/'
  });
  EXPECT_FALSE(contains(trace, "open-url"));
}

TEST_F(CuTest, ActingNativeDuringMainMakesTheInstanceTheLaunchThenReuses) {
  std::string trace = traced([&] {
    // Plain eval is used because the getInstance calls below must fall within the same capture for
    // the counts to cover them.
    JS::RootedValue ignored(cx());
    eval("cu.gotoUrl('https://example.org/')", &ignored);
    CommonUtils::getInstance();  // the launch steps' last call
    CommonUtils::getInstance();
  });
  // The text leaves out the outcome, so a failed second start would be counted as well.
  EXPECT_EQ(count(trace, "steam SteamAPI_Init"), 1u);
  EXPECT_EQ(count(trace, "steam RequestCurrentStats"), 1u);
}

}  // namespace
