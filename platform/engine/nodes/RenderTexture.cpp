/*
 * Keeps a texture, the sprite that shows it and one clear colour, and turns that colour into
 * images and PNG files. initWithWidthAndHeight makes the texture and sprite; until it succeeds,
 * newImage returns null and saving fails. The clear calls meet in the four-argument
 * beginWithClear, which stores the colour that newImage later fills its pixels with. saveToFile
 * checks the name, then works through saveOrSayWhyNot and newImage, with the reason for a failure
 * passed back as text and an empty string meaning success.
 */
#include "nodes/RenderTexture.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Director.h"
#include "FileUtils.h"
#include "Image.h"
#include "Scheduler.h"
#include "nodes/Sprite.h"

namespace cocos2d {

namespace {

// Every image newImage handed out. The caller owns each, and a script that
// gets one has no way to release it: the list keeps them reachable for the
// process's leak check. Never read.
std::vector<Image*>& handedOut() {
  // The vector is never deleted, so no destructor runs at exit and its entries stay reachable
  // through the static pointer.
  static std::vector<Image*>* images = new std::vector<Image*>();
  return *images;
}

}  // namespace

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format,
                                     unsigned int depthStencilFormat) {
  return makeAutoreleasedWith<RenderTexture>([&](RenderTexture* t) { return t->initWithWidthAndHeight(w, h, format, depthStencilFormat); });
}
RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format) {
  return makeAutoreleasedWith<RenderTexture>([&](RenderTexture* t) { return t->initWithWidthAndHeight(w, h, format); });
}
RenderTexture* RenderTexture::create(int w, int h) {
  return makeAutoreleasedWith<RenderTexture>([&](RenderTexture* t) { return t->initWithWidthAndHeight(w, h, Texture2D::PixelFormat::RGBA8888); });
}

RenderTexture::~RenderTexture() {
  if (_texture) _texture->release();
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format) {
  return initWithWidthAndHeight(w, h, format, 0);
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format,
                                           unsigned int depthStencilFormat) {
  // The size is checked before anything is made; no pixels are kept.
  if (!Texture2D::sizeAllowed(w, h)) return false;
  auto* texture = new (std::nothrow) Texture2D();
  if (!texture) return false;
  if (format == Texture2D::PixelFormat::AUTO) format = Texture2D::PixelFormat::RGBA8888;
  Sprite* sprite = nullptr;
  // The sprite is made only once the texture has initialised, since || stops at the first failure;
  // either failure drops the one reference held here.
  if (!texture->initWithData(nullptr, 0, format, w, h, Size(static_cast<float>(w), static_cast<float>(h))) ||
      !(sprite = Sprite::createWithTexture(texture))) {
    texture->release();
    return false;
  }
  // Drawn upside down, as GL reads it back.
  sprite->setFlippedY(true);
  // Replaces the choice Sprite::updateBlendFunc made when the texture was set, so it has to follow
  // createWithTexture.
  sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
  // The old texture goes only now that both new objects exist, so a failed second init leaves the
  // node as it was. The reference from new becomes the node's own, hence no retain.
  if (_texture) _texture->release();
  _texture = texture;
  setSprite(sprite);
  _depthStencilFormat = depthStencilFormat;
  return true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  _clearColor = Color4F(r, g, b, a);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue) {
  beginWithClear(r, g, b, a);
  // Lands in _writtenDepth; the _clearDepth setting is left alone.
  clearDepth(depthValue);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue) {
  beginWithClear(r, g, b, a, depthValue);
  clearStencil(stencilValue);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

Image* RenderTexture::newImage(bool) {
  if (!_texture) return nullptr;
  const int w = _texture->getPixelsWide(), h = _texture->getPixelsHigh();
  const unsigned char rgba[4] = {detail::channelToByte(_clearColor.r), detail::channelToByte(_clearColor.g),
                                 detail::channelToByte(_clearColor.b), detail::channelToByte(_clearColor.a)};
  std::vector<unsigned char> pixels;
  Image* image = nullptr;
  try {
    // Widened before multiplying: 32768 by 16384 pixels at 4 bytes each is 2147483648, one more
    // than a 32-bit int holds. A 2 by 3 texture gives 24 bytes.
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
      for (int k = 0; k < 4; ++k) pixels[i + k] = rgba[k];
    }
    // Room is made while a throw can still be caught and no image exists; the push_back below then
    // has no need to allocate, so it cannot throw and lose the image.
    handedOut().reserve(handedOut().size() + 1);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  image = new (std::nothrow) Image();
  if (!image) return nullptr;
  if (!image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false)) {
    image->release();
    return nullptr;
  }
  handedOut().push_back(image);
  return image;
}

void RenderTexture::setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport) {
  _rtBegin = rtBegin;
  _fullRect = fullRect;
  _fullViewport = fullViewport;
}

void RenderTexture::setSprite(Sprite* sprite) { _sprite.set(sprite, "RenderTexture::setSprite"); }

namespace {

// Why a name does not stay under the writable path, or "".
std::string leavesWritablePath(const std::string& name) {
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) {
    return "the name is absolute; saves go under the writable path";
  }
  size_t start = 0;
  while (start <= name.size()) {
    // Takes the parts between slashes of either kind and refuses one that is exactly two dots: in
    // "a/../b" the second part runs from 2 to 4 and fails, while "..a/b" passes. A trailing slash
    // only adds an empty part, which is let through.
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (end - start == 2 && name.compare(start, 2, "..") == 0) {
      return "the name climbs out of the writable path with \"..\"";
    }
    start = end + 1;
  }
  return "";
}

}  // namespace

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, const SaveCallback& callback) {
  // The name says the format: a JPEG name is refused as JPEG.
  return saveToFile(fileName, Image::Format::PNG, isRGBA, callback);
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA,
                               const SaveCallback& callback) {
  // The line names the file the save would write, or the name as given
  // when it would leave the writable path.
  std::string path = fileName;
  std::string why = leavesWritablePath(fileName);
  if (why.empty()) {
    path = FileUtils::getInstance()->getWritablePath() + fileName;
    why = Image::refusedSave(fileName, format);
  }
  if (why.empty()) why = saveOrSayWhyNot(path, isRGBA);
  if (!why.empty()) return Image::reportFailedSave("RenderTexture::saveToFile", path, why);
  if (callback) {
    // Kept until the call, or until the queue is dropped without it.
    retain();
    // The deleter gives back the retain above. Copies of the lambda share this pointer, so there
    // is a single release however often the lambda is copied.
    std::shared_ptr<RenderTexture> keep(this, [](RenderTexture* t) { t->release(); });
    Director::getInstance()->getScheduler()->performFunctionInCocosThread(
        [keep, callback, path] { callback(keep.get(), path); });
  }
  return true;
}

std::string RenderTexture::saveOrSayWhyNot(const std::string& path, bool isRGBA) {
  if (!_texture) return "it holds no texture: it was never given a size";
  Image* image = newImage(true);
  if (!image) return "out of memory";
  std::string why = image->saveOrSayWhyNot(path, !isRGBA);
  image->release();
  return why;
}

}  // namespace cocos2d

