// Stand-in for the Steam client library: the C-style entry points, the three
// interfaces the game uses and the callback objects, backed by a small local
// state instead of a Steam client.
//
// Switches (environment variables, read by SteamAPI_Init):
//   MARROWVALE_STEAM=off|on            off (default): SteamAPI_Init fails
//   MARROWVALE_STEAM_LOGGED_ON=0|1     whether a user is logged on (default 1)
//   MARROWVALE_STEAM_APP_ID            the running game's app id (default 480)
//   MARROWVALE_STEAM_ID                the user's 64-bit Steam id
//                                      (default 76561197960287930)
//   MARROWVALE_STEAM_STATS_RESULT      result code of the stats-received
//                                      callback (default 1 = OK)
//   MARROWVALE_STEAM_STATS_GAME_ID     game id of the stats-received callback
//                                      (default: the app id)
//   MARROWVALE_STEAM_ACHIEVEMENT_NAME_<API_NAME>
//   MARROWVALE_STEAM_ACHIEVEMENT_DESC_<API_NAME>
//                                      display name and description of an
//                                      achievement, <API_NAME> as the game
//                                      spells it or in upper case (default:
//                                      texts derived from the API name)
//   MARROWVALE_WRITABLE_PATH           folder of "steam_stats.txt" (default
//                                      the game's, mv::defaultWritablePath;
//                                      made for the player alone)
//   MARROWVALE_TRACE=1                 one "trace: steam ..." line per call
//                                      (the interface accessors excepted)
// The numeric ones are read with mv::envInt / mv::envUnsigned: a value out of
// range reads as the default here, and the executable refuses it at start.
//
// Achievements persist in "steam_stats.txt", one "achievement <name> <0|1>"
// line each, rewritten atomically by StoreStats and ResetAllStats. A
// byte-order mark and CR line ends are read; lines of any other form are
// written back unchanged; a file that is there but cannot be read (a FIFO, a
// directory or a device is never opened for reading, a file larger than
// kMaxStatsFileBytes never read) is logged on standard output and never
// replaced (the store fails instead).
//
// Callbacks are queued by the calls that cause them and delivered, on the
// calling thread, by a later SteamAPI_RunCallbacks: one that a callback
// queues while RunCallbacks is delivering waits for the next RunCallbacks.
#pragma once

#include <cstdint>
#include <string>

using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using AppId_t = uint32;

enum EResult : int {
  k_EResultOK = 1,
  k_EResultFail = 2,
};

class CSteamID {
 public:
  CSteamID() = default;
  explicit CSteamID(uint64 id) : _id(id) {}
  uint64 ConvertToUint64() const { return _id; }
  bool IsValid() const { return _id != 0; }

 private:
  uint64 _id = 0;
};

// Callback data. Each names its callback id.
struct UserStatsReceived_t {
  static constexpr int k_iCallback = 1101;
  uint64 gameId;
  EResult result;
  CSteamID user;
};

struct UserStatsStored_t {
  static constexpr int k_iCallback = 1102;
  uint64 gameId;
  EResult result;
};

struct UserAchievementStored_t {
  static constexpr int k_iCallback = 1103;
  uint64 gameId;
  char achievementName[128];
  uint32 currentProgress;  // both 0 for an unlock
  uint32 maxProgress;
};

// A registered receiver of one callback id. Run gets a pointer to the
// callback's data, valid only during the call.
class CCallbackBase {
 public:
  explicit CCallbackBase(int callbackId) : _callbackId(callbackId) {}
  virtual ~CCallbackBase() = default;
  CCallbackBase(const CCallbackBase&) = delete;
  CCallbackBase& operator=(const CCallbackBase&) = delete;

  virtual void Run(void* param) = 0;
  int GetICallback() const { return _callbackId; }

 private:
  int _callbackId;
};

void SteamAPI_RegisterCallback(CCallbackBase* callback, int callbackId);
void SteamAPI_UnregisterCallback(CCallbackBase* callback);

// Binds a member function of Owner to the callback of Data; registered while
// it lives.
template <class Owner, class Data>
class CCallback : public CCallbackBase {
 public:
  using Handler = void (Owner::*)(Data*);

  CCallback(Owner* owner, Handler handler)
      : CCallbackBase(Data::k_iCallback), _owner(owner), _handler(handler) {
    SteamAPI_RegisterCallback(this, Data::k_iCallback);
  }
  ~CCallback() override { SteamAPI_UnregisterCallback(this); }

  void Run(void* param) override { (_owner->*_handler)(static_cast<Data*>(param)); }

 private:
  Owner* _owner;
  Handler _handler;
};

bool SteamAPI_Init();
void SteamAPI_Shutdown();
void SteamAPI_RunCallbacks();

class ISteamUser {
 public:
  bool BLoggedOn();
  CSteamID GetSteamID();
};

class ISteamUserStats {
 public:
  // Queues the stats-received callback; false when no user is logged on.
  bool RequestCurrentStats();
  bool GetAchievement(const char* name, bool* achieved);
  bool SetAchievement(const char* name);
  // key "name" or "desc" ("hidden" gives "0"); "" for any other key. The text
  // stays valid for the process.
  const char* GetAchievementDisplayAttribute(const char* name, const char* key);
  // Writes the achievements and queues stats-stored (k_EResultFail when the
  // file could not be written), and achievement-stored for each achievement
  // set since the last store. False without a logged-on user.
  bool StoreStats();
  bool IndicateAchievementProgress(const char* name, uint32 current, uint32 max);
  bool ResetAllStats(bool achievementsToo);
};

class ISteamUtils {
 public:
  AppId_t GetAppID();
};

// Null until SteamAPI_Init succeeds and after SteamAPI_Shutdown.
ISteamUser* SteamUser();
ISteamUserStats* SteamUserStats();
ISteamUtils* SteamUtils();

namespace mv::steam {

// Path of the achievement file for the current switches; "" with no
// writable path, when achievements are kept for the run alone and every
// store fails.
std::string statsFilePath();
// A larger achievement file is refused unread: a game's is a few lines.
constexpr std::uint64_t kMaxStatsFileBytes = 1024 * 1024;
// Shuts down, drops queued callbacks and forgets the in-memory achievements,
// so a test starts as a fresh process would. Registered callbacks stay.
void resetForTests();

}  // namespace mv::steam
