/*
 * Compares a local manifest with a remote one, downloads the assets that are new or have another
 * md5, and reports the outcome as events. checkUpdate fetches the version file or the manifest,
 * and update picks the assets and starts their transfers; both return at once while a job runs.
 * The transfers run in runTransfers on a worker, which posts its results through the gate to the
 * main thread. There deliver finds the manager by id and calls onVersion, onManifest, onAsset or
 * finishUpdate. The two threads share only the Transfer and the Gate.
 */
#include "extension/AssetsManagerEx.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "Director.h"
#include "EventDispatcher.h"
#include "FileUtils.h"
#include "KeepAlive.h"
#include "Scheduler.h"
#include "extension/Downloader.h"
#include "network/ClientSettings.h"
#include "network/Workers.h"
#include "file_writer.h"
#include "player_folders.h"
#include "shown.h"

namespace cocos2d {
namespace extension {

using Code = EventAssetsManagerEx::EventCode;

// One transfer's outcome, handed from the worker to the main thread.
struct AssetsManagerEx::Fetched {
  Step step = Step::Done;
  // An id and not a pointer, so a result that outlives its manager cannot reach another object at
  // the same address.
  uint64_t manager = 0;
  uint64_t job = 0;
  std::string name;
  bool ok = false;
  std::string bytes;
  int curleCode = 0;
  std::string message;
  Code failure = Code::ERROR_UPDATING;
  // Sum of the sizes known for the whole job, repeated in each of its asset results.
  double totalBytes = 0;
};

// What a worker and the main thread share while it runs: whether its
// results are still wanted, and how many are on their way. A worker waits
// for the main thread to take its results before fetching more, so memory
// stays bounded however many assets a manifest lists.
struct AssetsManagerEx::Transfer {
  std::atomic<bool> cancelled{false};
  std::atomic<int> undelivered{0};
};

namespace {

// With 2 results undelivered the worker does not start the third download until one is taken.
constexpr int kMaxUndelivered = 2;

// Where workers hand their results over: open until the transfers are
// abandoned, after which a finishing worker hands nothing over.
struct Gate {
  std::mutex mutex;
  bool open = true;
  Scheduler* scheduler = nullptr;
};

// One transfer a worker makes; a refused one is reported without a transfer.
struct Request {
  std::string name;
  std::string url;
  long cap = Downloader::kMaxBodyBytes;
  bool compressed = false;
  std::string refused;
};

Request fetch(std::string name, std::string url, long cap = Downloader::kMaxBodyBytes) {
  Request r;
  r.name = std::move(name);
  r.url = std::move(url);
  r.cap = cap;
  return r;
}

// Main thread only.
std::shared_ptr<Gate> currentGate;
// Not retained: the constructor adds a manager and the destructor removes it, so deliver can tell
// whether it still exists.
std::unordered_map<uint64_t, AssetsManagerEx*> liveManagers;
uint64_t nextManagerId = 1;
// Starts at 1 because a _job of 0 means that no job runs.
uint64_t nextJob = 1;

std::shared_ptr<Gate> openGate() {
  if (!currentGate) {
    currentGate = std::make_shared<Gate>();
    currentGate->scheduler = Director::getInstance()->getScheduler();
  }
  return currentGate;
}

bool manifestsAgree(const Manifest& a, const Manifest& b) {
  return Manifest::compareVersions(a.getVersion(), b.getVersion()) == 0;
}

}  // namespace

// Runs on a worker thread: fetches each request in turn and posts each
// result, then, for an update, a closing Done.
static void runTransfers(std::shared_ptr<Gate> gate, std::shared_ptr<AssetsManagerEx::Transfer> transfer,
                         AssetsManagerEx::Fetched base, std::vector<Request> requests, bool connect);

AssetsManagerEx* AssetsManagerEx::create(const std::string& manifestUrl,
                                         const std::string& storagePath) {
  auto* manager = new AssetsManagerEx(manifestUrl, storagePath);
  manager->autorelease();
  return manager;
}

// Members are initialised in the order of their declaration, so _id has to be declared before
// _eventName, which is built from it.
AssetsManagerEx::AssetsManagerEx(const std::string& manifestUrl, const std::string& storagePath)
    : _id(nextManagerId++),
      _manifestUrl(manifestUrl),
      _eventName("__cocos2d_assets_manager_" + std::to_string(_id)),
      _localManifest(new Manifest()),
      _remoteManifest(new Manifest()) {
  liveManagers[_id] = this;
  FileUtils* files = FileUtils::getInstance();
  _storagePath = storagePath;
  if (_storagePath.empty() || !files->isAbsolutePath(_storagePath)) {
    // With no writable path there is no storage ("" refuses every write),
    // rather than the folder the game runs from, or "/".
    const std::string writable = files->getWritablePath();
    // A relative path goes under the writable folder: /data/ and upd give /data/upd, and the final
    // slash that asset names need is added below.
    _storagePath = writable.empty() ? "" : writable + _storagePath;
  }
  if (!_storagePath.empty()) {
    _storagePath = mv::withFinalSlash(_storagePath);
    files->createDirectory(_storagePath);
  }
  loadLocalManifest();
}

AssetsManagerEx::~AssetsManagerEx() {
  // Results still on their way find no manager and are dropped.
  liveManagers.erase(_id);
  if (_transfer) _transfer->cancelled = true;
  _localManifest->release();
  _remoteManifest->release();
}

void AssetsManagerEx::loadLocalManifest() {
  _localManifest->parseFile(_manifestUrl);
  // A finished update's manifest wins unless the package is newer.
  const std::string cachedPath = _storagePath + kCachedManifest;
  if (_storagePath.empty() || !FileUtils::getInstance()->isFileExist(cachedPath)) return;
  // Parsed apart from the local manifest so that the versions can be compared before anything is
  // replaced. An equal version goes to the cached one; if the package has 1.3 and the cache 1.2,
  // the package's stays.
  auto* cached = new Manifest();
  if (cached->parseFile(cachedPath) &&
      (!_localManifest->isLoaded() ||
       Manifest::compareVersions(cached->getVersion(), _localManifest->getVersion()) >= 0)) {
    _localManifest->parseFile(cachedPath);
  }
  cached->release();
}

bool AssetsManagerEx::busy() const { return _job != 0; }

// Begins a job and returns the base its results are copied from. The former transfer is cancelled,
// and the new job number makes deliver drop whatever of it is still queued.
AssetsManagerEx::Fetched AssetsManagerEx::newJob(Step step) {
  if (_transfer) _transfer->cancelled = true;
  _transfer = std::make_shared<Transfer>();
  _job = nextJob++;
  Fetched base;
  base.step = step;
  base.manager = _id;
  base.job = _job;
  return base;
}

// Has to come before the events that close a job, as a listener that calls checkUpdate or update
// is turned away while busy.
void AssetsManagerEx::endJob() {
  _job = 0;
  _transfer.reset();
}

void AssetsManagerEx::dispatch(Code code, const std::string& assetId, const std::string& message,
                               int curleCode) {
  // With 4 files totalling 1000 bytes, 1 file of 400 bytes done gives percentByFile 25 and percent
  // 40. Without known sizes both follow the file count, and with no files both are 0.
  float percent = 0, percentByFile = 0;
  if (_totalFiles > 0) {
    percentByFile = static_cast<float>(100.0 * _doneFiles / _totalFiles);
    percent = _totalBytes > 0 ? static_cast<float>(100.0 * _doneBytes / _totalBytes) : percentByFile;
  }
  auto* event = new EventAssetsManagerEx(_eventName, this, code, percent, percentByFile, assetId,
                                         message, curleCode, 0);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
  event->release();
}

void AssetsManagerEx::checkUpdate() {
  // Its listeners may release the manager.
  KeepAlive alive(this);
  if (busy()) return;
  if (!_localManifest->isLoaded()) {
    _updateAfterCheck = false;
    dispatch(Code::ERROR_NO_LOCAL_MANIFEST);
    return;
  }
  // The version file comes first when one is named, as an equal version there saves fetching the
  // manifest.
  if (!_localManifest->getVersionFileUrl().empty()) {
    _state = State::PREDOWNLOAD_VERSION;
    fetchVersion();
  } else {
    _state = State::PREDOWNLOAD_MANIFEST;
    fetchManifest();
  }
}

void AssetsManagerEx::update() {
  // Its listeners may release the manager.
  KeepAlive alive(this);
  if (busy()) return;
  if (!_localManifest->isLoaded()) {
    dispatch(Code::ERROR_NO_LOCAL_MANIFEST);
    return;
  }
  switch (_state) {
    case State::UP_TO_DATE:
      dispatch(Code::ALREADY_UP_TO_DATE);
      return;
    case State::NEED_UPDATE:
    case State::FAIL_TO_UPDATE: {
      const auto& local = _localManifest->getAssets();
      std::vector<std::string> changed;
      // An asset is fetched when the local manifest lacks it or holds another md5; assets found
      // only in the local manifest are left alone. After a failed update the local manifest is
      // unchanged, so assets stored by that attempt are fetched again too.
      for (const auto& [name, asset] : _remoteManifest->getAssets()) {
        auto found = local.find(name);
        if (found == local.end() || found->second.md5 != asset.md5) changed.push_back(name);
      }
      // An empty list is started as well: the closing Done then leads to finishUpdate, which
      // stores the new manifest.
      startUpdate(changed);
      return;
    }
    default:
      // No comparison with the remote manifest stands yet; onManifest calls update again if the
      // check finds another version.
      _updateAfterCheck = true;
      checkUpdate();
      return;
  }
}

void AssetsManagerEx::downloadFailedAssets() {
  if (busy() || _state != State::FAIL_TO_UPDATE || _failed.empty()) return;
  // Copied to a list first because startUpdate clears _failed.
  startUpdate(std::vector<std::string>(_failed.begin(), _failed.end()));
}

namespace {

// Starts a worker for the requests; without a thread the requests fail, on
// a later frame as well.
void startTransfers(std::shared_ptr<AssetsManagerEx::Transfer> transfer, AssetsManagerEx::Fetched base,
                    std::vector<Request> requests) {
  std::shared_ptr<Gate> gate = openGate();
  // The lambda captures copies, so the originals are still intact for the fallback when no worker
  // starts.
  if (!network::startWorker([=] { runTransfers(gate, transfer, base, requests, true); })) {
    runTransfers(gate, std::move(transfer), std::move(base), std::move(requests), false);
  }
}

}  // namespace

void AssetsManagerEx::fetchVersion() {
  _state = State::DOWNLOADING_VERSION;
  Fetched base = newJob(Step::Version);
  startTransfers(_transfer, base, {fetch("", _localManifest->getVersionFileUrl(), Manifest::kMaxBytes)});
}

void AssetsManagerEx::fetchManifest() {
  _state = State::DOWNLOADING_MANIFEST;
  Fetched base = newJob(Step::Manifest);
  startTransfers(_transfer, base, {fetch("", _localManifest->getManifestFileUrl(), Manifest::kMaxBytes)});
}

// Resets the progress counters and builds one request per name. A refused name still gets its
// request, so that it is counted and reported as failed along with the others.
void AssetsManagerEx::startUpdate(const std::vector<std::string>& names) {
  _state = State::UPDATING;
  _failed.clear();
  _totalFiles = names.size();
  _doneFiles = 0;
  _totalBytes = _doneBytes = 0;
  std::string package = _remoteManifest->getPackageUrl();
  if (!package.empty() && package.back() != '/') package += '/';
  std::vector<Request> requests;
  const auto& assets = _remoteManifest->getAssets();
  for (const std::string& name : names) {
    Request request = fetch(name, package + name);
    auto found = assets.find(name);
    if (!Manifest::isSafeAssetName(name)) {
      request.refused = "the asset name leaves the storage path";
    } else if (found != assets.end() && found->second.compressed) {
      request.compressed = true;
    }
    requests.push_back(std::move(request));
  }
  Fetched base = newJob(Step::Asset);
  startTransfers(_transfer, base, std::move(requests));
}

static void runTransfers(std::shared_ptr<Gate> gate, std::shared_ptr<AssetsManagerEx::Transfer> transfer,
                         AssetsManagerEx::Fetched base, std::vector<Request> requests, bool connect) {
  auto wanted = [&] {
    // Nothing is, once the process ends its workers.
    if (network::workersStopping()) return false;
    std::lock_guard<std::mutex> lock(gate->mutex);
    return gate->open && !transfer->cancelled;
  };
  // Checks and queues under one lock, so once abandonTransfers has closed the gate no worker uses
  // the scheduler. The result sits in shared storage, so copying the queued function does not copy
  // the body.
  auto post = [&](AssetsManagerEx::Fetched result) {
    std::lock_guard<std::mutex> lock(gate->mutex);
    if (!gate->open || transfer->cancelled) return false;
    auto shared = std::make_shared<const AssetsManagerEx::Fetched>(std::move(result));
    ++transfer->undelivered;
    gate->scheduler->performFunctionInCocosThread([shared, transfer] {
      --transfer->undelivered;
      AssetsManagerEx::deliver(*shared);
    });
    return true;
  };
  // Waits until the main thread has taken all but a few results; false
  // once they are no longer wanted.
  auto drained = [&] {
    // Without a thread of its own, it runs on the main thread: no waiting.
    while (connect && transfer->undelivered >= kMaxUndelivered) {
      if (!wanted()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return wanted();
  };
  Downloader downloader;
  downloader.setConnectionTimeout(10);
  // Sizes first: the update's progress is measured in bytes.
  std::vector<long> sizes(requests.size(), -1);
  std::vector<Downloader::Error> whyNoSize(requests.size());
  double total = 0;
  for (size_t i = 0; i < requests.size(); ++i) {
    const Request& r = requests[i];
    // Requests skipped here keep the size -1 and add nothing to the total: sizes 300, -1 and 700
    // give 1000.
    if (!connect || !r.refused.empty() || r.compressed) continue;
    if (!wanted()) return;
    sizes[i] = downloader.getContentSize(r.url, &whyNoSize[i]);
    if (sizes[i] > 0) total += static_cast<double>(sizes[i]);
  }
  for (size_t i = 0; i < requests.size(); ++i) {
    const Request& r = requests[i];
    if (!drained()) return;
    AssetsManagerEx::Fetched result = base;
    result.name = r.name;
    result.totalBytes = total;
    if (!connect) {
      result.message = "no worker thread for the transfer";
    } else if (!r.refused.empty()) {
      result.message = r.refused;
    } else if (r.compressed) {
      result.failure = Code::ERROR_DECOMPRESS;
      result.message = "compressed assets are not unpacked";
    } else if (sizes[i] < 0) {
      // The event carries why, as a download's error does.
      const Downloader::Error& error = whyNoSize[i];
      result.curleCode = error.curleCode;
      result.message =
          "the file cannot be downloaded: " + network::shownUrl(r.url) + ": " + mv::shownText(error.message);
    } else if (sizes[i] > r.cap) {
      result.message =
          "the file is too large: " + network::shownUrl(r.url) + ": more than " + std::to_string(r.cap) + " bytes";
    } else {
      result.bytes.resize(static_cast<size_t>(sizes[i]));
      // Both callbacks capture this pass's result by reference, so they are set anew for each
      // request before the download uses them.
      downloader.setSuccessCallback([&](const std::string&, const std::string&, const std::string&) {
        result.ok = true;
      });
      downloader.setErrorCallback([&](const Downloader::Error& error) {
        result.curleCode = error.curleCode;
        result.message = mv::shownText(error.message);
      });
      downloader.downloadToBufferSync(r.url, reinterpret_cast<unsigned char*>(result.bytes.data()),
                                      sizes[i], r.name);
      if (!result.ok) result.bytes.clear();
    }
    if (!post(std::move(result))) return;
  }
  // Version and manifest jobs have a single result, which ends them; an update has one per asset
  // and needs a Done to mark its end.
  if (base.step == AssetsManagerEx::Step::Asset) {
    base.step = AssetsManagerEx::Step::Done;
    post(std::move(base));
  }
}

void AssetsManagerEx::deliver(const Fetched& result) {
  auto found = liveManagers.find(result.manager);
  if (found == liveManagers.end()) return;
  AssetsManagerEx* manager = found->second;
  if (result.job != manager->_job) return;  // abandoned or superseded
  // Its listeners may release the manager.
  KeepAlive alive(manager);
  switch (result.step) {
    case Step::Version: return manager->onVersion(result);
    case Step::Manifest: return manager->onManifest(result);
    case Step::Asset: return manager->onAsset(result);
    case Step::Done: return manager->finishUpdate();
  }
}

void AssetsManagerEx::onVersion(const Fetched& result) {
  // A version file that cannot be had is skipped in favour of the manifest.
  auto* version = new Manifest();
  bool read = result.ok && version->parseVersionString(result.bytes) &&
              !version->getVersion().empty();
  bool same = read && manifestsAgree(*version, *_localManifest);
  version->release();
  if (read) _state = State::VERSION_LOADED;
  if (!same) {
    _state = State::PREDOWNLOAD_MANIFEST;
    // The job is not ended first, as newJob replaces it, and _updateAfterCheck stays set for
    // onManifest.
    return fetchManifest();
  }
  endJob();
  _updateAfterCheck = false;
  _state = State::UP_TO_DATE;
  dispatch(Code::ALREADY_UP_TO_DATE);
}

void AssetsManagerEx::onManifest(const Fetched& result) {
  endJob();
  // Taken and cleared before the early returns, so a failed check cannot leave an update pending.
  bool thenUpdate = std::exchange(_updateAfterCheck, false);
  if (!result.ok) {
    _state = State::UNCHECKED;
    return dispatch(Code::ERROR_DOWNLOAD_MANIFEST, "", result.message, result.curleCode);
  }
  std::string why;
  if (!_remoteManifest->parseJSONString(result.bytes, &why)) {
    _state = State::UNCHECKED;
    return dispatch(Code::ERROR_PARSE_MANIFEST, "",
                    network::shownUrl(_localManifest->getManifestFileUrl()) + ": the manifest is not valid: " + why);
  }
  // The text is kept as received because finishUpdate writes it to storage and parses it as the
  // new local manifest.
  _remoteManifestText = result.bytes;
  _state = State::MANIFEST_LOADED;
  if (manifestsAgree(*_remoteManifest, *_localManifest)) {
    _state = State::UP_TO_DATE;
    return dispatch(Code::ALREADY_UP_TO_DATE);
  }
  _state = State::NEED_UPDATE;
  dispatch(Code::NEW_VERSION_FOUND);
  // A listener may have started the update already.
  if (thenUpdate && _state == State::NEED_UPDATE && !busy()) update();
}

// A failed asset counts as a done file too, so percentByFile reaches 100 while percent can stay
// lower. The job is still open while these events go out, so a listener's call to update or
// checkUpdate has no effect.
void AssetsManagerEx::onAsset(const Fetched& result) {
  _totalBytes = result.totalBytes;
  ++_doneFiles;
  std::string error = result.message;
  bool stored = result.ok && writeFile(result.name, result.bytes, &error);
  if (!stored) {
    _failed.insert(result.name);
    dispatch(result.failure, result.name, error, result.curleCode);
  } else {
    _doneBytes += static_cast<double>(result.bytes.size());
    dispatch(Code::ASSET_UPDATED, result.name);
  }
  dispatch(Code::UPDATE_PROGRESSION, result.name);
}

void AssetsManagerEx::finishUpdate() {
  endJob();
  if (_failed.empty()) {
    std::string error;
    // The manifest is stored last, and only if no asset failed. An update cut short leaves the
    // former one in place, and the next update compares against that.
    if (writeFile(kCachedManifest, _remoteManifestText, &error)) {
      _localManifest->parseJSONString(_remoteManifestText);
      _state = State::UP_TO_DATE;
      return dispatch(Code::UPDATE_FINISHED);
    }
    // _failed is empty here, so downloadFailedAssets does nothing and update is the way to try
    // again.
    _state = State::FAIL_TO_UPDATE;
    return dispatch(Code::UPDATE_FAILED, "", error);
  }
  _state = State::FAIL_TO_UPDATE;
  dispatch(Code::UPDATE_FAILED);
}

bool AssetsManagerEx::writeFile(const std::string& name, const std::string& bytes,
                                std::string* error) {
  if (!Manifest::isSafeAssetName(name)) {
    *error = "the asset name leaves the storage path";
    return false;
  }
  const std::string path = _storagePath + name;
  if (std::string why = FileUtils::getInstance()->whyNoWritablePathFor(path); !why.empty()) {
    *error = "the file cannot be written: " + mv::shownText(path) + ": " + why;
    return false;
  }
  // The one writer: a reader never sees half a file, and nothing under the
  // name is opened or written through.
  const mv::FileWriteResult written = mv::writeWholeFile(path, bytes, {.folderMode = 0777});
  if (!written.ok()) *error = "the file cannot be written: " + mv::shownText(path) + ": " + written.reason();
  return written.ok();
}

// Closes the gate, then settles the managers. Results already queued still arrive but find _job at
// 0 and are dropped. The closed gate lives on while workers hold it, and openGate makes another
// for later jobs.
void AssetsManagerEx::abandonTransfers() {
  if (currentGate) {
    std::lock_guard<std::mutex> lock(currentGate->mutex);
    currentGate->open = false;
  }
  currentGate.reset();
  for (auto& [id, manager] : liveManagers) {
    if (!manager->busy()) continue;
    if (manager->_transfer) manager->_transfer->cancelled = true;
    manager->endJob();
    manager->_updateAfterCheck = false;
    // After an interrupted update, update can start again from the remote manifest already held,
    // whereas an interrupted check has to begin anew.
    manager->_state = manager->_state == State::UPDATING ? State::FAIL_TO_UPDATE : State::UNCHECKED;
  }
}

}  // namespace extension
}  // namespace cocos2d
