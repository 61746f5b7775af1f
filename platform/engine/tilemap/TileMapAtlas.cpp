// A tile map atlas: a TGA colour map over an atlas node.
#include <algorithm>
#include <cmath>

#include "FileUtils.h"
#include "Log.h"
#include "shown.h"
#include "tilemap/TMX.h"

namespace cocos2d {

TileMapAtlas* TileMapAtlas::create(const std::string& tile, const std::string& mapFile, int tileWidth,
                                   int tileHeight) {
  return makeAutoreleasedWith<TileMapAtlas>(
      [&](TileMapAtlas* a) { return a->initWithTileFile(tile, mapFile, tileWidth, tileHeight); });
}

TileMapAtlas::~TileMapAtlas() { tgaDestroy(_TGAInfo); }

// The map is read and counted before the atlas is set up, because the number of filled cells is
// the capacity the atlas node is initialised with.
bool TileMapAtlas::initWithTileFile(const std::string& tile, const std::string& mapFile, int tileWidth,
                                    int tileHeight) {
  std::string bytes;
  if (!FileUtils::getInstance()->readFileForLoader("TileMapAtlas", mapFile, &bytes)) return false;
  sImageTGA* info = tgaLoadBuffer(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (!info) {
    logLine("TileMapAtlas: " + mapFile + " is no TGA map it can read");
    return false;
  }
  // From here this node owns the TGA data, which goes with the next map set, releaseMap or the
  // destructor.
  setTGAInfo(info);
  if (!AtlasNode::initWithTileFile(tile, tileWidth, tileHeight, _itemsToRender)) {
    releaseMap();
    return false;
  }
  updateAtlasValues();
  return true;
}

void TileMapAtlas::setTGAInfo(sImageTGA* TGAInfo) {
  // Setting the same map again must stop here, or the data about to be kept would be destroyed.
  if (TGAInfo == _TGAInfo) return;
  tgaDestroy(_TGAInfo);
  _TGAInfo = TGAInfo;
  countItems();
}

// A cell counts as filled when its first byte is non-zero. Three bytes per pixel and 12 bytes of
// data make four cells; a partial pixel at the end is ignored, and a depth under 8 bits counts
// nothing instead of looping forever.
void TileMapAtlas::countItems() {
  _itemsToRender = 0;
  if (!_TGAInfo) return;
  const size_t bpp = _TGAInfo->pixelDepth / 8u;
  const std::vector<unsigned char>& data = _TGAInfo->imageData;
  for (size_t at = 0; bpp > 0 && at + bpp <= data.size(); at += bpp) {
    if (data[at] != 0) ++_itemsToRender;
  }
}

void TileMapAtlas::updateAtlasValues() {
  // A map can hold more filled cells than an atlas can draw, so the quad count is capped.
  const ssize_t quads = std::min<ssize_t>(_itemsToRender, kMaxQuads);
  setQuadCount(quads);
  setQuadsToDraw(quads);
}

void TileMapAtlas::releaseMap() {
  tgaDestroy(_TGAInfo);
  // Null marks the map as released, which cellOffset checks first.
  _TGAInfo = nullptr;
}

bool TileMapAtlas::cellOffset(const Vec2& position, const char* caller, size_t* offset) const {
  if (!_TGAInfo) {
    log("TileMapAtlas::%s: the map was released", caller);
    return false;
  }
  const float x = position.x, y = position.y;
  // Written so that NaN coordinates fail too.
  if (!(x >= 0.0f && y >= 0.0f && x < _TGAInfo->width && y < _TGAInfo->height)) {
    log("TileMapAtlas::%s: (%g, %g) is outside the map", caller, double(x), double(y));
    return false;
  }
  // Fractions are cut off: (3.7, 2.2) in a map 10 wide is cell 3 + 2 * 10 = 23, at byte 69 with
  // 24-bit pixels.
  const size_t cell = size_t(std::trunc(x)) + size_t(std::trunc(y)) * size_t(_TGAInfo->width);
  *offset = cell * (_TGAInfo->pixelDepth / 8u);
  // Callers touch three bytes, so all three must lie within the data. This failure is not logged.
  return *offset + 3 <= _TGAInfo->imageData.size();
}

Color3B TileMapAtlas::getTileAt(const Vec2& position) const {
  size_t at = 0;
  // Black also stands for failure, so it does not tell an empty cell from a bad position.
  if (!cellOffset(position, "getTileAt", &at)) return Color3B(0, 0, 0);
  const unsigned char* p = &_TGAInfo->imageData[at];
  return Color3B(p[0], p[1], p[2]);
}

void TileMapAtlas::setTile(const Color3B& tile, const Vec2& position) {
  size_t at = 0;
  if (!cellOffset(position, "setTile", &at)) return;
  unsigned char* p = &_TGAInfo->imageData[at];
  // Read before the overwrite, since a recount is needed only when the cell turns from empty to
  // filled or back. Going from 5 to 9 leaves the quads as they are.
  const bool wasEmpty = p[0] == 0;
  p[0] = tile.r;
  p[1] = tile.g;
  p[2] = tile.b;
  // A cell is drawn while its first component is non-zero.
  if (wasEmpty != (tile.r == 0)) {
    countItems();
    updateAtlasValues();
  }
}

}  // namespace cocos2d
