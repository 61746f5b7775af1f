/*
 * Keeps a process-wide table of achievement rows and gates unlocking on the arrival of the user's
 * Steam statistics. The constructor registers the callbacks and requests the statistics; the
 * answer comes through SteamAPI_RunCallbacks, which CommonUtils pumps each frame. A successful
 * answer for this game opens the gate and overwrites the first rows of the table with Steam's
 * state and texts. Unlocking goes by Steam name straight to Steam and never reads or updates the
 * table.
 */
#include "app/SteamAchievements.h"

#include <cstdio>

namespace {

struct DefaultRow {
  const char* steamName;
  const char* displayName;
};

// A row's position becomes its id, so reordering rows renumbers them: "mv_produce_1" is fifth and
// gets id 4.
constexpr DefaultRow kDefaults[kAchievementCount] = {
    {"mv_season_1", "Season 1"},   {"mv_season_2", "Season 2"},   {"mv_season_3", "Season 3"},
    {"mv_season_4", "Season 4"},   {"mv_produce_1", "Produce 1"}, {"mv_produce_2", "Produce 2"},
    {"mv_produce_3", "Produce 3"}, {"mv_produce_4", "Produce 4"}, {"mv_make_1", "Make 1"},
    {"mv_make_2", "Make 2"},       {"mv_make_3", "Make 3"},       {"mv_make_4", "Make 4"},
    {"mv_npc_1", "Friend 1"},      {"mv_npc_2", "Friend 2"},      {"mv_npc_3", "Friend 3"},
    {"mv_npc_4", "Friend 4"},      {"mv_npc_5", "Friend 5"},      {"mv_npc_6", "Friend 6"},
    {"mv_npc_7", "Friend 7"},      {"mv_npc_8", "Friend 8"},      {"mv_item_1", "Item 1"},
    {"mv_item_2", "Item 2"},       {"mv_item_3", "Item 3"},       {"mv_item_4", "Item 4"},
    {"mv_item_5", "Item 5"},       {"mv_item_6", "Item 6"},       {"mv_cost_1", "Cost 1"},
    {"mv_cost_2", "Cost 2"},       {"mv_cost_3", "Cost 3"},
};

AchievementEntry table[kAchievementCount];
bool tableMade = false;

// Copies at most size - 1 bytes and always terminates.
template <size_t N>
void copyCut(char (&field)[N], const char* text) {
  // A null text becomes empty. The cut counts bytes, so a 128-byte field keeps 127 and may split a
  // multi-byte character.
  std::snprintf(field, N, "%s", text ? text : "");
}

}  // namespace

void resetAchievementTable() {
  for (int i = 0; i < kAchievementCount; ++i) {
    AchievementEntry& row = table[i];
    row.id = i;
    // Only the pointer is kept, which holds because it points at a string literal.
    row.steamName = kDefaults[i].steamName;
    copyCut(row.displayName, kDefaults[i].displayName);
    row.description[0] = '\0';
    row.achieved = false;
    row.icon = 0;
  }
  tableMade = true;
}

AchievementEntry* mvAchievementTable() {
  if (!tableMade) resetAchievementTable();
  return table;
}

CSteamAchievements::CSteamAchievements(AchievementEntry* table, int count)
    : _statsReceived(this, &CSteamAchievements::handleStatsReceived),
      _statsStored(this, &CSteamAchievements::handleStatsStored),
      _achievementStored(this, &CSteamAchievements::handleAchievementStored) {
  ISteamUtils* utils = SteamUtils();
  // Stays 0 without Steam utilities; handleStatsReceived compares incoming answers with this id.
  _gameId = utils ? static_cast<uint64>(utils->GetAppID()) : 0;
  _table = table;
  _count = count;
  ISteamUserStats* stats = SteamUserStats();
  ISteamUser* user = SteamUser();
  // The only request this object ever makes: a user who logs on later gets
  // no achievements this run.
  if (stats && user && user->BLoggedOn()) stats->RequestCurrentStats();
}

bool CSteamAchievements::unlockAchievement(const char* name) {
  if (!_statsReady) return false;
  ISteamUserStats* stats = SteamUserStats();
  if (!stats) return false;
  stats->SetAchievement(name);
  return stats->StoreStats();
}

void CSteamAchievements::handleStatsReceived(UserStatsReceived_t* data) {
  if (!data || data->gameId != _gameId) return;
  if (data->result != k_EResultOK) return;
  // Set before the rows are refreshed and never cleared, so later unlocks pass the first check.
  _statsReady = true;
  ISteamUserStats* stats = SteamUserStats();
  if (!stats) return;
  // CommonUtils passes 6 as the count, so rows 6 to 28 keep their default texts.
  for (int i = 0; i < _count; ++i) {
    AchievementEntry& row = _table[i];
    stats->GetAchievement(row.steamName, &row.achieved);
    copyCut(row.displayName, stats->GetAchievementDisplayAttribute(row.steamName, "name"));
    copyCut(row.description, stats->GetAchievementDisplayAttribute(row.steamName, "desc"));
  }
}

void CSteamAchievements::handleStatsStored(UserStatsStored_t*) {}

void CSteamAchievements::handleAchievementStored(UserAchievementStored_t*) {}
