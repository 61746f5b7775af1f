// The game's Steam achievements: the table of the 29 achievements and the
// object that waits for the user's statistics before it unlocks anything.
#pragma once

#include "steam/steam_api.h"

struct AchievementEntry {
  int id;
  const char* steamName;
  char displayName[128];
  char description[256];
  bool achieved;
  int icon;
};

constexpr int kAchievementCount = 29;
// Rows refreshed when the statistics arrive: only the first six.
constexpr int kRefreshedAchievementCount = 6;

// The process-wide table, rows 0 to 28.
AchievementEntry* mvAchievementTable();
// Puts every row back to its start state (tests start from a fresh process).
void resetAchievementTable();

class CSteamAchievements {
 public:
  // Registers the three callbacks and asks for the user's statistics when a
  // user is logged on. The table is not owned.
  CSteamAchievements(AchievementEntry* table, int count);

  // False until the statistics have arrived; then sets the achievement and
  // stores the statistics, returning StoreStats's result.
  bool unlockAchievement(const char* name);

  void handleStatsReceived(UserStatsReceived_t* data);
  void handleStatsStored(UserStatsStored_t* data);
  void handleAchievementStored(UserAchievementStored_t* data);

  bool statsReady() const { return _statsReady; }
  uint64 gameId() const { return _gameId; }

 private:
  uint64 _gameId = 0;
  AchievementEntry* _table = nullptr;
  int _count = 0;
  bool _statsReady = false;
  CCallback<CSteamAchievements, UserStatsReceived_t> _statsReceived;
  CCallback<CSteamAchievements, UserStatsStored_t> _statsStored;
  CCallback<CSteamAchievements, UserAchievementStored_t> _achievementStored;
};
