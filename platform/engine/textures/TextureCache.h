// Textures by key: a file's resolved full path, or the key an image was
// added under. The director owns the engine's cache; scripts may make more.
//
// addImageAsync decodes on a loader thread of the cache's own, started on
// demand and ended when its queue is empty, and completes on the main
// thread through the director's scheduler, on a later frame. The cache
// joins its loader before it goes, so no loader outlives it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Ref.h"

namespace cocos2d {

class Image;
class Texture2D;

class TextureCache : public Ref {
 public:
  TextureCache();
  ~TextureCache() override;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  virtual std::string getDescription() const;

  // The cached texture of the path (tried as given, then resolved), or a new
  // one decoded from the file; null when it does not load.
  Texture2D* addImage(const std::string& filepath);
  // The texture under key as given, or a new one made from the image; null
  // for a null or empty image or an empty key.
  Texture2D* addImage(Image* image, const std::string& key);

  // Completes with the cached texture, the loaded one, or null when the
  // file does not load; an empty callback loads without telling anyone.
  virtual void addImageAsync(const std::string& filepath, const std::function<void(Texture2D*)>& callback);
  // The loads go on; their callbacks are dropped without being called.
  virtual void unbindImageAsync(const std::string& filename);
  virtual void unbindAllImageAsync();
  // Lets the loader finish what it was given, then joins it. Completions
  // still arrive on later frames.
  void waitForQuit();

  Texture2D* getTextureForKey(const std::string& key) const;
  // Decodes the file again into its cached texture (adding it when absent).
  bool reloadTexture(const std::string& fileName);

  void removeAllTextures();
  // Textures only the cache refers to.
  void removeUnusedTextures();
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& key);

  // One line per texture and a total.
  std::string getCachedTextureInfo() const;

  // Every live cache drops its callbacks (the script host ends a runtime).
  static void unbindAllImageAsyncEverywhere();
  // The file through the director's cache; null for an empty name, no
  // cache, or a file that does not load.
  static Texture2D* addImageToDirectorCache(const std::string& filepath);

 private:
  struct Load;
  class Loader;

  std::string keyFor(const std::string& key) const;
  void unbindWhere(const std::function<bool(const Load&)>& matches);
  void deliver();
  void postDelivery();

  std::map<std::string, Texture2D*> _textures;  // retained; ordered for a stable dump
  std::shared_ptr<Loader> _loader;
};

}  // namespace cocos2d
