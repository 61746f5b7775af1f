// A texture with the quads drawn from it. Nothing is drawn here: the atlas
// keeps its texture, its capacity and how many quads it holds, and never
// allocates anything by capacity.
#pragma once

#include <sys/types.h>

#include "Ref.h"

namespace cocos2d {

class Texture2D;

class TextureAtlas : public Ref {
 public:
  // Null when memory runs out.
  static TextureAtlas* create(Texture2D* texture, ssize_t capacity);

  TextureAtlas() = default;
  ~TextureAtlas() override;
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // A negative capacity is 0.
  bool initWithTexture(Texture2D* texture, ssize_t capacity);

  Texture2D* getTexture() const { return _texture; }
  void setTexture(Texture2D* texture);
  ssize_t getCapacity() const { return _capacity; }
  ssize_t getTotalQuads() const { return _totalQuads; }

  // Never below the quads held; false when asked to shrink past them.
  bool resizeCapacity(ssize_t capacity);
  // Each false (nothing changes) for an index outside [0, total] (insert) or
  // [0, total) (remove), or a full atlas.
  bool insertQuad(ssize_t index);
  bool removeQuadAtIndex(ssize_t index);
  void removeAllQuads() { _totalQuads = 0; }

 private:
  Texture2D* _texture = nullptr;  // retained
  ssize_t _capacity = 0;
  ssize_t _totalQuads = 0;
};

}  // namespace cocos2d
