/*
 * Checks the game's Steam interface through real files in a temporary folder, from start-up
 * through achievements to what a restart reads back. The Steam fixture points the switches at that
 * folder and drops earlier state, then a test calls SteamAPI_Init and works through the interface
 * getters. Results come back by callback: a call queues them, and the next SteamAPI_RunCallbacks
 * hands them to a Listener that is alive at that moment. A restart is played by
 * mv::steam::resetForTests followed by another SteamAPI_Init, so what is still known afterwards
 * came from the stats file. Several tests walk a table of cases and reset both state and folder at
 * the top of the loop.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "platform/scoped_env.h"
#include "support/fifo_guard.h"
#include "support/game_run.h"
#include "steam/steam_api.h"

namespace {

using mvtest::ScopedEnv;

// Records what each callback delivered.
struct Listener {
  // Kept by value, so a test can look at a delivery after SteamAPI_RunCallbacks has returned.
  std::vector<UserStatsReceived_t> received;
  std::vector<UserStatsStored_t> stored;
  // Names in order of delivery; tests compare the whole vector, so order and duplicates count.
  std::vector<std::string> achievementsStored;
  // Makes the handler ask again from inside the dispatch, to show where a request made there ends
  // up.
  bool requestAgainOnReceive = false;

  void onReceived(UserStatsReceived_t* data) {
    // Recorded before the new request goes out, so a delivery nested inside that request would
    // show as an extra entry.
    received.push_back(*data);
    if (requestAgainOnReceive) SteamUserStats()->RequestCurrentStats();
  }
  void onStored(UserStatsStored_t* data) { stored.push_back(*data); }
  void onAchievementStored(UserAchievementStored_t* data) { achievementsStored.push_back(data->achievementName); }

  // The callbacks register themselves with this object's address, so a Listener must stay where it
  // was built. They stand after the vectors on purpose: members are destroyed in reverse order, so
  // the handlers are unregistered before the storage they write to is gone.
  CCallback<Listener, UserStatsReceived_t> receivedCallback{this, &Listener::onReceived};
  CCallback<Listener, UserStatsStored_t> storedCallback{this, &Listener::onStored};
  CCallback<Listener, UserAchievementStored_t> achievementCallback{this, &Listener::onAchievementStored};
};

// Gives each test an empty folder and a fresh Steam state with Steam switched on. It does not call
// SteamAPI_Init, because many tests first change switches or put a stats file in place.
class Steam : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("mv_steam_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would otherwise supply old
    // achievements. The folder is not made again here: the store has to cope with it missing.
    std::filesystem::remove_all(folder_);
    // No trailing slash: the stand-in must add it.
    env_.set("MARROWVALE_WRITABLE_PATH", (folder_ / "save").c_str()).set("MARROWVALE_STEAM", "on");
    // Interfaces, queued callbacks and achievements live in the process and not in the fixture, so
    // without this a test would start with what the previous one left.
    mv::steam::resetForTests();
  }
  void TearDown() override {
    mv::steam::resetForTests();
    std::filesystem::remove_all(folder_);
  }
  // Returns the file's bytes as they are, carriage returns and byte-order mark included. A missing
  // file gives an empty string, not a failure.
  std::string statsFile() const {
    std::ifstream in(folder_ / "save" / "steam_stats.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  // Being a member, it outlives TearDown, so the switches still name the test's folder while the
  // state is dropped.
  ScopedEnv env_;
};

TEST_F(Steam, OffByDefaultAndThenNoInterfaces) {
  // Null takes the fixture's "on" away instead of setting another value, so it is the default that
  // is tested.
  ScopedEnv off("MARROWVALE_STEAM", nullptr);
  EXPECT_FALSE(SteamAPI_Init());
  EXPECT_EQ(SteamUser(), nullptr);
  EXPECT_EQ(SteamUserStats(), nullptr);
  EXPECT_EQ(SteamUtils(), nullptr);
  SteamAPI_RunCallbacks();  // harmless without Steam
}

// Starts twice: first with nothing but the fixture's switches, which shows the default user and
// app, then with all three values replaced.
TEST_F(Steam, OnGivesTheConfiguredUserAndApp) {
  {
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_TRUE(SteamUser()->BLoggedOn());
    EXPECT_EQ(SteamUser()->GetSteamID().ConvertToUint64(), 76561197960287930ULL);
    EXPECT_EQ(SteamUtils()->GetAppID(), 480u);
  }
  // Without a reset the second start could still carry the first one's user and app.
  mv::steam::resetForTests();
  ScopedEnv env;
  // The id is 2^64 - 1, the largest a 64-bit number holds; parsing it as signed or through a
  // double would not give it back.
  env.set("MARROWVALE_STEAM_ID", "18446744073709551615").set("MARROWVALE_STEAM_APP_ID", "123456").set("MARROWVALE_STEAM_LOGGED_ON", "0");
  ASSERT_TRUE(SteamAPI_Init());
  EXPECT_FALSE(SteamUser()->BLoggedOn());
  EXPECT_EQ(SteamUser()->GetSteamID().ConvertToUint64(), 18446744073709551615ULL);
  EXPECT_EQ(SteamUtils()->GetAppID(), 123456u);
  // With the user logged off the request is refused at the call itself, so no callback needs to be
  // awaited.
  EXPECT_FALSE(SteamUserStats()->RequestCurrentStats());
  SteamAPI_Shutdown();
  EXPECT_EQ(SteamUser(), nullptr);
}

// A dispatch delivers what was queued before it began. Traced: the request leaves 0 received, the
// first run delivers 1 while the handler queues another, and the second run delivers that one,
// making 2. A dispatcher that ran until its queue was empty would never return here, since each
// delivery adds a request.
TEST_F(Steam, StatsArriveOnTheNextRunCallbacksNotTheRunningOne) {
  ASSERT_TRUE(SteamAPI_Init());
  Listener listener;
  listener.requestAgainOnReceive = true;
  ASSERT_TRUE(SteamUserStats()->RequestCurrentStats());
  EXPECT_TRUE(listener.received.empty());

  SteamAPI_RunCallbacks();
  ASSERT_EQ(listener.received.size(), 1u);  // the handler's own request waits
  EXPECT_EQ(listener.received[0].gameId, 480u);
  EXPECT_EQ(listener.received[0].result, k_EResultOK);
  EXPECT_EQ(listener.received[0].user.ConvertToUint64(), 76561197960287930ULL);

  SteamAPI_RunCallbacks();
  EXPECT_EQ(listener.received.size(), 2u);
}

// The request still succeeds; the failure travels in the callback's result. The game id is
// switched apart from the app id, which is left alone here, so a handler can be shown stats that
// belong to another game.
TEST_F(Steam, ReceivedCallbackCarriesTheConfiguredResultAndGameId) {
  ScopedEnv env;
  env.set("MARROWVALE_STEAM_STATS_RESULT", "2").set("MARROWVALE_STEAM_STATS_GAME_ID", "999");
  ASSERT_TRUE(SteamAPI_Init());
  Listener listener;
  SteamUserStats()->RequestCurrentStats();
  SteamAPI_RunCallbacks();
  ASSERT_EQ(listener.received.size(), 1u);
  EXPECT_EQ(listener.received[0].result, 2);
  EXPECT_EQ(listener.received[0].gameId, 999u);
}

TEST_F(Steam, DestroyedCallbackReceivesNothing) {
  ASSERT_TRUE(SteamAPI_Init());
  // On the heap, so that it can be destroyed while its request is still queued.
  auto listener = std::make_unique<Listener>();
  SteamUserStats()->RequestCurrentStats();
  listener.reset();
  SteamAPI_RunCallbacks();  // would touch freed memory if still registered
  // Registered after the dispatch: the queued result was used up by that run although nobody was
  // listening, and is not kept for a latecomer.
  Listener later;
  SteamAPI_RunCallbacks();
  EXPECT_TRUE(later.received.empty());
}

TEST_F(Steam, StoreStatsPersistsAndReportsEachNewAchievement) {
  ASSERT_TRUE(SteamAPI_Init());
  Listener listener;
  EXPECT_TRUE(SteamUserStats()->SetAchievement("mv_make_1"));
  EXPECT_TRUE(SteamUserStats()->SetAchievement("mv_npc_2"));
  // A name is one field of a space-separated line in the stats file, so an empty name or one with
  // a space could not be read back.
  EXPECT_FALSE(SteamUserStats()->SetAchievement(""));
  EXPECT_FALSE(SteamUserStats()->SetAchievement("two words"));
  ASSERT_TRUE(SteamUserStats()->StoreStats());
  // The file is complete when StoreStats returns; the callbacks only report it afterwards.
  EXPECT_NE(statsFile().find("achievement mv_make_1 1\n"), std::string::npos);
  EXPECT_NE(statsFile().find("achievement mv_npc_2 1\n"), std::string::npos);

  SteamAPI_RunCallbacks();
  // Two achievements in one store give one stats-stored callback but an achievement callback for
  // each name.
  ASSERT_EQ(listener.stored.size(), 1u);
  EXPECT_EQ(listener.stored[0].result, k_EResultOK);
  EXPECT_EQ(listener.achievementsStored, (std::vector<std::string>{"mv_make_1", "mv_npc_2"}));

  // Nothing new since the last store: only stats-stored again.
  SteamUserStats()->StoreStats();
  SteamAPI_RunCallbacks();
  // Both vectors add up over the two runs: stored grows from 1 to 2 while the names stay at 2.
  EXPECT_EQ(listener.stored.size(), 2u);
  EXPECT_EQ(listener.achievementsStored.size(), 2u);
}

// The store's folders are the player's alone when it makes them, as the
// game's writable path is; one already there keeps its mode.
TEST_F(Steam, StoreMakesItsMissingFoldersForThePlayerAlone) {
  namespace fs = std::filesystem;
  // One starting state of the parent folder and the mode it must have after the store.
  struct Case {
    const char* what;
    bool parentThere;  // made 0755 before the store
    mode_t parent;
  } cases[] = {{"both missing", false, 0700}, {"the parent there", true, 0755}};
  // Under mask 022 a folder made with the usual 0777 would come out as 0755, so finding 0700 shows
  // that the store asked for that mode itself. The caller's mask is put back after the loop.
  const mode_t mask = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mv::steam::resetForTests();
    fs::remove_all(folder_);
    if (c.parentThere) {
      fs::create_directory(folder_);
      // Set outright, so the starting mode does not hang on the mask.
      fs::permissions(folder_, fs::perms(0755));
    }
    ASSERT_TRUE(SteamAPI_Init());
    SteamUserStats()->SetAchievement("mv_make_1");
    EXPECT_TRUE(SteamUserStats()->StoreStats());
    EXPECT_NE(statsFile().find("achievement mv_make_1 1\n"), std::string::npos);
    struct stat parent {}, save {};
    ASSERT_EQ(::stat(folder_.c_str(), &parent), 0);
    ASSERT_EQ(::stat((folder_ / "save").c_str(), &save), 0);
    // st_mode also holds the file type; 07777 leaves the permission bits and the set-id and sticky
    // bits.
    EXPECT_EQ(parent.st_mode & 07777, c.parent);
    EXPECT_EQ(save.st_mode & 07777, 0700u);
  }
  ::umask(mask);
}

// The stats file lives in the folder the game starts with as its writable
// path, whichever switches name it.
TEST_F(Steam, StatsFileIsInTheGamesWritablePath) {
  const std::string root = folder_.string();
  struct Case {
    const char* what;
    // No value means the variable is unset, which is not the same as empty.
    std::optional<std::string> writable, dataHome, home;
    // The expected folder with its closing slash; empty where no stats file may be used.
    std::string folder;
  } cases[] = {
      {"the switch", root + "/w", root + "/xdg", root + "/h", root + "/w/"},
      {"the data home", std::nullopt, root + "/xdg", root + "/h", root + "/xdg/marrowvale/"},
      {"a relative data home is ignored", std::nullopt, "xdg", root + "/h", root + "/h/.local/share/marrowvale/"},
      {"the home", std::nullopt, std::nullopt, root + "/h", root + "/h/.local/share/marrowvale/"},
      // None: achievements are kept for the run alone, never in a shared folder.
      {"no home", std::nullopt, std::nullopt, std::nullopt, ""},
  };
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  // Clears a path set earlier in the process, so that getWritablePath works it out from the
  // environment of each case.
  files->setWritablePath("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv env;
    // All three are set or removed in each case, so the machine's own home never decides the
    // outcome.
    env.set("MARROWVALE_WRITABLE_PATH", c.writable).set("XDG_DATA_HOME", c.dataHome).set("HOME", c.home);
    // Asked without SteamAPI_Init or a reset between cases, so the path must follow the switches
    // at the time of the call. For the relative data home "xdg" the home wins: root +
    // "/h/.local/share/marrowvale/steam_stats.txt".
    EXPECT_EQ(mv::steam::statsFilePath(), c.folder.empty() ? "" : c.folder + "steam_stats.txt");
    // Made by the engine: only where it is the test's own.
    if (c.home) {
      // The engine works out its path separately; this comparison keeps the two from drifting
      // apart.
      EXPECT_EQ(files->getWritablePath(), c.folder);
    }
  }
}

TEST_F(Steam, AchievementsSurviveARestartAndResetClearsThem) {
  ASSERT_TRUE(SteamAPI_Init());
  SteamUserStats()->SetAchievement("mv_season_3");
  SteamUserStats()->StoreStats();
  SteamUserStats()->SetAchievement("mv_item_1");  // never stored: lost

  // Drops what is in memory, so only the stored mv_season_3 can come back.
  mv::steam::resetForTests();
  ASSERT_TRUE(SteamAPI_Init());
  bool achieved = false;
  EXPECT_TRUE(SteamUserStats()->GetAchievement("mv_season_3", &achieved));
  EXPECT_TRUE(achieved);
  // The return value says that the question was answered, the out parameter whether the
  // achievement is unlocked; a locked one still returns true.
  EXPECT_TRUE(SteamUserStats()->GetAchievement("mv_item_1", &achieved));
  EXPECT_FALSE(achieved);

  // The reset writes the file by itself: no StoreStats follows, yet the name is gone from it.
  EXPECT_TRUE(SteamUserStats()->ResetAllStats(true));
  EXPECT_EQ(statsFile().find("mv_season_3"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save" / "steam_stats.txt.tmp"));
  // A second restart shows that the reset reached the file and not just the memory.
  mv::steam::resetForTests();
  ASSERT_TRUE(SteamAPI_Init());
  SteamUserStats()->GetAchievement("mv_season_3", &achieved);
  EXPECT_FALSE(achieved);
}

// Stored lines that did not change keep their bytes, line ends included. A changed line is
// rewritten in place with a plain newline: "mv_npc_3 0" with CR LF becomes "mv_npc_3 1" with LF.
// New achievements go to the end in name order, so mv_item_1 comes before mv_npc_3 although it is
// set second. Text after the 1 is tolerated, while a value such as "yes" unlocks nothing but stays
// in the file.
TEST_F(Steam, StatsFileInOtherFormsIsReadAndWhatIsNotUnderstoodSurvivesAStore) {
  struct Case {
    const char* name;
    std::string file;
    // Listed in the order of names below, since the first comparison is not sorted.
    std::vector<std::string> achieved;
    std::string saved;  // after mv_npc_3 and mv_item_1 are set and stored
  } cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF" "achievement mv_make_1 1\n", {"mv_make_1"},
       "\xEF\xBB\xBF" "achievement mv_make_1 1\nachievement mv_item_1 1\nachievement mv_npc_3 1\n"},
      {"CR line ends", "achievement mv_make_1 1\r\nachievement mv_npc_3 0\r\nachievement mv_npc_4 1\r\n",
       {"mv_make_1", "mv_npc_4"},
       "achievement mv_make_1 1\r\nachievement mv_npc_3 1\nachievement mv_npc_4 1\r\n"
       "achievement mv_item_1 1\n"},
      {"lines of other forms",
       "\xEF\xBB\xBF# notes\nstat mv_kills 12\n\nachievement mv_make_1 1 2024-05-01\n"
       "achievement\nachievement two words here\nachievement mv_cost_1 yes\n",
       {"mv_make_1"},
       "\xEF\xBB\xBF# notes\nstat mv_kills 12\n\nachievement mv_make_1 1 2024-05-01\n"
       "achievement\nachievement two words here\nachievement mv_cost_1 yes\n"
       "achievement mv_item_1 1\nachievement mv_npc_3 1\n"},
  };
  // mv_cost_1 is asked for although no case unlocks it: its line says "yes", which must not count.
  const char* names[] = {"mv_make_1", "mv_npc_3", "mv_npc_4", "mv_item_1", "mv_cost_1"};
  auto achievedNow = [&] {
    std::vector<std::string> achieved;
    for (const char* name : names) {
      bool on = false;
      if (SteamUserStats()->GetAchievement(name, &on) && on) achieved.push_back(name);
    }
    return achieved;
  };
  for (const Case& c : cases) {
    mv::steam::resetForTests();
    std::filesystem::create_directories(folder_ / "save");
    // Binary, so the carriage returns and the mark reach the file untouched.
    std::ofstream(folder_ / "save" / "steam_stats.txt", std::ios::binary) << c.file;
    ASSERT_TRUE(SteamAPI_Init()) << c.name;
    EXPECT_EQ(achievedNow(), c.achieved) << c.name;

    SteamUserStats()->SetAchievement("mv_npc_3");
    SteamUserStats()->SetAchievement("mv_item_1");
    ASSERT_TRUE(SteamUserStats()->StoreStats()) << c.name;
    EXPECT_EQ(statsFile(), c.saved) << c.name;

    // What was stored reads back, and a second store changes nothing.
    mv::steam::resetForTests();
    ASSERT_TRUE(SteamAPI_Init()) << c.name;
    std::vector<std::string> expected = c.achieved;
    // The two names must not already be unlocked in a case's file: they would then stand twice
    // here but once in what is read.
    expected.insert(expected.end(), {"mv_npc_3", "mv_item_1"});
    // Both sides are sorted because the two names were appended here, while achievedNow answers in
    // the order of names.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> read = achievedNow();
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, expected) << c.name;
    ASSERT_TRUE(SteamUserStats()->StoreStats()) << c.name;
    EXPECT_EQ(statsFile(), c.saved) << c.name;
  }
}

TEST_F(Steam, ResetDropsOnlyTheAchievementLines) {
  std::filesystem::create_directories(folder_ / "save");
  std::ofstream(folder_ / "save" / "steam_stats.txt") << "stat mv_kills 12\nachievement mv_make_1 1\n";
  ASSERT_TRUE(SteamAPI_Init());
  ASSERT_TRUE(SteamUserStats()->ResetAllStats(true));
  // The file stays with its other lines; it is neither deleted nor emptied.
  EXPECT_EQ(statsFile(), "stat mv_kills 12\n");
}

// A stats file that is there but is refused (unreadable, no regular file,
// larger than the cap) is logged once, read as empty and never replaced:
// every store fails instead. Nothing blocks on a FIFO.
TEST_F(Steam, StatsFileThatCannotBeReadIsNeverReplaced) {
  const auto file = folder_ / "save" / "steam_stats.txt";
  const std::string line = "achievement mv_make_1 1\n";
  // The line plus filler comes to exactly one byte over the cap: 24 + (cap + 1 - 24). The valid
  // line stands first, so reading just the allowed part would unlock mv_make_1 and be noticed.
  const std::string overCap = line + std::string(mv::steam::kMaxStatsFileBytes + 1 - line.size(), '#');
  struct Case {
    const char* name;
    // Puts the refused thing at the file's path. An ASSERT inside leaves only the lambda, not the
    // test.
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {"unreadable",
       [&] {
         std::ofstream(file) << line;
         std::filesystem::permissions(file, std::filesystem::perms::none);
       },
       std::strerror(EACCES)},
      {"FIFO", [&] { ASSERT_TRUE(mvtest::makeFifo(file)); }, "not a regular file"},
      {"directory", [&] { std::filesystem::create_directory(file); }, "not a regular file"},
      {"over the cap", [&] { std::ofstream(file, std::ios::binary) << overCap; },
       "larger than " + std::to_string(mv::steam::kMaxStatsFileBytes) + " bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "unreadable" && ::geteuid() == 0) continue;  // root reads it anyway
    mv::steam::resetForTests();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "save");
    c.make();
    // Taken before the game touches the path, to compare with at the end.
    const auto before = std::filesystem::status(file);

    testing::internal::CaptureStdout();
    bool started = false;
    // Opening a FIFO for reading normally waits for a writer, and none comes here; a plain call
    // could hang the whole test run instead of failing.
    bool returned = mvtest::returnsWithoutAWriter(file, [&] { started = SteamAPI_Init(); });
    std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(returned) << "blocked";
    EXPECT_EQ(logged, "steam: cannot read " + file.string() + ": " + c.reason +
                          "; it is left as it is and no achievement is stored\n");
    ASSERT_TRUE(started);
    // Starts as true, so the false below must have been written by the call.
    bool achieved = true;
    EXPECT_TRUE(SteamUserStats()->GetAchievement("mv_make_1", &achieved));
    EXPECT_FALSE(achieved) << "nothing was read";

    Listener listener;
    SteamUserStats()->SetAchievement("mv_item_1");
    SteamUserStats()->StoreStats();
    // The reset reports its failure by its return value at once, the store through its callback.
    // Between them they leave one stats-stored callback, as the size check below shows.
    EXPECT_FALSE(SteamUserStats()->ResetAllStats(true));
    SteamAPI_RunCallbacks();
    ASSERT_EQ(listener.stored.size(), 1u);
    EXPECT_EQ(listener.stored[0].result, k_EResultFail);
    EXPECT_EQ(std::filesystem::status(file).type(), before.type()) << "not replaced";
    EXPECT_FALSE(std::filesystem::exists(folder_ / "save" / "steam_stats.txt.tmp"));
    // Only the regular files have contents to compare: 24 bytes for the unreadable one, cap + 1
    // for the large one.
    if (before.type() == std::filesystem::file_type::regular) {
      std::filesystem::permissions(file, std::filesystem::perms::owner_read);
      EXPECT_EQ(std::filesystem::file_size(file), c.name == std::string("over the cap") ? overCap.size() : line.size());
    }
  }
}

// The cap itself is read: a file of exactly that size is the game's.
// The store never opens what stands beside the file or under its name: a
// FIFO under the old temporary name held the game for ever, a link there was
// written through, and a folder there lost every achievement without a
// line. A link as the file itself is read, then replaced, its target kept.
TEST_F(Steam, StoreNeverOpensWhatStandsUnderItsNames) {
  namespace fs = std::filesystem;
  const fs::path save = folder_ / "save";
  const fs::path file = save / "steam_stats.txt";
  const fs::path oldTemporary = save / "steam_stats.txt.tmp";
  // Lies one folder above the save folder, where only a followed link could lead the store.
  const fs::path outside = folder_ / "outside.txt";
  const std::string outsideText = "achievement mv_old_1 1\n";
  struct Case {
    const char* what;
    // Where the obstacle is placed: beside the stats file or in its place.
    fs::path at;
    fs::file_type kind;
  } cases[] = {
      {"a FIFO beside it", oldTemporary, fs::file_type::fifo},
      {"a link beside it", oldTemporary, fs::file_type::symlink},
      {"a folder beside it", oldTemporary, fs::file_type::directory},
      {"a link as the file", file, fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mv::steam::resetForTests();
    fs::remove_all(folder_);
    fs::create_directories(save);
    std::ofstream(outside) << outsideText;
    if (c.kind == fs::file_type::fifo) {
      ASSERT_TRUE(mvtest::makeFifo(c.at));
    } else if (c.kind == fs::file_type::symlink) {
      // A relative target is resolved from the link's own folder, so from save this reaches
      // outside.
      fs::create_symlink("../outside.txt", c.at);
    } else {
      fs::create_directory(c.at);
    }

    testing::internal::CaptureStdout();
    {
      // Opening a FIFO for writing waits for a reader. The guard keeps such a wait from hanging
      // the test, and letGo tells afterwards whether it had to step in.
      mvtest::FifoReaderGuard guard({c.at});
      ASSERT_TRUE(SteamAPI_Init());
      Listener listener;
      SteamUserStats()->SetAchievement("mv_item_1");
      SteamUserStats()->StoreStats();
      SteamAPI_RunCallbacks();
      ASSERT_EQ(listener.stored.size(), 1u);
      EXPECT_EQ(listener.stored[0].result, k_EResultOK);
      EXPECT_FALSE(guard.letGo()) << "the store waited for a reader";
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Read only once it is a file: a FIFO renamed there would hold the read.
    const bool replaced = fs::symlink_status(file).type() == fs::file_type::regular;
    EXPECT_TRUE(replaced) << "the file is a regular file";
    if (replaced) {
      EXPECT_NE(statsFile().find("achievement mv_item_1 1\n"), std::string::npos);
      // With the link as the file itself, start-up reads mv_old_1 through it and the store carries
      // it into the new file. In the other cases its presence would mean that the neighbour had
      // been read.
      const bool readThroughTheLink = c.at == file;
      EXPECT_EQ(statsFile().find("achievement mv_old_1 1\n") != std::string::npos, readThroughTheLink);
    }
    EXPECT_EQ(gametest::readFile(outside), outsideText) << "a link's target is never written";
    if (c.at != file) {
      // symlink_status looks at the link itself; status would report the type of its target.
      EXPECT_EQ(fs::symlink_status(c.at).type(), c.kind) << "left as it was";
    }
  }
}

// A store that cannot write says why, and fails as before.
TEST_F(Steam, StoreThatCannotWriteSaysWhy) {
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "a-file") << "not a folder";
  // The path runs through a regular file, so the folders cannot be made. That holds for root as
  // well, which a test based on permissions would not.
  const std::filesystem::path file = folder_ / "a-file" / "save" / "steam_stats.txt";
  // Replaces the fixture's folder before SteamAPI_Init, so start-up and store both meet the broken
  // path.
  env_.set("MARROWVALE_WRITABLE_PATH", (folder_ / "a-file" / "save").c_str());
  ASSERT_TRUE(SteamAPI_Init());
  Listener listener;
  SteamUserStats()->SetAchievement("mv_item_1");
  // Begins after start-up, so the comparison covers just what the store prints.
  testing::internal::CaptureStdout();
  SteamUserStats()->StoreStats();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "steam: cannot write " + file.string() + ": Not a directory; no achievement is stored\n");
  SteamAPI_RunCallbacks();
  ASSERT_EQ(listener.stored.size(), 1u);
  EXPECT_EQ(listener.stored[0].result, k_EResultFail);
}

// The counterpart of the "over the cap" case: 24 bytes of line and cap - 24 of filler make exactly
// the cap, which is still accepted.
TEST_F(Steam, StatsFileAtTheCapIsRead) {
  const std::string line = "achievement mv_make_1 1\n";
  std::filesystem::create_directories(folder_ / "save");
  std::ofstream(folder_ / "save" / "steam_stats.txt", std::ios::binary)
      << line << std::string(mv::steam::kMaxStatsFileBytes - line.size(), '#');
  ASSERT_TRUE(SteamAPI_Init());
  bool achieved = false;
  EXPECT_TRUE(SteamUserStats()->GetAchievement("mv_make_1", &achieved));
  EXPECT_TRUE(achieved);
}

TEST_F(Steam, DisplayAttributesComeFromTheSwitchesOrTheName) {
  ScopedEnv env;
  // One switch spells the achievement as it is, the other in capitals; both forms are found.
  env.set("MARROWVALE_STEAM_ACHIEVEMENT_NAME_mv_make_1", "Maker").set("MARROWVALE_STEAM_ACHIEVEMENT_DESC_MV_MAKE_1", "Make a thing");
  ASSERT_TRUE(SteamAPI_Init());
  ISteamUserStats* stats = SteamUserStats();
  // The pointer is held across the later calls and compared last, so an answer kept in one shared
  // buffer would fail.
  const char* name = stats->GetAchievementDisplayAttribute("mv_make_1", "name");
  EXPECT_STREQ(stats->GetAchievementDisplayAttribute("mv_make_1", "desc"), "Make a thing");
  EXPECT_STREQ(stats->GetAchievementDisplayAttribute("mv_npc_1", "name"), "mv_npc_1");
  EXPECT_STREQ(stats->GetAchievementDisplayAttribute("mv_npc_1", "desc"), "Unlock mv_npc_1");
  // An unknown key gives an empty string and not null, so callers can use the result as text.
  EXPECT_STREQ(stats->GetAchievementDisplayAttribute("mv_npc_1", "colour"), "");
  EXPECT_STREQ(name, "Maker");  // still valid after later calls
}

TEST_F(Steam, ProgressIsQueuedOnlyWhenItMakesSense) {
  ASSERT_TRUE(SteamAPI_Init());
  Listener listener;
  // Progress is reported through the same callback type as an unlocked achievement. Of the three
  // calls only 3 of 10 is queued; 11 of 10 and the empty name are refused.
  EXPECT_TRUE(SteamUserStats()->IndicateAchievementProgress("mv_cost_1", 3, 10));
  EXPECT_FALSE(SteamUserStats()->IndicateAchievementProgress("mv_cost_1", 11, 10));
  EXPECT_FALSE(SteamUserStats()->IndicateAchievementProgress("", 1, 10));
  SteamAPI_RunCallbacks();
  EXPECT_EQ(listener.achievementsStored, std::vector<std::string>{"mv_cost_1"});
}

TEST_F(Steam, EveryCallIsTraced) {
  testing::internal::CaptureStderr();
  SteamAPI_Init();
  SteamUserStats()->SetAchievement("mv_make_1");
  SteamUserStats()->StoreStats();
  SteamAPI_RunCallbacks();
  // An exact comparison, so wording and order both matter, and any other output to stderr in
  // between would fail it. Fetching the interface with SteamUserStats leaves no line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "trace: steam SteamAPI_Init ok\ntrace: steam SetAchievement mv_make_1\n"
            "trace: steam StoreStats\ntrace: steam RunCallbacks\n");
}

}  // namespace
