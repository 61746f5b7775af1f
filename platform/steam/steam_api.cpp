#include "steam_api.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "common/file_writer.h"
#include "common/mv_env.h"
#include "common/player_folders.h"
#include "common/regular_file.h"
#include "common/shown.h"

namespace {

// One queued callback: its id and a copy of its data.
struct Pending {
  int callbackId;
  std::vector<unsigned char> data;
};

struct State {
  bool initialised = false;
  bool loggedOn = true;
  AppId_t appId = 480;
  uint64 steamId = 76561197960287930ULL;
  std::map<std::string, bool> achievements;
  // The stats file's lines as read or last written, so a save keeps the
  // lines the stand-in does not understand, in their place.
  std::vector<std::string> fileLines;
  // A file that is there but could not be read is never replaced.
  bool fileUnreadable = false;
  std::set<std::string> setSinceStore;
  std::deque<Pending> queue;
  std::vector<CCallbackBase*> registered;
  // Display texts handed out; map nodes keep their c_str() stable.
  std::map<std::string, std::string> displayTexts;
};

State& state() {
  static State s;
  return s;
}

ISteamUser userInterface;
ISteamUserStats statsInterface;
ISteamUtils utilsInterface;

template <class Data>
void queueCallback(const Data& data) {
  Pending pending{Data::k_iCallback, std::vector<unsigned char>(sizeof(Data))};
  std::memcpy(pending.data.data(), &data, sizeof(Data));
  state().queue.push_back(std::move(pending));
}

// The names go into a line-based file, so they must be one word.
bool validName(const char* name) {
  if (!name || !*name) return false;
  for (const char* p = name; *p; ++p) {
    if (std::isspace(static_cast<unsigned char>(*p)) || std::iscntrl(static_cast<unsigned char>(*p))) return false;
  }
  return std::strlen(name) < sizeof(UserAchievementStored_t::achievementName);
}

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// "achievement <name> <n>" (n other than 0: achieved), whatever follows;
// false for any other line. The first line may start with a byte-order mark,
// any may end in CR.
bool parseAchievementLine(std::string line, bool first, std::string* name, bool* achieved) {
  if (first && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, std::strlen(kByteOrderMark));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::istringstream words(line);
  std::string kind, valueText;
  long long value = 0;
  if (!(words >> kind >> *name >> valueText) || kind != "achievement" || !validName(name->c_str()) ||
      !mv::parseWhole(valueText, LLONG_MIN, LLONG_MAX, &value)) {
    return false;
  }
  *achieved = value != 0;
  return true;
}

void loadAchievements() {
  State& s = state();
  s.achievements.clear();
  s.fileLines.clear();
  s.fileUnreadable = false;
  const std::string path = mv::steam::statsFilePath();
  // No writable path: achievements live for this run only (the launch said so).
  if (path.empty()) return;
  std::string text;
  mv::FileReadResult read = mv::readRegularFile(path, &text, {mv::steam::kMaxStatsFileBytes});
  if (read.status == mv::FileRead::Missing) return;
  if (!read.ok()) {
    // Unread, so never written over; given up for the stop, it is no fault
    // of the file and gets no line.
    s.fileUnreadable = true;
    if (read.givenUp()) return;
    // The game's log: one line on standard output, as the engine writes it.
    mv::writeShownLine(stdout, "steam: ",
                       "cannot read " + path + ": " + read.reason() +
                           "; it is left as it is and no achievement is stored",
                       mv::kHostLineLength);
    return;
  }
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::string name;
    bool achieved = false;
    if (parseAchievementLine(line, s.fileLines.empty(), &name, &achieved)) s.achievements[name] = achieved;
    s.fileLines.push_back(line);
  }
}

// The file's lines with the current achievements: an achievement's line kept
// as it was while its state is the same, else rewritten in place (dropped
// when reset); other lines unchanged; new achievements at the end.
std::vector<std::string> linesToSave() {
  const State& s = state();
  std::vector<std::string> lines;
  if (s.fileLines.empty()) lines.push_back("# Marrowvale Steam stand-in: achievement <name> <0|1>");
  std::set<std::string> written;
  auto achievementLine = [](const std::string& name, bool achieved) {
    return "achievement " + name + (achieved ? " 1" : " 0");
  };
  for (size_t i = 0; i < s.fileLines.size(); ++i) {
    std::string name;
    bool achieved = false;
    if (!parseAchievementLine(s.fileLines[i], i == 0, &name, &achieved)) {
      lines.push_back(s.fileLines[i]);
      continue;
    }
    auto found = s.achievements.find(name);
    if (found == s.achievements.end() || !written.insert(name).second) continue;
    lines.push_back(found->second == achieved ? s.fileLines[i] : achievementLine(name, found->second));
  }
  for (const auto& [name, achieved] : s.achievements) {
    if (!written.count(name)) lines.push_back(achievementLine(name, achieved));
  }
  return lines;
}

// Through the one writer, for the player alone: a crash never leaves half a
// file, and nothing under the name is opened or written through.
bool saveAchievements() {
  if (state().fileUnreadable) return false;
  const std::string path = mv::steam::statsFilePath();
  if (path.empty()) return false;
  std::vector<std::string> lines = linesToSave();
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  const mv::FileWriteResult written = mv::writeWholeFile(path, text, {.mode = 0600, .folderMode = mv::kPlayerFolderMode});
  if (!written.ok()) {
    // Given up for the stop: the file keeps what it had, and the stop says why.
    if (written.givenUp()) return false;
    mv::writeShownLine(stdout, "steam: ", "cannot write " + path + ": " + written.reason() + "; no achievement is stored",
                       mv::kHostLineLength);
    return false;
  }
  state().fileLines = std::move(lines);
  return true;
}

bool usable() { return state().initialised; }

const char* str(const char* text) { return text ? text : "(null)"; }

std::string defaultDisplayText(const std::string& name, const std::string& key) {
  if (key == "name") return name;
  if (key == "desc") return "Unlock " + name;
  if (key == "hidden") return "0";
  return "";
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void SteamAPI_RegisterCallback(CCallbackBase* callback, int callbackId) {
  mv::trace("steam RegisterCallback %d", callbackId);
  if (!callback) return;
  auto& registered = state().registered;
  if (std::find(registered.begin(), registered.end(), callback) == registered.end()) registered.push_back(callback);
}

void SteamAPI_UnregisterCallback(CCallbackBase* callback) {
  mv::trace("steam UnregisterCallback %d", callback ? callback->GetICallback() : 0);
  auto& registered = state().registered;
  registered.erase(std::remove(registered.begin(), registered.end(), callback), registered.end());
}

bool SteamAPI_Init() {
  State& s = state();
  if (s.initialised) {
    mv::trace("steam SteamAPI_Init ok");
    return true;
  }
  if (mv::env("MARROWVALE_STEAM", "off") != "on") {
    mv::trace("steam SteamAPI_Init failed");
    return false;
  }
  // The switches' ranges keep these casts exact.
  s.loggedOn = mv::envInt("MARROWVALE_STEAM_LOGGED_ON", 1) != 0;
  s.appId = static_cast<AppId_t>(mv::envUnsigned("MARROWVALE_STEAM_APP_ID", 480));
  s.steamId = mv::envUnsigned("MARROWVALE_STEAM_ID", 76561197960287930ULL);
  s.setSinceStore.clear();
  loadAchievements();
  s.initialised = true;
  mv::trace("steam SteamAPI_Init ok");
  return true;
}

void SteamAPI_Shutdown() {
  mv::trace("steam SteamAPI_Shutdown");
  State& s = state();
  s.initialised = false;
  s.queue.clear();
}

void SteamAPI_RunCallbacks() {
  mv::trace("steam RunCallbacks");
  State& s = state();
  // Only what was queued before this call; a handler's new requests wait for
  // the next one.
  std::deque<Pending> due;
  due.swap(s.queue);
  for (Pending& pending : due) {
    std::vector<CCallbackBase*> receivers = s.registered;
    for (CCallbackBase* receiver : receivers) {
      // A handler may unregister others (or itself) while we deliver.
      if (std::find(s.registered.begin(), s.registered.end(), receiver) == s.registered.end()) continue;
      if (receiver->GetICallback() == pending.callbackId) receiver->Run(pending.data.data());
    }
  }
}

bool ISteamUser::BLoggedOn() {
  bool on = usable() && state().loggedOn;
  mv::trace("steam BLoggedOn %d", on ? 1 : 0);
  return on;
}

CSteamID ISteamUser::GetSteamID() {
  mv::trace("steam GetSteamID");
  return usable() ? CSteamID(state().steamId) : CSteamID();
}

bool ISteamUserStats::RequestCurrentStats() {
  mv::trace("steam RequestCurrentStats");
  State& s = state();
  if (!usable() || !s.loggedOn) return false;
  UserStatsReceived_t data{};
  data.gameId = mv::envUnsigned("MARROWVALE_STEAM_STATS_GAME_ID", s.appId);
  data.result = static_cast<EResult>(mv::envInt("MARROWVALE_STEAM_STATS_RESULT", k_EResultOK));
  data.user = CSteamID(s.steamId);
  queueCallback(data);
  return true;
}

bool ISteamUserStats::GetAchievement(const char* name, bool* achieved) {
  mv::trace("steam GetAchievement %s", str(name));
  if (!usable() || !validName(name)) return false;
  auto found = state().achievements.find(name);
  if (achieved) *achieved = found != state().achievements.end() && found->second;
  return true;
}

bool ISteamUserStats::SetAchievement(const char* name) {
  mv::trace("steam SetAchievement %s", str(name));
  if (!usable() || !validName(name)) return false;
  state().achievements[name] = true;
  state().setSinceStore.insert(name);
  return true;
}

const char* ISteamUserStats::GetAchievementDisplayAttribute(const char* name, const char* key) {
  mv::trace("steam GetAchievementDisplayAttribute %s %s", str(name), str(key));
  if (!usable() || !name || !key) return "";
  const std::string apiName = name;
  const std::string field = key;
  std::string text = defaultDisplayText(apiName, field);
  if (field == "name" || field == "desc") {
    const std::string prefix = field == "name" ? "MARROWVALE_STEAM_ACHIEVEMENT_NAME_" : "MARROWVALE_STEAM_ACHIEVEMENT_DESC_";
    const char* exact = std::getenv((prefix + apiName).c_str());
    const char* upperCase = std::getenv((prefix + upper(apiName)).c_str());
    if (exact) text = exact;
    else if (upperCase) text = upperCase;
  }
  std::string& kept = state().displayTexts[apiName + '\n' + field];
  kept = text;
  return kept.c_str();
}

bool ISteamUserStats::StoreStats() {
  mv::trace("steam StoreStats");
  State& s = state();
  if (!usable() || !s.loggedOn) return false;
  UserStatsStored_t stored{};
  stored.gameId = s.appId;
  stored.result = saveAchievements() ? k_EResultOK : k_EResultFail;
  queueCallback(stored);
  for (const std::string& name : s.setSinceStore) {
    UserAchievementStored_t achievement{};
    achievement.gameId = s.appId;
    std::snprintf(achievement.achievementName, sizeof achievement.achievementName, "%s", name.c_str());
    queueCallback(achievement);
  }
  s.setSinceStore.clear();
  return true;
}

bool ISteamUserStats::IndicateAchievementProgress(const char* name, uint32 current, uint32 max) {
  mv::trace("steam IndicateAchievementProgress %s %u %u", str(name), current, max);
  if (!usable() || !validName(name) || max == 0 || current > max) return false;
  UserAchievementStored_t progress{};
  progress.gameId = state().appId;
  std::snprintf(progress.achievementName, sizeof progress.achievementName, "%s", name);
  progress.currentProgress = current;
  progress.maxProgress = max;
  queueCallback(progress);
  return true;
}

bool ISteamUserStats::ResetAllStats(bool achievementsToo) {
  mv::trace("steam ResetAllStats %d", achievementsToo ? 1 : 0);
  if (!usable()) return false;
  // The stand-in keeps no statistics besides achievements.
  if (achievementsToo) {
    state().achievements.clear();
    state().setSinceStore.clear();
  }
  return saveAchievements();
}

AppId_t ISteamUtils::GetAppID() {
  mv::trace("steam GetAppID");
  return usable() ? state().appId : 0;
}

ISteamUser* SteamUser() { return usable() ? &userInterface : nullptr; }
ISteamUserStats* SteamUserStats() { return usable() ? &statsInterface : nullptr; }
ISteamUtils* SteamUtils() { return usable() ? &utilsInterface : nullptr; }

namespace mv::steam {

std::string statsFilePath() {
  const std::string folder = mv::defaultWritablePath();
  return folder.empty() ? "" : folder + "steam_stats.txt";
}

void resetForTests() {
  State& s = state();
  s.initialised = false;
  s.queue.clear();
  s.achievements.clear();
  s.fileLines.clear();
  s.fileUnreadable = false;
  s.setSinceStore.clear();
}

}  // namespace mv::steam
