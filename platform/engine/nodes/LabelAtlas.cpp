/*
 * Shows a text as one row of fixed-size items cut from a grid texture. The property-list init
 * reads the map and forwards to the image-file init; the image-file and texture inits set up the
 * atlas base, then the start character, then the text. That order matters because setString relies
 * on the item size and atlas that the base set up. setString ends by refreshing the quad count
 * through updateAtlasValues and setting the content size.
 */
#include <algorithm>

#include "Log.h"
#include "nodes/Label.h"
#include "textures/TextureAtlas.h"

namespace cocos2d {

namespace {

// Counts bytes, not code points, so a two-byte UTF-8 character takes two quads. The minimum is
// taken in size_t before the cast, so a huge text cannot overflow int.
int capacityFor(const std::string& text) {
  return static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(AtlasNode::kMaxQuads)));
}

}  // namespace

LabelAtlas* LabelAtlas::create(const std::string& string, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
  return makeAutoreleasedWith<LabelAtlas>([&](LabelAtlas* l) {
    return l->initWithString(string, charMapFile, itemWidth, itemHeight, startCharMap);
  });
}

LabelAtlas* LabelAtlas::create(const std::string& string, const std::string& fntFile) {
  return makeAutoreleasedWith<LabelAtlas>([&](LabelAtlas* l) { return l->initWithString(string, fntFile); });
}

LabelAtlas* LabelAtlas::create(const std::string& string, Texture2D* texture, int itemWidth, int itemHeight,
                               int startCharMap) {
  return makeAutoreleasedWith<LabelAtlas>(
      [&](LabelAtlas* l) { return l->initWithString(string, texture, itemWidth, itemHeight, startCharMap); });
}

bool LabelAtlas::initWithString(const std::string& string, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
  // A failed base init returns before the start character and text are touched.
  if (!initWithTileFile(charMapFile, itemWidth, itemHeight, capacityFor(string))) return false;
  _mapStartChar = startCharMap;
  setString(string);
  return true;
}

bool LabelAtlas::initWithString(const std::string& string, Texture2D* texture, int itemWidth, int itemHeight,
                                int startCharMap) {
  if (!initWithTexture(texture, itemWidth, itemHeight, capacityFor(string))) return false;
  _mapStartChar = startCharMap;
  setString(string);
  return true;
}

bool LabelAtlas::initWithString(const std::string& string, const std::string& fntFile) {
  CharMapConfig config;
  return readCharMapConfig(fntFile, &config) &&
         initWithString(string, config.textureFile, config.itemWidth, config.itemHeight, config.firstChar);
}

void LabelAtlas::setString(const std::string& label) {
  _string = label;
  const ssize_t len = capacityFor(label);
  if (len < static_cast<ssize_t>(label.size())) log("LabelAtlas: only the first %zd characters are shown", len);
  // Capacity only grows here; a shorter text keeps the larger atlas and just lowers the quad
  // count.
  if (_textureAtlas && len > _textureAtlas->getCapacity()) _textureAtlas->resizeCapacity(len);
  updateAtlasValues();
  // Five bytes with items 12 wide give a width of 60. Negative item sizes count as 0.
  setContentSize(Size(static_cast<float>(len) * static_cast<float>(std::max(_itemWidth, 0)),
                      static_cast<float>(std::max(_itemHeight, 0))));
}

void LabelAtlas::updateAtlasValues() {
  // Without a whole item in the texture there is nothing to cut quads from.
  const ssize_t quads = _itemsPerRow > 0 && _itemsPerColumn > 0 ? capacityFor(_string) : 0;
  setQuadCount(quads);
  _quadsToDraw = quads;
}

}  // namespace cocos2d
