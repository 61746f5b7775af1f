// Tile maps: the TMX map node and its layers, the records parsed from a TMX
// file, and the tile map drawn from a character atlas.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Autoreleased.h"
#include "Node.h"
#include "Ref.h"
#include "Value.h"
#include "Vector.h"
#include "nodes/AtlasNode.h"
#include "nodes/SpriteBatchNode.h"
#include "tilemap/TGA.h"

namespace cocos2d {

class Sprite;
class Texture2D;

// The flip bits a TMX file stores in the top of a tile's GID.
enum TMXTileFlags_ : uint32_t {
  kTMXTileHorizontalFlag = 0x80000000u,
  kTMXTileVerticalFlag = 0x40000000u,
  kTMXTileDiagonalFlag = 0x20000000u,
  kTMXFlipedAll = kTMXTileHorizontalFlag | kTMXTileVerticalFlag | kTMXTileDiagonalFlag,
  kTMXFlippedMask = ~kTMXFlipedAll,
};
typedef TMXTileFlags_ TMXTileFlags;

enum {
  TMXOrientationOrtho = 0,
  TMXOrientationHex = 1,
  TMXOrientationIso = 2,
  TMXOrientationStaggered = 3,
};

// What element the parser is inside, for the properties it meets.
enum {
  TMXPropertyNone = 0,
  TMXPropertyMap,
  TMXPropertyLayer,
  TMXPropertyObjectGroup,
  TMXPropertyObject,
  TMXPropertyTile,
};

// How the data of the layer being parsed is stored.
enum {
  TMXLayerAttribNone = 1 << 0,
  TMXLayerAttribBase64 = 1 << 1,
  TMXLayerAttribGzip = 1 << 2,
  TMXLayerAttribZlib = 1 << 3,
  TMXLayerAttribCSV = 1 << 4,
};

// A layer or map larger than this many tiles (4096 by 4096) is a corrupt
// file, not a map: refused before anything is allocated.
constexpr uint64_t kTMXMaxTiles = 4096u * 4096u;

// The property of that name; a null value when there is none.
inline Value propertyOf(const ValueMap& properties, const std::string& name) {
  auto it = properties.find(name);
  return it == properties.end() ? Value() : it->second;
}

class TMXLayerInfo : public Ref {
 public:
  void setProperties(ValueMap properties) { _properties = std::move(properties); }
  ValueMap& getProperties() { return _properties; }

  std::string _name;
  Size _layerSize;
  std::vector<uint32_t> _tiles;  // width × height GIDs with their flip bits, row by row
  bool _visible = true;
  unsigned char _opacity = 255;
  Vec2 _offset;

 private:
  ValueMap _properties;
};

class TMXTilesetInfo : public Ref {
 public:
  // The rectangle of gid's tile in the tileset image (flip bits ignored).
  Rect getRectForGID(uint32_t gid);

  std::string _name;
  uint32_t _firstGid = 0;
  Size _tileSize;
  int _spacing = 0;
  int _margin = 0;
  Vec2 _tileOffset;
  std::string _sourceImage;        // resolved against the map's folder
  std::string _originSourceImage;  // as the file writes it
  Size _imageSize;
};

class TMXObjectGroup : public Ref {
 public:
  const std::string& getGroupName() const { return _groupName; }
  void setGroupName(const std::string& name) { _groupName = name; }
  // A null value when the group has no such property.
  Value getProperty(const std::string& propertyName) const;
  // The first object whose "name" is objectName; an empty map when none is.
  ValueMap getObject(const std::string& objectName) const;
  const Vec2& getPositionOffset() const { return _positionOffset; }
  void setPositionOffset(const Vec2& offset) { _positionOffset = offset; }
  const ValueMap& getProperties() const { return _properties; }
  ValueMap& getProperties() { return _properties; }
  void setProperties(const ValueMap& properties) { _properties = properties; }
  const ValueVector& getObjects() const { return _objects; }
  ValueVector& getObjects() { return _objects; }
  void setObjects(const ValueVector& objects) { _objects = objects; }

 private:
  std::string _groupName;
  Vec2 _positionOffset;
  ValueMap _properties;
  ValueVector _objects;
};

// A map file parsed into records. Map files are untrusted: a bad file (no
// map element, sizes that do not match the data, undecodable data) fails the
// parse, and what it had read so far stays in the records.
class TMXMapInfo : public Ref {
 public:
  // Null when the file does not parse.
  static TMXMapInfo* create(const std::string& tmxFile);
  // Files the map names (tilesets, images) are found under resourcePath.
  static TMXMapInfo* createWithXML(const std::string& tmxString, const std::string& resourcePath);

  bool initWithTMXFile(const std::string& tmxFile);
  bool initWithXML(const std::string& tmxString, const std::string& resourcePath);
  bool parseXMLFile(const std::string& xmlFilename);
  bool parseXMLString(const std::string& xmlString);

  int getOrientation() const { return _orientation; }
  void setOrientation(int orientation) { _orientation = orientation; }
  const Size& getMapSize() const { return _mapSize; }
  void setMapSize(const Size& size) { _mapSize = size; }
  const Size& getTileSize() const { return _tileSize; }
  void setTileSize(const Size& size) { _tileSize = size; }
  const Vector<TMXLayerInfo*>& getLayers() const { return _layers; }
  Vector<TMXLayerInfo*>& getLayers() { return _layers; }
  void setLayers(const Vector<TMXLayerInfo*>& layers) { _layers = layers; }
  const Vector<TMXTilesetInfo*>& getTilesets() const { return _tilesets; }
  Vector<TMXTilesetInfo*>& getTilesets() { return _tilesets; }
  void setTilesets(const Vector<TMXTilesetInfo*>& tilesets) { _tilesets = tilesets; }
  const Vector<TMXObjectGroup*>& getObjectGroups() const { return _objectGroups; }
  Vector<TMXObjectGroup*>& getObjectGroups() { return _objectGroups; }
  void setObjectGroups(const Vector<TMXObjectGroup*>& groups) { _objectGroups = groups; }
  int getParentElement() const { return _parentElement; }
  void setParentElement(int element) { _parentElement = element; }
  int getParentGID() const { return _parentGID; }
  void setParentGID(int gid) { _parentGID = gid; }
  int getLayerAttribs() const { return _layerAttribs; }
  void setLayerAttribs(int attribs) { _layerAttribs = attribs; }
  bool isStoringCharacters() const { return _storingCharacters; }
  void setStoringCharacters(bool storing) { _storingCharacters = storing; }
  const ValueMap& getProperties() const { return _properties; }
  ValueMap& getProperties() { return _properties; }
  void setProperties(const ValueMap& properties) { _properties = properties; }
  const ValueMapIntKey& getTileProperties() const { return _tileProperties; }
  ValueMapIntKey& getTileProperties() { return _tileProperties; }
  void setTileProperties(const ValueMapIntKey& properties) { _tileProperties = properties; }
  const std::string& getCurrentString() const { return _currentString; }
  void setCurrentString(const std::string& text) { _currentString = text; }
  const std::string& getTMXFileName() const { return _TMXFileName; }
  void setTMXFileName(const std::string& fileName) { _TMXFileName = fileName; }
  const std::string& getResources() const { return _resources; }

 private:
  void internalInit(const std::string& tmxFileName, const std::string& resourcePath);
  bool readFile(const std::string& path, const std::string& name);
  // name says which map a log line is about; shownFolder is the folder the
  // map's own files are named under in those lines.
  bool parse(const std::string& text, const std::string& folder, const std::string& name,
             const std::string& shownFolder);

  int _orientation = TMXOrientationOrtho;
  Size _mapSize;
  Size _tileSize;
  Vector<TMXLayerInfo*> _layers;
  Vector<TMXTilesetInfo*> _tilesets;
  Vector<TMXObjectGroup*> _objectGroups;
  int _parentElement = TMXPropertyNone;
  int _parentGID = 0;
  int _layerAttribs = TMXLayerAttribNone;
  bool _storingCharacters = false;
  ValueMap _properties;
  ValueMapIntKey _tileProperties;
  std::string _currentString;
  std::string _TMXFileName;
  std::string _resources;
};

// One layer of a map: its GIDs (with their flip bits) and, made on demand,
// one sprite per tile asked for. Where the engine asserts (a coordinate
// outside the layer, a GID of 2^31 and above, a call after releaseMap) this
// one logs and changes nothing; getters give 0 or null.
class TMXLayer : public SpriteBatchNode {
 public:
  static TMXLayer* create() { return makeAutoreleased<TMXLayer>(); }
  // Null when a record is null.
  static TMXLayer* create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

  TMXLayer() = default;
  ~TMXLayer() override;
  TMXLayer(const TMXLayer&) = delete;
  TMXLayer& operator=(const TMXLayer&) = delete;

  // A tileset image that does not load leaves the layer without a texture;
  // its tiles are still addressable.
  bool initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
  // Ready for drawing: the GID range the layer uses.
  void setupTiles();
  // Frees the GID array: the layer then has no tiles.
  void releaseMap();

  const Size& getLayerSize() const { return _layerSize; }
  void setLayerSize(const Size& size) { _layerSize = size; }
  const Size& getMapTileSize() const { return _mapTileSize; }
  void setMapTileSize(const Size& size) { _mapTileSize = size; }
  int getLayerOrientation() const { return _layerOrientation; }
  void setLayerOrientation(int orientation) { _layerOrientation = orientation; }
  const std::string& getLayerName() const { return _layerName; }
  void setLayerName(const std::string& name) { _layerName = name; }
  TMXTilesetInfo* getTileSet() const { return _tileSet; }
  void setTileSet(TMXTilesetInfo* info);
  const ValueMap& getProperties() const { return _properties; }
  ValueMap& getProperties() { return _properties; }
  void setProperties(const ValueMap& properties) { _properties = properties; }
  // A null value when the layer has no such property.
  Value getProperty(const std::string& propertyName) const;

  // Null when the layer has no tiles. The array may be shorter than the
  // layer's width times its height (getTileCount says how long it is).
  const uint32_t* getTiles() const { return _tiles.empty() ? nullptr : _tiles.data(); }
  size_t getTileCount() const { return _tiles.size(); }
  void setTiles(std::vector<uint32_t> tiles) { _tiles = std::move(tiles); }
  // The engine's form: tiles holds width × height GIDs, copied.
  void setTiles(uint32_t* tiles);

  // The GID without its flip bits, and the flip bits in *flags. A coordinate
  // outside the layer or its tile array gives 0 and no flags, with a line as
  // the other calls by tile coordinate have.
  uint32_t getTileGIDAt(const Vec2& tileCoordinate, TMXTileFlags* flags = nullptr) const;
  // The tile's sprite, made on first use; null for an empty tile.
  Sprite* getTileAt(const Vec2& tileCoordinate);
  // Where the tile's sprite sits in the layer, by the layer's orientation.
  Vec2 getPositionAt(const Vec2& tileCoordinate) const;
  // GID 0 removes the tile.
  void setTileGID(uint32_t gid, const Vec2& tileCoordinate);
  void setTileGID(uint32_t gid, const Vec2& tileCoordinate, TMXTileFlags flags);
  void removeTileAt(const Vec2& tileCoordinate);

  uint32_t getMinGID() const { return _minGID; }
  uint32_t getMaxGID() const { return _maxGID; }

 private:
  // The tile's index in the GID array; false, with a line naming the caller,
  // for a coordinate outside the layer or a layer without tiles.
  bool tileIndex(const Vec2& tileCoordinate, const char* caller, size_t* index) const;
  // The sprite made for the tile at index, if any.
  Sprite* tileSprite(size_t index) const;
  void shapeTile(Sprite* sprite, const Vec2& tileCoordinate, uint32_t gid) const;

  std::string _layerName;
  Size _layerSize;
  Size _mapTileSize;
  int _layerOrientation = TMXOrientationOrtho;
  TMXTilesetInfo* _tileSet = nullptr;  // retained
  ValueMap _properties;
  std::vector<uint32_t> _tiles;
  uint32_t _minGID = 0;
  uint32_t _maxGID = 0;
  unsigned char _layerOpacity = 255;
};

// A map node: one child TMXLayer per layer of its file, by name.
class TMXTiledMap : public Node {
 public:
  static TMXTiledMap* create() { return makeAutoreleased<TMXTiledMap>(); }
  // Null when the file does not load.
  static TMXTiledMap* create(const std::string& tmxFile);
  static TMXTiledMap* createWithXML(const std::string& tmxString, const std::string& resourcePath);

  bool initWithTMXFile(const std::string& tmxFile);
  bool initWithXML(const std::string& tmxString, const std::string& resourcePath);

  // Null when the map has no layer or group of that name.
  TMXLayer* getLayer(const std::string& layerName) const;
  TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
  Value getProperty(const std::string& propertyName) const;
  // The properties of the tile gid; a null value when it has none.
  Value getPropertiesForGID(int gid) const;
  // The same through an out-place: false when the tile has none.
  bool getPropertiesForGID(int gid, Value** value);

  const Size& getMapSize() const { return _mapSize; }
  void setMapSize(const Size& size) { _mapSize = size; }
  const Size& getTileSize() const { return _tileSize; }
  void setTileSize(const Size& size) { _tileSize = size; }
  int getMapOrientation() const { return _mapOrientation; }
  void setMapOrientation(int orientation) { _mapOrientation = orientation; }
  const Vector<TMXObjectGroup*>& getObjectGroups() const { return _objectGroups; }
  Vector<TMXObjectGroup*>& getObjectGroups() { return _objectGroups; }
  void setObjectGroups(const Vector<TMXObjectGroup*>& groups) { _objectGroups = groups; }
  const ValueMap& getProperties() const { return _properties; }
  void setProperties(const ValueMap& properties) { _properties = properties; }

 private:
  bool buildWithMapInfo(TMXMapInfo* mapInfo);
  TMXTilesetInfo* tilesetForLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) const;

  Size _mapSize;
  Size _tileSize;
  int _mapOrientation = TMXOrientationOrtho;
  Vector<TMXObjectGroup*> _objectGroups;
  ValueMap _properties;
  ValueMapIntKey _tileProperties;
};

// A grid of cells drawn from one tile image, each cell's colour value read
// from a TGA map file. Coordinates outside the map and calls after
// releaseMap are safe: getTileAt gives black, setTile does nothing (logged).
class TileMapAtlas : public AtlasNode {
 public:
  static TileMapAtlas* create() { return makeAutoreleased<TileMapAtlas>(); }
  // Null when the tile image or the map file does not load.
  static TileMapAtlas* create(const std::string& tile, const std::string& mapFile, int tileWidth,
                              int tileHeight);
  ~TileMapAtlas() override;

  bool initWithTileFile(const std::string& tile, const std::string& mapFile, int tileWidth, int tileHeight);
  Color3B getTileAt(const Vec2& position) const;
  void setTile(const Color3B& tile, const Vec2& position);
  void releaseMap();
  // One quad per cell with a value.
  void updateAtlasValues() override;

  sImageTGA* getTGAInfo() const { return _TGAInfo; }
  // Takes the record over (the old one is freed).
  void setTGAInfo(sImageTGA* TGAInfo);
  // Cells with a non-zero value.
  int getItemsToRender() const { return _itemsToRender; }

 private:
  bool cellOffset(const Vec2& position, const char* caller, size_t* offset) const;
  void countItems();

  sImageTGA* _TGAInfo = nullptr;  // owned
  int _itemsToRender = 0;
};

}  // namespace cocos2d
