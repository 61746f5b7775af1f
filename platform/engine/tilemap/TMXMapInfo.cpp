// TMX map files read into records over tinyxml2.
#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FileUtils.h"
#include "Log.h"
#include "shown.h"
#include "tilemap/TMX.h"
#include "tilemap/TMXData.h"

namespace cocos2d {

namespace {

using tinyxml2::XMLElement;

// "a/b/map.tmx" -> "a/b/"; "map.tmx" -> "".
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Folders are joined as they stand, so a non-empty folder must end in a slash: "maps/" and "a.png"
// give "maps/a.png". A name starting with a slash is kept whole.
std::string resolve(const std::string& folder, const std::string& name) {
  if (name.empty() || name[0] == '/' || folder.empty()) return name;
  return folder + name;
}

// An absent attribute and an empty one both come back as an empty string, so callers cannot tell
// them apart.
std::string textAttr(const XMLElement* e, const char* name) {
  const char* v = e->Attribute(name);
  return v ? std::string(v) : std::string();
}

// A whole decimal number in 0..max, surrounding blanks allowed.
bool parseUnsigned(const char* text, uint64_t max, uint64_t* out) {
  while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n') ++text;
  // strtoull would accept a sign and wrap "-1" round to a huge number, so the first character must
  // be a digit.
  if (*text < '0' || *text > '9') return false;
  // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise fail a good number.
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (errno == ERANGE || v > max) return false;
  while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
  // Anything left after the digits and blanks fails the whole text, so "12abc" is not read as 12.
  if (*end != '\0') return false;
  *out = v;
  return true;
}

// An integer attribute; fallback when absent, false when present but no
// integer.
bool intAttr(const XMLElement* e, const char* name, int fallback, int* out) {
  *out = fallback;
  if (!e->Attribute(name)) return true;
  return e->QueryIntAttribute(name, out) == tinyxml2::XML_SUCCESS;
}

// Unlike intAttr, a malformed number does not fail the parse: it takes the fallback, and so does
// NaN, the one value not equal to itself.
float floatAttr(const XMLElement* e, const char* name, float fallback = 0.0f) {
  float v = fallback;
  if (e->QueryFloatAttribute(name, &v) != tinyxml2::XML_SUCCESS || !(v == v)) return fallback;
  return v;
}

// A size in tiles or pixels: a non-negative integer, within the tile cap.
bool sizeAttrs(const XMLElement* e, const char* w, const char* h, Size* out) {
  int width = 0, height = 0;
  if (!intAttr(e, w, 0, &width) || !intAttr(e, h, 0, &height)) return false;
  // The signs are checked before the casts, which would turn -1 into a huge number, and the
  // product is taken in 64 bits so that it cannot wrap. 8192 by 2048 is exactly the cap and
  // passes. An absent attribute counts as 0, and *out keeps its value on failure.
  if (width < 0 || height < 0 || uint64_t(width) * uint64_t(height) > kTMXMaxTiles) return false;
  *out = Size(float(width), float(height));
  return true;
}

// <properties><property name value/>...</properties> under e, added to map.
// A property without a value attribute takes its text (multi-line values).
void readProperties(const XMLElement* e, ValueMap* map) {
  // Several properties elements are read one after another, and a name met again replaces the
  // earlier value.
  const XMLElement* props = e->FirstChildElement("properties");
  for (; props; props = props->NextSiblingElement("properties")) {
    for (const XMLElement* p = props->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
      const char* name = p->Attribute("name");
      // A property without a name has no key to be stored under, so it is skipped and the parse
      // goes on.
      if (!name) continue;
      const char* value = p->Attribute("value");
      if (!value) value = p->GetText();
      (*map)[name] = Value(value ? value : "");
    }
  }
}

}  // namespace

// ---- records ------------------------------------------------------------------

Rect TMXTilesetInfo::getRectForGID(uint32_t gid) {
  // With first GID 1, 32 by 32 tiles, spacing 2, margin 1 and an image 136 wide there are 4
  // columns. GID 6 is then index 5, column 1, row 1, and its origin is (35, 35).
  Rect rect;
  rect.size = _tileSize;
  // In doubles, so that no size or GID reaches an integer cast unchecked.
  const double index = double(gid & kTMXFlippedMask) - double(_firstGid);
  const double stepX = double(_tileSize.width) + _spacing;
  const double stepY = double(_tileSize.height) + _spacing;
  // The last column has no gap after it, so one spacing is added back before dividing: (136 - 2 +
  // 2) / 34 = 4.
  const double columns = stepX > 0 ? std::floor((double(_imageSize.width) - _margin * 2.0 + _spacing) / stepX) : 0;
  // A GID below the tileset's first, or an image too narrow for one tile, gets the rectangle of
  // the first tile. The negated tests catch NaN as well.
  if (!(index >= 0) || !(columns >= 1)) {
    rect.origin = Vec2(float(_margin), float(_margin));
    return rect;
  }
  const double column = std::fmod(index, columns), row = std::floor(index / columns);
  rect.origin = Vec2(float(column * stepX + _margin), float(row * stepY + _margin));
  return rect;
}

Value TMXObjectGroup::getProperty(const std::string& propertyName) const {
  return propertyOf(_properties, propertyName);
}

ValueMap TMXObjectGroup::getObject(const std::string& objectName) const {
  // The objects are searched in stored order and the match is returned as a copy, so changing it
  // leaves the group as it was.
  for (const Value& v : _objects) {
    // getObjects and setObjects let callers store other kinds of value in the list, and those have
    // no name to compare.
    if (v.getType() != Value::Type::MAP) continue;
    const ValueMap& object = v.asValueMap();
    auto name = object.find("name");
    if (name != object.end() && name->second.asString() == objectName) return object;
  }
  return ValueMap();
}

// ---- the map record -------------------------------------------------------------

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile) {
  return makeAutoreleasedWith<TMXMapInfo>([&](TMXMapInfo* m) { return m->initWithTMXFile(tmxFile); });
}

TMXMapInfo* TMXMapInfo::createWithXML(const std::string& tmxString, const std::string& resourcePath) {
  return makeAutoreleasedWith<TMXMapInfo>(
      [&](TMXMapInfo* m) { return m->initWithXML(tmxString, resourcePath); });
}

void TMXMapInfo::internalInit(const std::string& tmxFileName, const std::string& resourcePath) {
  // An empty name, as initWithXML passes, leaves the stored file name as it was. The fields below
  // are reset, so a record can be initialised again without mixing two maps.
  if (!tmxFileName.empty()) _TMXFileName = FileUtils::getInstance()->fullPathForFilename(tmxFileName);
  _resources = resourcePath;
  _orientation = TMXOrientationOrtho;
  _mapSize = Size();
  _tileSize = Size();
  _layers.clear();
  _tilesets.clear();
  _objectGroups.clear();
  _properties.clear();
  _tileProperties.clear();
  _parentElement = TMXPropertyNone;
  _parentGID = 0;
  _layerAttribs = TMXLayerAttribNone;
  _storingCharacters = false;
  _currentString.clear();
}

bool TMXMapInfo::initWithTMXFile(const std::string& tmxFile) {
  // This must come before the read, because it sets the full path that is read.
  internalInit(tmxFile, "");
  // Log lines name the map as the game does, not by its full path.
  return readFile(_TMXFileName, tmxFile);
}

bool TMXMapInfo::initWithXML(const std::string& tmxString, const std::string& resourcePath) {
  // parseXMLString takes its folder from _resources, so the reset that stores it has to run first.
  internalInit("", resourcePath);
  return parseXMLString(tmxString);
}

// Unlike the init calls this does not reset the record: layers, tilesets and object groups are
// added after those already there.
bool TMXMapInfo::parseXMLFile(const std::string& xmlFilename) { return readFile(xmlFilename, xmlFilename); }

bool TMXMapInfo::readFile(const std::string& path, const std::string& name) {
  if (name.empty()) return false;
  std::string text;
  // A file that is not found has no path, which reads as missing.
  mv::FileReadResult read = FileUtils::getInstance()->readResolvedFile(path, &text);
  if (!read.ok()) {
    FileUtils::getInstance()->logUnreadFile("TMX", name, read);
    return false;
  }
  // Two folders are passed: the one of the full path, for opening the files the map names, and the
  // one of the name as given, for log lines.
  return parse(text, folderOf(FileUtils::getInstance()->fullPathForFilename(path)), name, folderOf(name));
}

bool TMXMapInfo::parseXMLString(const std::string& xmlString) {
  std::string folder = _resources;
  // resolve joins without adding a slash, so "maps" has to become "maps/" here.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // A map given as text has no file name: its resource folder tells it apart.
  const std::string name = folder.empty() ? "<map text>" : "<map text in " + folder + ">";
  return parse(xmlString, folder, name, folder);
}

namespace {

// Reads one tileset element (from the map or a ".tsx" file) into info.
bool readTileset(const XMLElement* e, const std::string& folder, TMXTilesetInfo* info,
                 ValueMapIntKey* tileProperties, int* parentGID) {
  info->_name = textAttr(e, "name");
  Size tileSize;
  // Fails the tileset on a bad size; absent attributes leave it 0 by 0, which getRectForGID copes
  // with.
  if (!sizeAttrs(e, "tilewidth", "tileheight", &tileSize)) return false;
  info->_tileSize = tileSize;
  if (!intAttr(e, "spacing", 0, &info->_spacing) || !intAttr(e, "margin", 0, &info->_margin)) return false;
  if (const XMLElement* offset = e->FirstChildElement("tileoffset")) {
    info->_tileOffset = Vec2(floatAttr(offset, "x"), floatAttr(offset, "y"));
  }
  if (const XMLElement* image = e->FirstChildElement("image")) {
    info->_originSourceImage = textAttr(image, "source");
    info->_sourceImage = resolve(folder, info->_originSourceImage);
    Size imageSize;
    if (!sizeAttrs(image, "width", "height", &imageSize)) return false;
    info->_imageSize = imageSize;
  }
  for (const XMLElement* tile = e->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
    uint64_t id = 0;
    const char* idText = tile->Attribute("id");
    // Tile ids count from 0 within the tileset. One that is missing or no number fails the
    // tileset, as its properties would have no tile to belong to.
    if (!idText || !parseUnsigned(idText, kTMXFlippedMask, &id)) return false;
    // With first GID 101, tile id 4 is GID 105. The sum is taken in 64 bits so that it cannot
    // wrap, and it must fit the int that keys the property map.
    const uint64_t gid = uint64_t(info->_firstGid) + id;
    if (gid > uint64_t(INT32_MAX)) return false;
    *parentGID = int(gid);
    ValueMap props;
    readProperties(tile, &props);
    // A tile without properties gets no entry, so a lookup of its GID finds nothing instead of an
    // empty map.
    if (!props.empty()) (*tileProperties)[int(gid)] = Value(std::move(props));
  }
  return true;
}

// The GIDs of one <data> element: exactly count of them, or false.
bool readLayerData(const XMLElement* data, size_t count, int* attribs, std::vector<uint32_t>* tiles) {
  const std::string encoding = textAttr(data, "encoding");
  const std::string compression = textAttr(data, "compression");
  tiles->clear();
  if (encoding.empty()) {
    *attribs = TMXLayerAttribNone;
    // A tile element without a gid attribute is an empty cell and still takes its place in the
    // row-by-row order.
    for (const XMLElement* t = data->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile")) {
      // Checked before the push, so the array never grows past the layer's size however many
      // elements follow.
      if (tiles->size() == count) return false;  // more tiles than the layer holds
      uint64_t gid = 0;
      const char* text = t->Attribute("gid");
      if (text && !parseUnsigned(text, UINT32_MAX, &gid)) return false;
      tiles->push_back(uint32_t(gid));
    }
    return tiles->size() == count;
  }
  const char* text = data->GetText();
  const std::string body = text ? text : "";
  if (encoding == "csv") {
    *attribs = TMXLayerAttribCSV;
    // Compression applies to base64 data here, so a CSV layer that declares one is refused.
    if (!compression.empty()) return false;
    // No more than the text can hold: a huge declared size is no allocation.
    tiles->reserve(std::min(count, body.size() / 2 + 1));
    size_t start = 0;
    // The bound includes the end of the text, so that whatever follows the last comma is looked at
    // too. "1,2," gives 1 and 2 and stops at the blank end, while "1,,2" fails on its empty middle
    // item.
    while (start <= body.size()) {
      size_t comma = body.find(',', start);
      if (comma == std::string::npos) comma = body.size();
      const std::string item = body.substr(start, comma - start);
      start = comma + 1;
      // A trailing comma or blank text ends the list.
      if (item.find_first_not_of(" \t\r\n") == std::string::npos && comma == body.size()) break;
      uint64_t gid = 0;
      // Fails on an item too many as well as on one that is no number; too few are caught after
      // the loop.
      if (tiles->size() == count || !parseUnsigned(item.c_str(), UINT32_MAX, &gid)) return false;
      tiles->push_back(uint32_t(gid));
    }
    return tiles->size() == count;
  }
  if (encoding != "base64") return false;
  *attribs = TMXLayerAttribBase64;
  // Both kinds still carry the base64 bit, since tmxDecodeTiles undoes the base64 first and
  // inflates afterwards.
  if (compression == "gzip") *attribs |= TMXLayerAttribGzip;
  else if (compression == "zlib") *attribs |= TMXLayerAttribZlib;
  else if (!compression.empty()) return false;
  std::vector<unsigned char> bytes;
  // Each GID takes four bytes, so a 10 by 10 layer must decode to exactly 400.
  if (!tmxDecodeTiles(body, *attribs, count * 4, &bytes) || bytes.size() != count * 4) return false;
  tiles->resize(count);
  for (size_t i = 0; i < count; ++i) {
    // The bytes are little-endian whatever the machine: 05 00 00 80 gives 0x80000005, tile 5
    // flipped horizontally. They are widened before shifting so that the top byte does not
    // overflow an int.
    const unsigned char* b = &bytes[i * 4];
    (*tiles)[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  return true;
}

}  // namespace

bool TMXMapInfo::parse(const std::string& text, const std::string& folder, const std::string& name,
                       const std::string& shownFolder) {
  auto logMap = [&](const std::string& what) { logLine("TMX: " + name + ": " + what); };
  // The elements and the text they hand out point into this document, so what is kept from them is
  // copied into the records.
  tinyxml2::XMLDocument doc;
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    logMap("the map is not well-formed XML");
    return false;
  }
  const XMLElement* map = doc.FirstChildElement("map");
  if (!map) {
    logMap("no map element");
    return false;
  }
  _parentElement = TMXPropertyMap;
  // An unknown or absent orientation is logged but does not fail the parse; the map keeps the
  // value it had, orthogonal after an init.
  const std::string orientation = textAttr(map, "orientation");
  if (orientation == "orthogonal") _orientation = TMXOrientationOrtho;
  else if (orientation == "isometric") _orientation = TMXOrientationIso;
  else if (orientation == "hexagonal") _orientation = TMXOrientationHex;
  else if (orientation == "staggered") _orientation = TMXOrientationStaggered;
  else logMap("unsupported orientation \"" + orientation + "\"");
  if (!sizeAttrs(map, "width", "height", &_mapSize) || !sizeAttrs(map, "tilewidth", "tileheight", &_tileSize)) {
    logMap("bad map size");
    return false;
  }
  readProperties(map, &_properties);

  // The map's direct children are taken in file order, which sets the order of the layers, and
  // elements of other names are passed over. The size read above must be known first, since object
  // positions depend on it.
  for (const XMLElement* e = map->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const char* element = e->Name();
    if (std::strcmp(element, "tileset") == 0) {
      auto* info = new TMXTilesetInfo();
      // The list takes its own reference, so releasing ours leaves it the owner. Adding the record
      // before it is filled means an early return leaks nothing and keeps what was read.
      _tilesets.pushBack(info);
      info->release();
      uint64_t firstGid = 1;
      if (const char* first = e->Attribute("firstgid")) {
        // The cap keeps the first GID clear of the three flip bits.
        if (!parseUnsigned(first, kTMXFlippedMask, &firstGid)) {
          logMap("bad tileset");
          return false;
        }
      }
      // Set before readTileset, which adds it to the tile ids. It comes from the map's own element
      // even when the rest is in an external file.
      info->_firstGid = uint32_t(firstGid);
      const std::string source = textAttr(e, "source");
      bool ok;
      // An external tileset's faults are its file's.
      std::string tileset = name;
      if (!source.empty()) {
        tileset = resolve(shownFolder, source);
        // An external tileset: its image is found beside the ".tsx" file.
        const std::string path = resolve(folder, source);
        std::string tsx;
        mv::FileReadResult read = FileUtils::getInstance()->readResolvedFile(path, &tsx);
        if (!read.ok()) {
          FileUtils::getInstance()->logUnreadFile("TMX", tileset, read);
          return false;
        }
        // Lives until the end of this block, which covers the readTileset call that still reads
        // from it.
        tinyxml2::XMLDocument tsxDoc;
        const XMLElement* set = nullptr;
        if (!tsx.empty() && tsxDoc.Parse(tsx.data(), tsx.size()) == tinyxml2::XML_SUCCESS) {
          set = tsxDoc.FirstChildElement("tileset");
        }
        // The folder is that of the external file: a map in "maps/" naming "sets/a.tsx", whose
        // image is "a.png", gets "maps/sets/a.png".
        ok = set && readTileset(set, folderOf(path), info, &_tileProperties, &_parentGID);
      } else {
        ok = readTileset(e, folder, info, &_tileProperties, &_parentGID);
      }
      if (!ok) {
        logLine("TMX: " + tileset + ": bad tileset");
        return false;
      }
    } else if (std::strcmp(element, "layer") == 0) {
      _parentElement = TMXPropertyLayer;
      auto* layer = new TMXLayerInfo();
      _layers.pushBack(layer);
      layer->release();
      layer->_name = textAttr(e, "name");
      if (!sizeAttrs(e, "width", "height", &layer->_layerSize)) {
        logMap("bad layer size");
        return false;
      }
      // Just the exact text "0" hides a layer; an absent attribute leaves it visible.
      layer->_visible = textAttr(e, "visible") != "0";
      const float opacity = floatAttr(e, "opacity", 1.0f);
      // Clamped before the cast, as a float outside the range of unsigned char has no defined
      // conversion. The fraction is cut off, so 0.5 becomes 127.
      layer->_opacity = static_cast<unsigned char>(255.0f * std::clamp(opacity, 0.0f, 1.0f));
      layer->_offset = Vec2(floatAttr(e, "offsetx"), floatAttr(e, "offsety"));
      ValueMap props;
      readProperties(e, &props);
      layer->setProperties(std::move(props));
      // The casts back from float are exact: under the tile cap no side of a non-empty layer
      // exceeds 2^24, up to which a float holds every whole number.
      const size_t count = size_t(layer->_layerSize.width) * size_t(layer->_layerSize.height);
      const XMLElement* data = e->FirstChildElement("data");
      _storingCharacters = true;
      // A layer without a data element fails the same way as one whose data has the wrong size.
      const bool ok = data && readLayerData(data, count, &_layerAttribs, &layer->_tiles);
      _storingCharacters = false;
      if (!ok) {
        logMap("layer data does not match the layer's size");
        // The layer stays in the list after the failure, so a partly read array is dropped rather
        // than left at the wrong length.
        layer->_tiles.clear();
        return false;
      }
    } else if (std::strcmp(element, "objectgroup") == 0) {
      _parentElement = TMXPropertyObjectGroup;
      auto* group = new TMXObjectGroup();
      _objectGroups.pushBack(group);
      group->release();
      group->setGroupName(textAttr(e, "name"));
      const Vec2 offset(floatAttr(e, "offsetx"), floatAttr(e, "offsety"));
      group->setPositionOffset(offset);
      readProperties(e, &group->getProperties());
      const float mapHeight = _mapSize.height * _tileSize.height;
      for (const XMLElement* o = e->FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
        _parentElement = TMXPropertyObject;
        ValueMap object;
        // Every attribute is first kept as text under its own name. The numeric fields below must
        // come after this loop, as they replace the text of x, y, width and height.
        for (const tinyxml2::XMLAttribute* a = o->FirstAttribute(); a; a = a->Next()) {
          object[a->Name()] = Value(a->Value());
        }
        // Positions in the node's space: y up from the map's bottom edge.
        const float width = floatAttr(o, "width"), height = floatAttr(o, "height");
        // The group's offset is already added to the position here, so a caller must not add
        // getPositionOffset again.
        object["x"] = Value(floatAttr(o, "x") + offset.x);
        // The file gives the top edge counted down from the top of the map, and the result is the
        // bottom edge counted up. In a map 320 high, an object at y 64 with height 32 and no group
        // offset gets 320 - 64 - 32 = 224.
        object["y"] = Value(mapHeight - floatAttr(o, "y") - offset.y - height);
        object["width"] = Value(width);
        object["height"] = Value(height);
        // The points stay as the file's text; the turn to y-up is not applied to them.
        if (const XMLElement* polygon = o->FirstChildElement("polygon")) {
          object["points"] = Value(textAttr(polygon, "points"));
        }
        if (const XMLElement* polyline = o->FirstChildElement("polyline")) {
          object["polylinePoints"] = Value(textAttr(polyline, "points"));
        }
        // Read last into the same map, so a custom property with the name of an attribute, such as
        // "name" or "x", replaces it.
        readProperties(o, &object);
        group->getObjects().push_back(Value(std::move(object)));
      }
    }
  }
  // Reached when the whole map has been read; a failed parse returns earlier and leaves this state
  // as it last stood.
  _parentElement = TMXPropertyNone;
  _currentString.clear();
  return true;
}

}  // namespace cocos2d
