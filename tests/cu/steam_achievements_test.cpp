/*
 * Checks how the achievement table, the Steam object and the per-frame callback pump behave
 * together. A test sets environment variables or a stats file to decide what Steam will answer,
 * asks for the object, then runs frames, since the answer reaches the table only in a frame.
 * Results are read from the table shared by the whole program and from a trace of the Steam calls.
 * The settings are made before the object is first asked for.
 */
#include <cstring>
#include <fstream>
#include <string>

#include "cu/cu_fixture.h"

namespace {

using cutest::contains;
using cutest::count;
using cutest::frame;
using cutest::pumpScheduled;
using cutest::traced;

class SteamAchievements : public testing::Test, protected cutest::SteamFixture {
 protected:
  void SetUp() override { startFresh(); }
  void TearDown() override { finish(); }

  CSteamAchievements* achievements() { return CommonUtils::getInstance()->achievements(); }

  // Each line of text reads "achievement <name> <0 or 1>". The folder is made first because
  // ofstream creates no directories, and the temporary stream closes at the end of its statement,
  // so the text is on disk before Steam is asked for anything. A second call replaces the first
  // text.
  void writeStats(const std::string& text) {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "steam_stats.txt") << text;
  }
};

TEST_F(SteamAchievements, TableHoldsTheTwentyNineNamesInOrder) {
  const char* expected[] = {"mv_season_1",  "mv_season_2",  "mv_season_3",  "mv_season_4", "mv_produce_1",
                            "mv_produce_2", "mv_produce_3", "mv_produce_4", "mv_make_1",   "mv_make_2",
                            "mv_make_3",    "mv_make_4",    "mv_npc_1",     "mv_npc_2",    "mv_npc_3",
                            "mv_npc_4",     "mv_npc_5",     "mv_npc_6",     "mv_npc_7",    "mv_npc_8",
                            "mv_item_1",    "mv_item_2",    "mv_item_3",    "mv_item_4",   "mv_item_5",
                            "mv_item_6",    "mv_cost_1",    "mv_cost_2",    "mv_cost_3"};
  // 4 + 4 + 4 + 8 + 6 + 3 names make 29. A row added to the table without its name here stops the
  // build instead of reading past the array below.
  static_assert(std::size(expected) == kAchievementCount);
  AchievementEntry* table = mvAchievementTable();
  for (int i = 0; i < kAchievementCount; ++i) {
    EXPECT_EQ(table[i].id, i);
    EXPECT_STREQ(table[i].steamName, expected[i]);
    EXPECT_STRNE(table[i].displayName, "");
    // Descriptions start empty, so an empty one later marks a row that no refresh has touched.
    EXPECT_STREQ(table[i].description, "");
    EXPECT_FALSE(table[i].achieved);
    EXPECT_EQ(table[i].icon, 0);
  }
}

TEST_F(SteamAchievements, PumpRunsEveryFrameEvenWithoutSteam) {
  env_.set("MARROWVALE_STEAM", "off");
  ASSERT_EQ(achievements(), nullptr);
  EXPECT_TRUE(pumpScheduled());
  std::string trace = traced([] {
    frame();
    frame();
  });
  EXPECT_EQ(count(trace, "steam RunCallbacks"), 2u);
}

TEST_F(SteamAchievements, OnlyTheFirstSixRowsAreRefreshedWhenStatsArrive) {
  // One name inside the refreshed rows (row 1) and one outside them (row 8).
  writeStats("achievement mv_season_2 1\nachievement mv_make_1 1\n");
  env_.set("MARROWVALE_STEAM_ACHIEVEMENT_NAME_mv_season_1", "First Spring")
      .set("MARROWVALE_STEAM_ACHIEVEMENT_DESC_mv_season_1", "Live through a spring");
  AchievementEntry* table = mvAchievementTable();
  // Copied as a string, since a pointer into the table would later be compared with itself.
  const std::string row8Name = table[8].displayName;
  CSteamAchievements* object = achievements();
  ASSERT_NE(object, nullptr);
  EXPECT_FALSE(object->statsReady());
  EXPECT_EQ(object->gameId(), 480u);

  frame();
  ASSERT_TRUE(object->statsReady());
  EXPECT_STREQ(table[0].displayName, "First Spring");
  EXPECT_STREQ(table[0].description, "Live through a spring");
  EXPECT_FALSE(table[0].achieved);
  EXPECT_TRUE(table[1].achieved);
  // Row 5 is the last one refreshed. No display name was set for it, so it shows its Steam name.
  EXPECT_STREQ(table[5].displayName, "mv_produce_2");
  EXPECT_STRNE(table[5].description, "");
  // Row 8 is achieved in Steam but lies outside the refreshed rows.
  EXPECT_FALSE(table[8].achieved);
  EXPECT_EQ(table[8].displayName, row8Name);
  EXPECT_STREQ(table[6].description, "");
}

TEST_F(SteamAchievements, LongDisplayTextsAreCutAndTerminated) {
  const std::string longName(300, 'n');
  const std::string longDesc(400, 'd');
  env_.set("MARROWVALE_STEAM_ACHIEVEMENT_NAME_mv_season_3", longName.c_str())
      .set("MARROWVALE_STEAM_ACHIEVEMENT_DESC_mv_season_3", longDesc.c_str());
  achievements();
  frame();
  const AchievementEntry& row = mvAchievementTable()[2];
  // 300 characters become 127 and 400 become 255. Reading each field up to its terminator also
  // catches a missing one.
  EXPECT_EQ(std::string(row.displayName), longName.substr(0, 127));
  EXPECT_EQ(std::string(row.description), longDesc.substr(0, 255));
}

TEST_F(SteamAchievements, ReceivedForAnotherGameOrWithFailureChangesNothing) {
  struct Case {
    const char* name;
    const char* gameId;
    const char* result;
  } cases[] = {{"another game", "999", "1"}, {"failure", nullptr, "2"}};
  for (const Case& c : cases) {
    reset();
    mvtest::ScopedEnv env;
    env.set("MARROWVALE_STEAM_STATS_GAME_ID", c.gameId).set("MARROWVALE_STEAM_STATS_RESULT", c.result);
    env.set("MARROWVALE_STEAM_ACHIEVEMENT_NAME_mv_season_1", "Changed");
    CSteamAchievements* object = achievements();
    std::string trace = traced([&] {
      frame();
      frame();
      // Called inside the trace, so that a SetAchievement sent despite the false return would be
      // seen.
      EXPECT_FALSE(object->unlockAchievement("mv_season_1")) << c.name;
    });
    EXPECT_FALSE(object->statsReady()) << c.name;
    EXPECT_STREQ(mvAchievementTable()[0].displayName, "Season 1") << c.name;
    EXPECT_FALSE(contains(trace, "SetAchievement")) << c.name;
  }
}

TEST_F(SteamAchievements, NoUserLoggedOnMeansNoRequestAndNoUnlocks) {
  env_.set("MARROWVALE_STEAM_LOGGED_ON", "0");
  std::string trace = traced([&] {
    // The object is created inside the trace, so a request made on creation would be caught too.
    achievements();
    for (int i = 0; i < 3; ++i) frame();
    CommonUtils::getInstance()->unlockAchievement("mv_make_1");
  });
  EXPECT_FALSE(contains(trace, "RequestCurrentStats"));
  EXPECT_FALSE(contains(trace, "SetAchievement"));
  EXPECT_FALSE(achievements()->statsReady());
}

TEST_F(SteamAchievements, UnlockReturnsWhatStoreStatsSaid) {
  CSteamAchievements* object = achievements();
  // Before the first frame the stats have not arrived, so the unlock is refused.
  EXPECT_FALSE(object->unlockAchievement("mv_make_1"));
  frame();
  EXPECT_TRUE(object->unlockAchievement("mv_make_1"));
  // Unlocks go to Steam only; the table keeps what Steam reported.
  EXPECT_FALSE(mvAchievementTable()[8].achieved);
}

TEST_F(SteamAchievements, PumpComesBackAfterADirectorRestart) {
  CSteamAchievements* object = achievements();
  frame();
  ASSERT_TRUE(object->statsReady());

  CommonUtils* utils = CommonUtils::getInstance();
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->restart();
  director->mainLoop();  // tears down every timer
  // Without this check, a timer that survived the restart would make the later pumpScheduled()
  // prove nothing.
  ASSERT_FALSE(director->getScheduler()->isScheduled(CC_SCHEDULE_SELECTOR(CommonUtils::pumpSteamCallbacks), utils));

  // The launch steps ask for the instance again after the runtime restart.
  CommonUtils* again = CommonUtils::getInstance();
  EXPECT_EQ(again, utils);
  EXPECT_EQ(again->achievements(), object);
  EXPECT_TRUE(pumpScheduled());
  std::string trace = traced([&] {
    // No frame has run since the restart, so this unlock works only if the stats are still ready
    // from before it.
    again->unlockAchievement("mv_item_2");
    frame();
  });
  EXPECT_FALSE(contains(trace, "SteamAPI_Init"));
  // Matching both lines as one string also proves that StoreStats directly follows SetAchievement.
  EXPECT_TRUE(contains(trace, "steam SetAchievement mv_item_2\ntrace: steam StoreStats\n"));
  EXPECT_TRUE(contains(trace, "steam RunCallbacks"));
}

}  // namespace
