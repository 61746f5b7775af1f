// The game's platform services behind the script namespace cu: the machine's
// MAC address and country code, opening a web page, and Steam (user id,
// achievements, statistics reset, progress).
#pragma once

#include <cstdint>
#include <string>

#include "Ref.h"

class CSteamAchievements;

class CommonUtils : public cocos2d::Ref {
 public:
  // Made on first use, which starts Steam and the per-frame Steam callback
  // pump; never released. A later call re-schedules the pump when a director
  // restart has unscheduled it.
  static CommonUtils* getInstance();

  // "%02x" per address byte of the first adapter, 12 characters; "" when the
  // machine has no adapter.
  static std::string queryMacAddress();
  // The region of the user's locale, two upper-case letters ("GB" for
  // "en-GB", "en_gb.UTF-8" and "en-Latn-GB"); "" when it names none.
  static std::string queryCountryCode();
  // The current user's 64-bit Steam id in decimal; "0" without Steam.
  static std::string querySteamUserId();
  // Opens http:// and https:// URLs with the desktop's handler; anything
  // else (a path, a program, "", text that is not UTF-8) is ignored.
  static void openUrl(std::string url);
  static bool isOpenableUrl(const std::string& url);

  // Forwarded to the achievement object; nothing without Steam.
  void unlockAchievement(const char* name);
  // Statistics and achievements; false without Steam.
  bool resetSteamStats();
  bool showAchievementProgress(const char* name, uint32_t current, uint32_t max);

  // The scheduler selector of the pump.
  void pumpSteamCallbacks(float dt);

  // Null when Steam did not start.
  CSteamAchievements* achievements() const { return _achievements; }

  // Unschedules the pump, shuts Steam down and forgets the instance, so that
  // the next getInstance starts again as in a fresh process. Tests only.
  static void destroyInstanceForTests();

  ~CommonUtils() override;

 private:
  CommonUtils();
  void schedulePumpIfMissing();

  CSteamAchievements* _achievements = nullptr;
};
