#include "textures/TextureCache.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "Director.h"
#include "FileUtils.h"
#include "Image.h"
#include "KeepAlive.h"
#include "Scheduler.h"
#include "regular_file.h"
#include "textures/Texture2D.h"

namespace cocos2d {

namespace {

// Main thread only. Never freed: a cache may go after the process's statics.
std::vector<TextureCache*>& liveCaches() {
  static auto* caches = new std::vector<TextureCache*>();
  return *caches;
}

// A cache still alive when the process ends lets its loader finish first,
// so no loader runs into the process's teardown.
struct JoinLoadersAtExit {
  ~JoinLoadersAtExit() {
    for (TextureCache* cache : liveCaches()) cache->waitForQuit();
  }
} joinLoadersAtExit;

}  // namespace

// One asynchronous load. The image is made and released on the main thread;
// the loader only decodes into it. The callback is touched on the main
// thread only.
struct TextureCache::Load {
  std::string requested;  // the path as the caller gave it
  std::string fullPath;   // resolved on the main thread; empty when missing
  Image* image = nullptr;
  // Why the file was not read, told on the main thread at delivery.
  mv::FileReadResult read{mv::FileRead::Read};
  bool decoded = false;
  std::function<void(Texture2D*)> callback;

  ~Load() {
    if (image) image->release();
  }
};

// The loader's queues and thread. Loads move queued -> running -> done
// under the lock; only the main thread makes or destroys them.
class TextureCache::Loader {
 public:
  std::mutex lock;
  std::condition_variable idle;
  std::deque<std::unique_ptr<Load>> queued;
  std::unique_ptr<Load> running;
  std::deque<std::unique_ptr<Load>> done;
  bool active = false;  // the thread is looping
  std::thread thread;
  Scheduler* scheduler = nullptr;  // retained
  std::weak_ptr<Loader> self;      // what the posted deliveries hold
  TextureCache* owner = nullptr;   // main thread only

  ~Loader() {
    if (scheduler) scheduler->release();
  }

  // Delivery on the main thread at the scheduler's next tick; a delivery
  // that finds the cache gone, or nothing done, does nothing.
  void post() {
    scheduler->performFunctionInCocosThread([weak = self] {
      if (auto loader = weak.lock(); loader && loader->owner) loader->owner->deliver();
    });
  }

  void loop() {
    for (;;) {
      Load* load = nullptr;
      {
        std::lock_guard<std::mutex> guard(lock);
        if (queued.empty()) {
          active = false;
          idle.notify_all();
          return;
        }
        running = std::move(queued.front());
        queued.pop_front();
        load = running.get();
      }
      // Plain calls: FileUtils belongs to the main thread. A FIFO or a
      // device is refused unread, so the loader (and the process's end,
      // which waits for it) never waits on one.
      std::vector<unsigned char> bytes;
      mv::FileReadResult read = mv::readRegularFile(load->fullPath, &bytes);
      bool decoded =
          read.ok() && load->image->initWithImageData(bytes.data(), static_cast<ssize_t>(bytes.size()));
      {
        std::lock_guard<std::mutex> guard(lock);
        load->read = read;
        load->decoded = decoded;
        done.push_back(std::move(running));
      }
      post();
    }
  }

  // Waits for the thread to end its loop and joins it.
  void join() {
    {
      std::unique_lock<std::mutex> guard(lock);
      idle.wait(guard, [this] { return !active; });
    }
    if (thread.joinable()) thread.join();
  }
};

TextureCache::TextureCache() { liveCaches().push_back(this); }

TextureCache::~TextureCache() {
  auto& caches = liveCaches();
  caches.erase(std::remove(caches.begin(), caches.end(), this), caches.end());
  if (_loader) {
    // Loads not started are dropped uncalled; the one running finishes first.
    _loader->owner = nullptr;
    std::deque<std::unique_ptr<Load>> dropped;
    {
      std::lock_guard<std::mutex> guard(_loader->lock);
      dropped.swap(_loader->queued);
    }
    _loader->join();
    _loader->done.clear();
  }
  for (auto& entry : _textures) entry.second->release();
}

std::string TextureCache::getDescription() const {
  char text[64];
  std::snprintf(text, sizeof(text), "<TextureCache | Number of textures = %d>", static_cast<int>(_textures.size()));
  return text;
}

std::string TextureCache::keyFor(const std::string& key) const {
  if (_textures.count(key)) return key;
  std::string full = FileUtils::getInstance()->fullPathForFilename(key);
  return _textures.count(full) ? full : std::string();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  if (key.empty()) return nullptr;
  std::string found = keyFor(key);
  return found.empty() ? nullptr : _textures.at(found);
}

namespace {

// A texture decoded from the named file, and the file's full path; null when
// it does not load (the image says why).
Texture2D* textureFromFile(const std::string& name, std::string* fullPath) {
  Image* image = new (std::nothrow) Image();
  if (!image) return nullptr;
  Texture2D* texture = nullptr;
  if (image->initWithImageFile(name)) {
    *fullPath = image->getFilePath();
    texture = new (std::nothrow) Texture2D();
    if (texture && !texture->initWithImage(image)) {
      texture->release();
      texture = nullptr;
    }
  }
  image->release();
  return texture;
}

}  // namespace

Texture2D* TextureCache::addImage(const std::string& filepath) {
  if (Texture2D* cached = getTextureForKey(filepath)) return cached;
  std::string fullPath;
  Texture2D* texture = textureFromFile(filepath, &fullPath);
  if (texture) _textures[fullPath] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (!image || key.empty()) return nullptr;
  auto found = _textures.find(key);
  if (found != _textures.end()) return found->second;
  Texture2D* texture = new (std::nothrow) Texture2D();
  if (!texture) return nullptr;
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  _textures[key] = texture;
  return texture;
}

void TextureCache::addImageAsync(const std::string& filepath,
                                 const std::function<void(Texture2D*)>& callback) {
  std::unique_ptr<Load> load(new (std::nothrow) Load());
  if (!load) return;
  load->requested = filepath;
  load->callback = callback;
  if (!_loader) {
    _loader = std::make_shared<Loader>();
    _loader->self = _loader;
    _loader->owner = this;
    _loader->scheduler = Director::getInstance()->getScheduler();
    _loader->scheduler->retain();
  }
  Loader& loader = *_loader;
  const bool known = getTextureForKey(filepath) != nullptr;
  if (!known) load->fullPath = FileUtils::getInstance()->fullPathForFilename(filepath);
  if (!known && load->fullPath.empty()) load->read = {mv::FileRead::Missing, ENOENT};
  if (!known && !load->fullPath.empty()) load->image = new (std::nothrow) Image();
  if (!load->image) {
    // Cached, missing or out of memory: nothing to decode.
    std::lock_guard<std::mutex> guard(loader.lock);
    loader.done.push_back(std::move(load));
  } else {
    bool start = false;
    {
      std::lock_guard<std::mutex> guard(loader.lock);
      loader.queued.push_back(std::move(load));
      start = !loader.active;
      loader.active = true;
    }
    if (!start) return;  // the running loader takes it and posts its delivery
    if (loader.thread.joinable()) loader.thread.join();  // its loop has ended
    try {
      loader.thread = std::thread([&loader] { loader.loop(); });
      return;
    } catch (const std::system_error&) {
      // No thread to be had: the queued loads complete with nothing.
      std::lock_guard<std::mutex> guard(loader.lock);
      loader.active = false;
      for (auto& queued : loader.queued) {
        queued->read = {mv::FileRead::Failed, EAGAIN};
        loader.done.push_back(std::move(queued));
      }
      loader.queued.clear();
    }
  }
  loader.post();
}

void TextureCache::deliver() {
  // A callback may release the cache or add loads: both are safe from here.
  KeepAlive alive(this);
  std::deque<std::unique_ptr<Load>> ready;
  {
    std::lock_guard<std::mutex> guard(_loader->lock);
    ready.swap(_loader->done);
  }
  for (auto& load : ready) {
    Texture2D* texture = getTextureForKey(load->requested);
    if (!texture && !load->fullPath.empty() && _textures.count(load->fullPath)) {
      texture = _textures[load->fullPath];
    }
    if (!texture && load->decoded) {
      texture = new (std::nothrow) Texture2D();
      if (texture && texture->initWithImage(load->image)) {
        _textures[load->fullPath] = texture;
      } else if (texture) {
        texture->release();
        texture = nullptr;
      }
    }
    if (!texture && !load->read.ok()) {
      FileUtils::getInstance()->logUnreadFile(Image::kLoader, load->requested, load->read);
    } else if (!texture && load->image && !load->decoded) {
      Image::logUndecoded(load->requested);
    }
    if (load->image) {
      load->image->release();
      load->image = nullptr;
    }
    if (!load->callback) continue;
    auto callback = std::move(load->callback);
    // The callback may remove the texture from the cache while it runs.
    KeepAlive held(texture);
    callback(texture);
  }
}

void TextureCache::unbindWhere(const std::function<bool(const Load&)>& matches) {
  if (!_loader) return;
  // Dropped after the lock: a callback's destruction may run anything.
  std::vector<std::function<void(Texture2D*)>> dropped;
  {
    std::lock_guard<std::mutex> guard(_loader->lock);
    auto unbind = [&](Load* load) {
      if (!load || !load->callback || !matches(*load)) return;
      dropped.push_back(std::move(load->callback));
      load->callback = nullptr;
    };
    for (auto& load : _loader->queued) unbind(load.get());
    unbind(_loader->running.get());
    for (auto& load : _loader->done) unbind(load.get());
  }
}

void TextureCache::unbindImageAsync(const std::string& filename) {
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
  unbindWhere([&](const Load& load) {
    return load.requested == filename || (!fullPath.empty() && load.fullPath == fullPath);
  });
}

void TextureCache::unbindAllImageAsync() {
  unbindWhere([](const Load&) { return true; });
}

void TextureCache::unbindAllImageAsyncEverywhere() {
  // A copy: dropping a callback may release a cache.
  std::vector<TextureCache*> caches = liveCaches();
  KeepAlive alive(caches);
  for (TextureCache* cache : caches) cache->unbindAllImageAsync();
}

Texture2D* TextureCache::addImageToDirectorCache(const std::string& filepath) {
  Director* director = Director::getInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  return cache && !filepath.empty() ? cache->addImage(filepath) : nullptr;
}

void TextureCache::waitForQuit() {
  if (_loader) _loader->join();
}

bool TextureCache::reloadTexture(const std::string& fileName) {
  Texture2D* texture = getTextureForKey(fileName);
  if (!texture) return addImage(fileName) != nullptr;
  Image* image = new (std::nothrow) Image();
  if (!image) return false;
  bool ok = image->initWithImageFile(fileName) && texture->initWithImage(image);
  image->release();
  return ok;
}

void TextureCache::removeAllTextures() {
  std::map<std::string, Texture2D*> textures;
  textures.swap(_textures);
  for (auto& entry : textures) entry.second->release();
}

void TextureCache::removeUnusedTextures() {
  std::vector<Texture2D*> unused;
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (it->second->getReferenceCount() == 1) {
      unused.push_back(it->second);
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
  for (Texture2D* texture : unused) texture->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
  if (!texture) return;
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (it->second == texture) {
      it = _textures.erase(it);
      texture->release();
    } else {
      ++it;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  std::string found = key.empty() ? std::string() : keyFor(key);
  if (found.empty()) return;
  Texture2D* texture = _textures.at(found);
  _textures.erase(found);
  texture->release();
}

std::string TextureCache::getCachedTextureInfo() const {
  std::string info;
  unsigned long long totalBytes = 0;
  char line[256];
  for (const auto& [key, texture] : _textures) {
    const unsigned long long bytes = static_cast<unsigned long long>(texture->getPixelsWide()) *
                                     static_cast<unsigned long long>(texture->getPixelsHigh()) *
                                     texture->getBitsPerPixelForFormat() / 8;
    totalBytes += bytes;
    std::snprintf(line, sizeof(line), "\" rc=%u id=%u %d x %d @ %u bpp => %llu KB\n",
                  texture->getReferenceCount(), texture->getName(), texture->getPixelsWide(),
                  texture->getPixelsHigh(), texture->getBitsPerPixelForFormat(), bytes / 1024);
    info += "\"" + key + line;
  }
  std::snprintf(line, sizeof(line), "TextureCache dumpDebugInfo: %d textures, for %llu KB (%.2f MB)\n",
                static_cast<int>(_textures.size()), totalBytes / 1024,
                static_cast<double>(totalBytes) / (1024.0 * 1024.0));
  return info + line;
}

}  // namespace cocos2d
