// A node drawn as a grid of tiles from one texture atlas.
#pragma once

#include <sys/types.h>

#include <string>

#include "Autoreleased.h"
#include "Color.h"
#include "Node.h"

namespace cocos2d {

class Texture2D;
class TextureAtlas;

// Tiles of itemWidth x itemHeight are cut from the texture row by row. An
// item size that is not positive, or a texture smaller than one item, gives
// no rows and no columns: such a node keeps no quads. Nothing is drawn; the
// atlas only counts its quads.
class AtlasNode : public Node {
 public:
  // Quads index 16-bit vertices, four to a quad: no atlas holds more.
  static constexpr ssize_t kMaxQuads = 16384;

  static AtlasNode* create() { return makeAutoreleased<AtlasNode>(); }
  // Null when the tile file does not load.
  static AtlasNode* create(const std::string& tile, int tileWidth, int tileHeight, int itemsToRender);

  AtlasNode() = default;
  ~AtlasNode() override;
  AtlasNode(const AtlasNode&) = delete;
  AtlasNode& operator=(const AtlasNode&) = delete;

  // The tile file through the director's texture cache; false when it does
  // not load.
  bool initWithTileFile(const std::string& tile, int tileWidth, int tileHeight, int itemsToRender);
  // False for a null texture. itemsToRender is the atlas's capacity and the
  // quads to draw, kept within [0, kMaxQuads]; no quads without rows.
  bool initWithTexture(Texture2D* texture, int tileWidth, int tileHeight, int itemsToRender);

  // Subclasses lay their quads out here; a plain atlas node has none.
  virtual void updateAtlasValues() {}

  ssize_t getQuadsToDraw() const { return _quadsToDraw; }
  // Kept within [0, kMaxQuads].
  void setQuadsToDraw(ssize_t quadsToDraw);

  virtual Texture2D* getTexture() const;
  // A null texture is refused (the atlas keeps its own).
  virtual void setTexture(Texture2D* texture);
  virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
  virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

  TextureAtlas* getTextureAtlas() const { return _textureAtlas; }
  void setTextureAtlas(TextureAtlas* textureAtlas);

  int getItemWidth() const { return _itemWidth; }
  int getItemHeight() const { return _itemHeight; }
  int getItemsPerRow() const { return _itemsPerRow; }
  int getItemsPerColumn() const { return _itemsPerColumn; }

 protected:
  // Rows and columns from the texture's size and the item size.
  void calculateMaxItems();
  // Makes the atlas hold n quads (kept within its capacity and kMaxQuads).
  void setQuadCount(ssize_t n);

  TextureAtlas* _textureAtlas = nullptr;  // retained
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  int _itemWidth = 0;
  int _itemHeight = 0;
  int _itemsPerRow = 0;
  int _itemsPerColumn = 0;
  ssize_t _quadsToDraw = 0;
};

}  // namespace cocos2d
