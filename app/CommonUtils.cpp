#include "app/CommonUtils.h"

#include <cinttypes>
#include <cstdio>

#include "Director.h"
#include "Scheduler.h"
#include "Utf8.h"
#include "app/SteamAchievements.h"
#include "os/mv_os.h"
#include "steam/steam_api.h"

namespace {

CommonUtils* instance = nullptr;


bool startsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= text.size()) return false;
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

CommonUtils* CommonUtils::getInstance() {
  if (!instance) {
    instance = new CommonUtils();
  } else {
    instance->schedulePumpIfMissing();
  }
  return instance;
}

CommonUtils::CommonUtils() {
  const bool steamStarted = SteamAPI_Init();
  // The pump runs whether or not Steam started; without it the callbacks
  // that a later start would queue could never arrive.
  schedulePumpIfMissing();
  if (steamStarted) _achievements = new CSteamAchievements(mvAchievementTable(), kRefreshedAchievementCount);
}

CommonUtils::~CommonUtils() { SteamAPI_Shutdown(); }

void CommonUtils::schedulePumpIfMissing() {
  // Director::restart unschedules every timer before the runtime restarts,
  // and the launch steps then find this instance again: that is where the
  // pump is put back.
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  const auto pump = CC_SCHEDULE_SELECTOR(CommonUtils::pumpSteamCallbacks);
  if (scheduler->isScheduled(pump, this)) return;
  scheduler->schedule(pump, this, 0.0f, false);
}

void CommonUtils::pumpSteamCallbacks(float) { SteamAPI_RunCallbacks(); }

void CommonUtils::destroyInstanceForTests() {
  if (!instance) return;
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(CommonUtils::pumpSteamCallbacks),
                                                               instance);
  delete instance->_achievements;
  instance->release();
  instance = nullptr;
}

std::string CommonUtils::queryMacAddress() {
  unsigned char address[6];
  if (!mv::os::firstAdapterMac(address)) return "";
  char text[13];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x%02x%02x", address[0], address[1], address[2], address[3],
                address[4], address[5]);
  return text;
}

std::string CommonUtils::queryCountryCode() {
  return mv::os::localeRegion(mv::os::userLocaleName());
}

std::string CommonUtils::querySteamUserId() {
  ISteamUser* user = SteamUser();
  if (!user) return "0";
  char text[24];
  std::snprintf(text, sizeof text, "%" PRIu64, static_cast<uint64_t>(user->GetSteamID().ConvertToUint64()));
  return text;
}

bool CommonUtils::isOpenableUrl(const std::string& url) {
  if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) return false;
  const size_t host = url.find("://") + 3;
  if (host >= url.size() || url[host] == '/') return false;
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return cocos2d::cc_utf8_is_valid(url.data(), url.size());
}

void CommonUtils::openUrl(std::string url) {
  // Only web pages: a script must not be able to open local files or start
  // programs through the desktop's handler.
  if (!isOpenableUrl(url)) return;
  mv::os::openUrl(url);
}

void CommonUtils::unlockAchievement(const char* name) {
  if (_achievements) _achievements->unlockAchievement(name);
}

bool CommonUtils::resetSteamStats() {
  ISteamUserStats* stats = SteamUserStats();
  return stats && stats->ResetAllStats(true);
}

bool CommonUtils::showAchievementProgress(const char* name, uint32_t current, uint32_t max) {
  ISteamUserStats* stats = SteamUserStats();
  return stats && stats->IndicateAchievementProgress(name, current, max);
}
