// The assets manager: compares a local manifest with the one a server
// publishes and downloads the assets that changed into a storage folder.
// Transfers run on worker threads; their results, the files written and the
// events dispatched all happen on the main thread, one frame at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Ref.h"
#include "extension/EventAssetsManagerEx.h"
#include "extension/EventListenerAssetsManagerEx.h"
#include "extension/Manifest.h"

namespace cocos2d {
namespace extension {

class AssetsManagerEx : public Ref {
 public:
  enum class State {
    UNCHECKED,
    PREDOWNLOAD_VERSION,
    DOWNLOADING_VERSION,
    VERSION_LOADED,
    PREDOWNLOAD_MANIFEST,
    DOWNLOADING_MANIFEST,
    MANIFEST_LOADED,
    NEED_UPDATE,
    UPDATING,
    UP_TO_DATE,
    FAIL_TO_UPDATE
  };

  // The name under which a finished update's manifest is kept in the storage path.
  static constexpr const char* kCachedManifest = "project.manifest";

  // Autoreleased.
  static AssetsManagerEx* create(const std::string& manifestUrl, const std::string& storagePath);
  // A relative storage path is taken under the writable path; the folder is made.
  AssetsManagerEx(const std::string& manifestUrl, const std::string& storagePath);
  ~AssetsManagerEx() override;

  State getState() const { return _state; }
  const std::string& getManifestUrl() const { return _manifestUrl; }
  const std::string& getStoragePath() const { return _storagePath; }
  const std::string& getEventName() const { return _eventName; }
  // Both always exist; the remote one is empty until it was downloaded.
  Manifest* getLocalManifest() const { return _localManifest; }
  Manifest* getRemoteManifest() const { return _remoteManifest; }

  // Fetches the remote version file (when named) and manifest, and tells
  // whether an update is needed. Does nothing while a check or update runs.
  void checkUpdate();
  // Downloads what changed; checks first when no remote manifest is known.
  void update();
  // After a failed update: downloads only the assets that failed.
  void downloadFailedAssets();

  // Every transfer in flight is abandoned: its result is dropped on arrival.
  // Runs when a runtime ends and before the program's engine is torn down.
  static void abandonTransfers();

  // How a worker's results come back: delivered on the main thread to the
  // manager that started the transfer, if it still waits for it.
  enum class Step { Version, Manifest, Asset, Done };
  struct Fetched;
  struct Transfer;
  static void deliver(const Fetched& result);

 private:
  // A new transfer for the manager; the one before it, if any, is cancelled.
  Fetched newJob(Step step);
  void endJob();

  void dispatch(EventAssetsManagerEx::EventCode code, const std::string& assetId = "",
                const std::string& message = "", int curleCode = 0);
  void fetchVersion();
  void fetchManifest();
  void startUpdate(const std::vector<std::string>& names);
  void onFetched(const Fetched& result);
  void onVersion(const Fetched& result);
  void onManifest(const Fetched& result);
  void onAsset(const Fetched& result);
  void finishUpdate();
  bool writeFile(const std::string& name, const std::string& bytes, std::string* error);
  void loadLocalManifest();
  bool busy() const;

  uint64_t _id;
  std::string _manifestUrl;
  std::string _storagePath;
  std::string _eventName;
  State _state = State::UNCHECKED;
  Manifest* _localManifest;
  Manifest* _remoteManifest;
  std::string _remoteManifestText;
  // The transfer whose results are awaited; 0 when none is.
  uint64_t _job = 0;
  std::shared_ptr<Transfer> _transfer;
  bool _updateAfterCheck = false;
  // The update in progress: files and bytes, and the assets that failed.
  size_t _totalFiles = 0;
  size_t _doneFiles = 0;
  double _totalBytes = 0;
  double _doneBytes = 0;
  std::set<std::string> _failed;
};

}  // namespace extension
}  // namespace cocos2d
