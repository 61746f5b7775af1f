// jsb.loadRemoteImg(url, callback): a texture under the URL from the
// director's texture cache, or downloaded on a worker thread of its own and
// decoded on the main thread, handed to the callback.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Director.h"
#include "Image.h"
#include "Log.h"
#include "Scheduler.h"
#include "convert/conversions.h"
#include "extension/Downloader.h"
#include "extension/extension_manual.h"
#include "host/held.h"
#include "host/hooks.h"
#include "kit/call_script.h"
#include "kit/hand_native.h"
#include "kit/traits.h"
#include "network/ClientSettings.h"
#include "network/Workers.h"
#include "shown.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace form = jsb::form;

namespace {

// A remote image's function: whether it loaded, and then its texture.
using ImageLoaded = form::Callback<
    form::Named<void(bool, form::Optional<cocos2d::Texture2D*>), "succeeded", "texture">>;

// Where workers hand their outcome over: open while the runtime that started
// them runs. A worker finishing after it closed hands nothing over, so no
// worker touches a scheduler once the runtime (or the program) has ended.
// Each worker posts to the director's scheduler of its start, which the gate
// keeps until then: a script may give the director another one meanwhile.
struct Gate {
  std::mutex mutex;
  bool open = true;
  std::vector<cocos2d::Scheduler*> kept;  // main thread only

  void keep(cocos2d::Scheduler* scheduler) {
    for (cocos2d::Scheduler* s : kept) {
      if (s == scheduler) return;
    }
    scheduler->retain();
    kept.push_back(scheduler);
  }
};

// What a worker shares with the main thread: plain data only.
struct Transfer {
  std::string url;
  std::vector<unsigned char> bytes;
  bool ok = false;
};

// __JSDownloaderDelegator: the script values of one load, main thread only.
struct Delegator {
  jsb::HeldValue callback;
  jsb::HeldObject thisObject;
};

std::unordered_map<uint64_t, std::unique_ptr<Delegator>> outstanding;
uint64_t nextId = 1;
std::shared_ptr<Gate> currentGate;

std::shared_ptr<Gate> gate() {
  if (!currentGate) currentGate = std::make_shared<Gate>();
  return currentGate;
}

// A runtime's end drops every outstanding load's roots; their hand-overs
// find nothing and call nothing.
void endLoads(JSContext*) {
  outstanding.clear();
  if (currentGate) {
    std::lock_guard<std::mutex> lock(currentGate->mutex);
    currentGate->open = false;
    for (cocos2d::Scheduler* s : currentGate->kept) s->release();
    currentGate->kept.clear();
  }
  currentGate.reset();
}
const jsb::OnShutdown endLoadsAtShutdown(endLoads);

// The callback's call with the global as this; a null callback is not
// called. No script frame locates a failure of a callback that is no
// function, so its report names the loader ("jsb.loadRemoteImg: TypeError:
// 5 is not a function"); such a call fails before its arguments matter, and
// none are made for it.
template <class... A>
void callBack(const jsb::HeldValue& callback, const A&... args) {
  constexpr jsb::Where kLoader = jsb::aCallbackOf("jsb.loadRemoteImg");
  JS::Value fn = callback.get();
  if (fn.isNull()) return;
  jsb::ScriptScope scope;
  if (!scope) return;
  if (!fn.isObject() || !JS::IsCallable(&fn.toObject())) jsb::callFunction(kLoader, scope.global(), callback);
  else jsb::callFunction(kLoader, scope.global(), callback, args...);
}

// The success or error step, on the main thread.
void finish(uint64_t id, const Transfer& transfer) {
  auto found = outstanding.find(id);
  if (found == outstanding.end()) return;  // its runtime has ended
  std::unique_ptr<Delegator> loader = std::move(found->second);
  outstanding.erase(found);
  if (!jsb::runningContext()) return;
  const jsb::HeldValue& callback = loader->callback;
  cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
  cocos2d::Texture2D* texture = cache ? cache->getTextureForKey(transfer.url) : nullptr;
  if (!texture && transfer.ok && cache) {
    auto* image = new (std::nothrow) cocos2d::Image();
    if (image && image->initWithImageData(transfer.bytes.data(),
                                          static_cast<ssize_t>(transfer.bytes.size()))) {
      texture = cache->addImage(image, transfer.url);
    }
    if (image) image->release();
    if (!texture) {
      cocos2d::logLine("jsb.loadRemoteImg: cannot load " + cocos2d::network::visibleUrl(transfer.url) +
                       ": the bytes are not an image");
      callBack(callback, false, static_cast<cocos2d::Texture2D*>(nullptr));
      return;
    }
  }
  if (!texture) {
    callBack(callback, false);
    return;
  }
  callBack(callback, true, texture);
}

void threadMain(std::shared_ptr<Gate> gate, cocos2d::Scheduler* scheduler, uint64_t id,
                std::shared_ptr<Transfer> transfer) {
  auto downloader = std::make_shared<cocos2d::extension::Downloader>();
  downloader->setConnectionTimeout(8);
  downloader->setSuccessCallback([&](const std::string&, const std::string&, const std::string&) {
    transfer->ok = true;
  });
  cocos2d::extension::Downloader::Error error;
  downloader->setErrorCallback([&](const cocos2d::extension::Downloader::Error& e) { error = e; });
  long size = downloader->getContentSize(transfer->url, &error);
  if (size >= 0) {
    transfer->bytes.resize(static_cast<size_t>(size));
    downloader->downloadToBufferSync(transfer->url, transfer->bytes.data(), size, "");
  }
  if (!transfer->ok) {
    // The callback hears only false: the log says why. A load the game's
    // end cut short says nothing.
    transfer->bytes.clear();
    if (!cocos2d::network::workersStopping()) {
      cocos2d::logLine("jsb.loadRemoteImg: cannot load " + cocos2d::network::visibleUrl(transfer->url) + ": " +
                       error.message);
    }
  }
  std::lock_guard<std::mutex> lock(gate->mutex);
  if (!gate->open) return;
  std::shared_ptr<const Transfer> done = transfer;
  scheduler->performFunctionInCocosThread([id, done] { finish(id, *done); });
}

}  // namespace

bool js_load_remote_image(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_load_remote_image");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  JS::RootedObject self(cx);
  if (!jsb::thisObject(cx, args, &self)) return false;
  if (argc != 2) return jsb::reportArgCount(cx, site);
  // The URL is converted first: a load is started only for a URL.
  std::string url;
  if (!jsval_to_string(cx, args[0], &url)) return jsb::reportBadArguments(cx, site);

  auto loader = std::make_unique<Delegator>();
  loader->callback.root(args[1], "jsb.loadRemoteImg callback");
  loader->thisObject.root(self, "jsb.loadRemoteImg this");
  uint64_t id = nextId++;
  auto transfer = std::make_shared<Transfer>();
  transfer->url = url;
  outstanding.emplace(id, std::move(loader));

  cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
  if (cache && cache->getTextureForKey(url)) {
    // Cached: answered on the next frame, without a transfer.
    std::shared_ptr<const Transfer> done = transfer;
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread(
        [id, done] { finish(id, *done); });
    return jsb::returnUndefined(args);
  }
  std::shared_ptr<Gate> handOver = gate();
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  handOver->keep(scheduler);
  if (!cocos2d::network::startWorker([=] { threadMain(handOver, scheduler, id, transfer); })) {
    outstanding.erase(id);
    return jsb::reportNamedLogged(cx, site, "cannot start a loader thread");
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_load_remote_image,
          form::Named<void(const std::string&, ImageLoaded), "url", "callback">);
