// Tile maps as scripts see them: TMX text in every encoding and orientation
// parsed into records, layers and maps; bad map and TGA files refused; tile
// accessors safe outside the layer and after releaseMap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "kit/shapes.h"
#include "support/game_run.h"
#include "support/js_fixture.h"
#include "tilemap/TMX.h"

using namespace cocos2d;

namespace {

// A 4 × 3 map of 8 × 8 tiles. Its layer's GIDs, row by row, are
// 1,2,3,0 / 1|H,2|V,3|D,8 / 0,0,0,5 (H, V, D: the three flip bits).
const char kScript[] = R"JS(
cc.RenderTexture.create(32, 16).newImage().saveToFile(root + 'tiles.png', false);
function mapXML(orientation, data, image) {
  return '<?xml version="1.0"?><map version="1.0" orientation="' + orientation +
    '" width="4" height="3" tilewidth="8" tileheight="8">' +
    '<properties><property name="music" value="calm"/></properties>' +
    '<tileset firstgid="1" name="ground" tilewidth="8" tileheight="8">' +
    '<image source="' + (image || 'tiles.png') + '" width="32" height="16"/>' +
    '<tile id="2"><properties><property name="solid" value="true"/></properties></tile></tileset>' +
    '<layer name="ground" width="4" height="3" opacity="0.5">' +
    '<properties><property name="depth" value="1"/></properties>' + data + '</layer>' +
    '<objectgroup name="spawns" offsetx="2" offsety="4">' +
    '<properties><property name="kind" value="enemy"/></properties>' +
    '<object id="1" name="hero" type="start" x="8" y="8" width="4" height="2">' +
    '<properties><property name="hp" value="10"/></properties></object>' +
    '<object id="2" name="path" x="0" y="0"><polyline points="0,0 8,8"/></object>' +
    '<object id="3" name="zone" x="0" y="0"><polygon points="0,0 8,0 8,8"/></object>' +
    '</objectgroup></map>';
}
var data = {
  csv: '<data encoding="csv">\n1,2,3,0,\n2147483649,1073741826,536870915,8,\n0,0,0,5\n</data>',
  xml: '<data>' + [1, 2, 3, 0, 2147483649, 1073741826, 536870915, 8, 0, 0, 0, 5].map(function (g) {
    return '<tile gid="' + g + '"/>'; }).join('') + '</data>',
  base64: '<data encoding="base64">\n AQAAAAIAAAADAAAAAAAAAAEAAIACAABAAwAAIAgAAAAAAAAAAAAAAAAAAAAFAAAA\n</data>',
  zlib: '<data encoding="base64" compression="zlib">eJxjZGBgYAJiZgYIYGRgaADyHYB8BQ4GVMAKxAAZ5AD6</data>',
  gzip: '<data encoding="base64" compression="gzip">H4sIAAAAAAAC/2NkYGBgAmJmBghgZGBoAPIdgHwFDgZUwArEALIs+HAwAAAA</data>'
};
function at(i) { return {x: i % 4, y: (i / 4) | 0}; }
function each(f) { var out = []; for (var i = 0; i < 12; ++i) out.push(f(at(i))); return out.join(); }
function gids(l) { return each(function (p) { return l.getTileGIDAt(p); }); }
function flags(l) { return each(function (p) { return l.getTileFlagsAt(p); }); }
var map = cc.TMXTiledMap.createWithXML(mapXML('orthogonal', data.csv), root);
var layer = map.getLayer('ground');
var info = cc.TMXMapInfo.createWithXML(mapXML('orthogonal', data.csv), root);
var tileset = info.getTilesets()[0], layerInfo = info.getLayers()[0], group = info.getObjectGroups()[0];
)JS";

// Each test starts from records and nodes rebuilt out of the same XML: map with its layer, and
// info with tileset, layerInfo and group, are script globals that SetUp assigns anew. The runtime
// stays up from one test to the next, so other globals a test makes live on. Within a test the
// rows of expectCases run in order on these same objects, and later rows often read what earlier
// ones set, so moving or dropping a row can change the answers after it.
class TileMaps : public jstest::HostTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  // The host has to run before cx() is used, and root has to exist before kScript, whose first
  // statement saves tiles.png under it. That image is 32 × 16, so it holds 4 columns and 2 rows of
  // 8 × 8 tiles: GIDs 1 to 8 when the first GID is 1.
  void SetUp() override {
    HostTest::SetUp();
    JS::RootedValue ignored(cx());
    // Ends in a slash because scripts join file names straight onto root. The path goes into a
    // single-quoted literal as it is, so it must hold no quote or backslash.
    eval(("var root = '" + dir.path().string() + "/';").c_str(), &ignored);
    eval(kScript, &ignored);
  }
  // Creates the folders in name first, so "maps/sets/ground.tsx" can be written into an empty
  // directory. A file of the same name is replaced.
  void write(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories((dir.path() / name).parent_path());
    // Binary mode keeps every byte as given, which the TGA files need on platforms that translate
    // line ends. The stream is a temporary that closes when the statement ends, so the file is
    // complete before a script opens it. A failed open throws nothing here and shows only in the
    // cases that read the file.
    std::ofstream(dir.path() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // Hands the characters on as bytes, so text and TGA files are written the same way. A string
  // literal picks this overload, as it converts to std::string but not to a vector of bytes.
  void write(const std::string& name, const std::string& text) {
    write(name, std::vector<unsigned char>(text.begin(), text.end()));
  }

  // Constructed with the fixture object, so its path is ready when SetUp runs.
  gametest::GameDir dir;
};

// Pins the number of rows in each binding table, so a function gained or lost shows here; a
// deliberate change has to move the number too. The sizes asked for with true match the functions
// scripts call on the class itself: 2 for TMXMapInfo and TMXTiledMap (create and createWithXML), 1
// for TMXLayer and TileMapAtlas (create).
TEST_F(TileMaps, TablesHaveEveryRow) {
  EXPECT_EQ((jsb::tableFor<TMXMapInfo, false>().size()), 32u);  // and "ctor"
  EXPECT_EQ((jsb::tableFor<TMXMapInfo, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<TMXLayerInfo, false>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<TMXTilesetInfo, false>().size()), 1u);
  EXPECT_EQ((jsb::tableFor<TMXObjectGroup, false>().size()), 10u);
  EXPECT_EQ((jsb::tableFor<TMXLayer, false>().size()), 22u);
  EXPECT_EQ((jsb::tableFor<TMXLayer, true>().size()), 1u);
  EXPECT_EQ((jsb::tableFor<TMXTiledMap, false>().size()), 16u);
  EXPECT_EQ((jsb::tableFor<TMXTiledMap, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<TileMapAtlas, false>().size()), 6u);
  EXPECT_EQ((jsb::tableFor<TileMapAtlas, true>().size()), 1u);
  // A function's length is part of what scripts can see, and it need not be the largest count
  // accepted: setTileGID reports 2 yet takes flip bits as a third argument, and
  // getPropertiesForGID reports 1 yet takes a layer as a second.
  expectCases({
      {"[cc.TMXLayer.create.length, cc.TMXLayer.prototype.setTileGID.length,"
       " cc.TMXLayer.prototype.getTileGIDAt.length, cc.TMXTiledMap.prototype.getPropertiesForGID.length,"
       " cc.TMXMapInfo.createWithXML.length, cc.TileMapAtlas.create.length].join()",
       "3,2,1,1,2,4"},
  });
}

// Every prototype function of the seven classes, called on its own
// prototype, finds no native object.
TEST_F(TileMaps, PrototypesHaveNoNativeObject) {
  // Calls each function with four arguments, more than most of them accept, and still wants the
  // native object error: the object is checked before the argument count. A call that succeeds
  // adds its name to bad, one with another message adds that message, so a failure lists every
  // offender at once and an empty text means there were none. Only own names are walked; functions
  // inherited from a parent prototype are not covered.
  expectCases({
      {"var bad = [];"
       "['TMXMapInfo', 'TMXLayerInfo', 'TMXTilesetInfo', 'TMXObjectGroup', 'TMXLayer', 'TMXTiledMap',"
       " 'TileMapAtlas'].forEach(function (c) {"
       "  var p = cc[c].prototype;"
       "  Object.getOwnPropertyNames(p).forEach(function (n) {"
       "    if (n === 'ctor' || n === 'constructor' || n === '__nativeObj' || n === 'getTiles' ||"
       "        n === 'getTileFlagsAt') return;"
       "    try { p[n].call(p, 1, 2, 3, 4); bad.push(n); }"
       "    catch (e) { if (String(e.message) !== 'js_cocos2dx_' + c + '_' + n + ' : Invalid Native Object')"
       "      bad.push(c + '.' + n + ': ' + e.message); }"
       "  });"
       "}); bad.join('; ')",
       ""},
      // Bound to an object of another class reads as unbound.
      {"cc.TMXLayer.prototype.getLayerName.call(info)", "js_cocos2dx_TMXLayer_getLayerName : Invalid Native Object"},
      {"cc.TMXMapInfo.prototype.getLayers.call(layerInfo)", "js_cocos2dx_TMXMapInfo_getLayers : Invalid Native Object"},
  });
}

// The GID getter strips the flip bits and the flag getter gives only them. Index 4 is tile (0, 1),
// with the raw value 2147483649: its GID is 1 and its flags are 2147483648. Indexes 5 and 6 do the
// same for 1073741824 and 536870912.
TEST_F(TileMaps, EveryEncodingGivesTheSameGids) {
  for (const char* encoding : {"csv", "xml", "base64", "zlib", "gzip"}) {
    SCOPED_TRACE(encoding);
    // Every case builds its own map from this prefix, so none depends on what another did to the
    // layer.
    const std::string make =
        std::string("var m = cc.TMXTiledMap.createWithXML(mapXML('orthogonal', data.") + encoding + "), root);";
    // Case keeps bare pointers, and the strings behind these c_str() calls are temporaries that
    // live until the whole expectCases statement ends. Building the vector in a variable first
    // would leave the pointers dangling.
    expectCases({
        {(make + "gids(m.getLayer('ground'))").c_str(), "1,2,3,0,1,2,3,8,0,0,0,5"},
        {(make + "flags(m.getLayer('ground'))").c_str(),
         "0,0,0,0,2147483648,1073741824,536870912,0,0,0,0,0"},
        // The raw GIDs keep their flip bits; those above 2^31 come back as doubles.
        {(make + "Array.prototype.join.call(m.getLayer('ground').getTiles())").c_str(),
         "1,2,3,0,2147483649,1073741826,536870915,8,0,0,0,5"},
    });
  }
}

// Declared sizes are checked against the data: a mismatch, undecodable data
// or a huge size fails the load instead of reading past the data.
TEST_F(TileMaps, BadMapsFailTheLoad) {
  // Script expressions that give the XML, each with one thing wrong. The layer needs 12 GIDs: the
  // CSV rows offer 11, then 13, then an x, then 4294967296, one more than 32 bits hold; the XML
  // row offers 13, since new Array(14).join() repeats its text 13 times. 100000 × 100000 asks for
  // 10^10 tiles. The rows using replace rely on the exact text mapXML writes: when nothing
  // matches, replace returns the good map and the row fails.
  const std::vector<std::string> bad = {
      "mapXML('orthogonal', '<data encoding=\"csv\">1,2,3,0,1,2,3,8,0,0,0</data>')",
      "mapXML('orthogonal', '<data encoding=\"csv\">1,2,3,0,1,2,3,8,0,0,0,5,6</data>')",
      "mapXML('orthogonal', '<data encoding=\"csv\">1,2,3,0,1,2,x,8,0,0,0,5</data>')",
      "mapXML('orthogonal', '<data encoding=\"csv\">1,2,3,0,1,2,4294967296,8,0,0,0,5</data>')",
      "mapXML('orthogonal', '<data>' + new Array(14).join('<tile gid=\"1\"/>') + '</data>')",
      "mapXML('orthogonal', '<data encoding=\"base64\">"
      "AQAAAAIAAAADAAAAAAAAAAEAAIACAABAAwAAIAgAAAAAAAAAAAAAAAAAAAA=</data>')",
      "mapXML('orthogonal', '<data encoding=\"base64\" compression=\"zlib\">"
      "eJxjZGBgYAJiZgYIYGRgaADyHYB8BQ4GVMAKkWcAAB3QAPs=</data>')",
      "mapXML('orthogonal', '<data encoding=\"base64\" compression=\"zlib\">AAAAAAAAAAAAAAAA</data>')",
      "mapXML('orthogonal', '<data encoding=\"base64\">!!!!</data>')",
      "mapXML('orthogonal', '<data encoding=\"base64\" compression=\"lzma\">AAAA</data>')",
      "mapXML('orthogonal', '<data encoding=\"hex\">00</data>')",
      "mapXML('orthogonal', data.csv).replace('layer name=\"ground\" width=\"4\" height=\"3\"',"
      " 'layer name=\"ground\" width=\"100000\" height=\"100000\"')",
      "mapXML('orthogonal', data.csv).replace('width=\"4\" height=\"3\" tilewidth',"
      " 'width=\"-4\" height=\"3\" tilewidth')",
      "mapXML('orthogonal', data.csv).replace('<data', '<nodata').replace('</data', '</nodata')",
      "'<map'",
      "'<notamap/>'",
      "''",
  };
  for (const std::string& text : bad) {
    // The same text goes through both creators and through init on an existing object. The
    // creators answer null and init answers false; a thrown error would give its message instead
    // and fail the row.
    expectCases({
        {("cc.TMXTiledMap.createWithXML(" + text + ", root)").c_str(), "null"},
        {("cc.TMXMapInfo.createWithXML(" + text + ", root)").c_str(), "null"},
        {("new cc.TMXMapInfo().initWithXML(" + text + ", root)").c_str(), "false"},
    });
  }
}

TEST_F(TileMaps, PositionsFollowTheOrientation) {
  // Map rows count from the top while positions grow upwards, so in the orthogonal map tile (1,
  // 2), in the last of 3 rows, is at 8,0 and tile (1, 0) is at 8,16. Hexagonal columns step by 6,
  // three quarters of the width, and odd ones sit half a tile lower, hence 6,-4. The leading
  // numbers show that isometric is 2 and hexagonal 1. Opacity 0.5 of 255 is 127.5, cut to 127.
  expectCases({
      {"['orthogonal', 'isometric', 'hexagonal', 'staggered'].map(function (o) {"
       "  var m = cc.TMXTiledMap.createWithXML(mapXML(o, data.csv), root);"
       "  var p = m.getLayer('ground').getPositionAt({x: 1, y: 2});"
       "  return m.getMapOrientation() + ':' + p.x + ',' + p.y; }).join(' ')",
       "0:8,0 2:8,4 1:6,-4 3:8,0"},
      {"var t = layer.getTileAt({x: 1, y: 0}); [t.getPositionX(), t.getPositionY(), t.getOpacity()].join()",
       "8,16,127"},
      {"var r = layer.getTileAt({x: 2, y: 0}).getTextureRect(); [r.x, r.y, r.width, r.height].join()", "16,0,8,8"},
      {"var h = layer.getTileAt({x: 0, y: 1}); [h.isFlippedX(), h.isFlippedY()].join()", "true,false"},
      {"var v = layer.getTileAt({x: 1, y: 1}); [v.isFlippedX(), v.isFlippedY()].join()", "false,true"},
  });
}

TEST_F(TileMaps, RecordsHoldWhatTheFileSays) {
  // Tile id 2 with firstgid 1 gives the property key 3. For GID 6 the index is 6 - 1 = 5; with 32
  // / 8 = 4 columns that is column 1, row 1, so the rectangle starts at 8,8, and 2147483654 is the
  // same GID with the top bit set. The hero's x is 8 + 2 = 10 and its y is 24 - 8 - 4 - 2 = 10:
  // map height less its y, the group's offset and its own height. A missing property joins as
  // empty text, and a missing object is an empty object, not null.
  expectCases({
      {"[info.getOrientation(), info.getMapSize().width, info.getMapSize().height, info.getTileSize().width,"
       " info.getProperties().music, info.getTMXFileName(), info.getParentElement(),"
       " info.getLayerAttribs(), info.isStoringCharacters()].join()",
       "0,4,3,8,calm,,0,16,false"},
      {"[layerInfo.getProperties().depth, info.getLayers().length, info.getTilesets().length].join()", "1,1,1"},
      {"var tp = info.getTileProperties(); [Object.keys(tp).join(), typeof tp[3], tp[3].solid].join()", "3,object,true"},
      {"JSON.stringify(tileset.getRectForGID(6))", "{\"x\":8,\"y\":8,\"width\":8,\"height\":8}"},
      // Flip bits do not move the rectangle; -1 is the GID 4294967295.
      {"JSON.stringify(tileset.getRectForGID(2147483654))", "{\"x\":8,\"y\":8,\"width\":8,\"height\":8}"},
      {"JSON.stringify(tileset.getRectForGID(-1)) === JSON.stringify(tileset.getRectForGID(4294967295))", "true"},
      {"[group.getGroupName(), group.getProperty('kind'), group.getProperty('none'),"
       " group.getPositionOffset().x, group.getPositionOffset().y, group.getObjects().length].join()",
       "spawns,enemy,,2,4,3"},
      // Positions from the map's bottom edge, with the group's offset.
      {"var o = group.getObject('hero'); [o.x, o.y, o.width, o.height, o.type, o.hp, o.id].join()",
       "10,10,4,2,start,10,1"},
      {"[group.getObject('path').polylinePoints, group.getObject('zone').points].join('|')", "0,0 8,8|0,0 8,0 8,8"},
      {"Object.keys(group.getObject('nobody')).length", "0"},
  });
}

TEST_F(TileMaps, RecordNatives) {
  // Rows here lean on each other. The setLayers call that fails at element 1 has already made l2,
  // which the next row stores, and the list gives back the same script objects. setParentGID(NaN)
  // throws after 7 was set, and the next row shows that 7 survived. A group listed twice counts
  // twice. Arguments are converted the script way: 0 and 'x' become false and true, and the file
  // name 12 becomes text. The wording of a wrong-count error differs between functions, so each
  // row spells out its own.
  expectCases({
      {"cc.TMXMapInfo.create()", "js_cocos2dx_TMXMapInfo_create : wrong number of arguments"},
      {"cc.TMXMapInfo.create('missing.tmx')", "null"},
      {"cc.TMXMapInfo.createWithXML('<map/>')", "js_cocos2dx_TMXMapInfo_createWithXML : wrong number of arguments"},
      {"info.getLayers(0)", "js_cocos2dx_TMXMapInfo_getLayers : wrong number of arguments"},
      {"info.getOrientation(0)", "js_cocos2dx_TMXMapInfo_getOrientation : wrong number of arguments: 1, was expecting 0"},
      {"info.getTileProperties(0)",
       "js_cocos2dx_TMXMapInfo_getTileProperties : wrong number of arguments: 1, was expecting 0"},
      {"var l2 = new cc.TMXLayerInfo(); info.setLayers([layerInfo, 5, l2, tileset, {}])",
       "js_cocos2dx_TMXMapInfo_setLayers : Error processing arguments: element 1 of the list is not a "
       "cc.TMXLayerInfo"},
      {"info.setLayers([layerInfo, l2]); var ls = info.getLayers(); [ls.length, ls[0] === layerInfo, ls[1] === l2].join()",
       "2,true,true"},
      {"info.setLayers(5)", "js_cocos2dx_TMXMapInfo_setLayers : Error processing arguments"},
      {"info.setTilesets([layerInfo, tileset])",
       "js_cocos2dx_TMXMapInfo_setTilesets : Error processing arguments: element 0 of the list is not a "
       "cc.TMXTilesetInfo"},
      {"info.setTilesets([tileset]); info.getTilesets().length", "1"},
      {"info.setObjectGroups([group, group]); info.getObjectGroups().length", "2"},
      {"info.setTileProperties({'3': {a: 1}}); var tp = info.getTileProperties(); [Object.keys(tp).join(), tp[3].a].join()",
       "3,1"},
      {"info.setTileProperties(5)", "js_cocos2dx_TMXMapInfo_setTileProperties : Error processing arguments"},
      {"info.setStoringCharacters(0); info.isStoringCharacters()", "false"},
      {"info.setStoringCharacters('x'); info.isStoringCharacters()", "true"},
      {"info.setParentGID(7); info.setParentGID(NaN)", "js_cocos2dx_TMXMapInfo_setParentGID : Error processing arguments"},
      {"info.getParentGID()", "7"},
      {"info.setCurrentString('abc'); info.getCurrentString()", "abc"},
      {"info.setOrientation(2); info.setLayerAttribs(4); info.setParentElement(3);"
       " [info.getOrientation(), info.getLayerAttribs(), info.getParentElement()].join()",
       "2,4,3"},
      {"info.setMapSize({width: 5, height: 6}); info.setTileSize({width: 7, height: 9});"
       " [info.getMapSize().height, info.getTileSize().height].join()",
       "6,9"},
      {"info.setTMXFileName(12); info.getTMXFileName()", "12"},
      {"info.parseXMLString(mapXML('isometric', data.xml))", "true"},
      {"info.parseXMLString('<bad')", "false"},
      {"info.parseXMLFile('missing.tmx')", "false"},
      {"group.setObjects({})", "js_cocos2dx_TMXObjectGroup_setObjects : Error processing arguments"},
      {"group.setObjects([]); group.getObjects().length", "0"},
      {"group.getObjects(1)", "js_cocos2dx_TMXObjectGroup_getObjects : wrong number of arguments"},
      {"group.setGroupName('g'); group.setPositionOffset({x: 1, y: 2}); group.setProperties({k: 'v'});"
       " [group.getGroupName(), group.getPositionOffset().y, group.getProperties().k].join()",
       "g,2,v"},
      {"layerInfo.setProperties(undefined); Object.keys(layerInfo.getProperties()).length", "0"},
      {"layerInfo.getProperties(1)",
       "js_cocos2dx_TMXLayerInfo_getProperties : wrong number of arguments: 1, was expecting 0"},
      {"tileset.getRectForGID()",
       "js_cocos2dx_TMXTilesetInfo_getRectForGID : wrong number of arguments: 0, was expecting 1"},
  });
}

TEST_F(TileMaps, MapNode) {
  // getPropertiesForGID has two forms. With a GID alone it gives the tile's properties, or null
  // for a tile without any, such as 7; with a layer as second argument it answers whether there
  // are any. NaN fits neither form, so it reads as a wrong number of arguments, while a plain
  // object in the layer's place fails as unbound. setMapOrientation cuts 2.9 to 2 and refuses NaN,
  // leaving 0 in place. The map has one child because only the layer is a node in it; the object
  // group is not. Two nulls join as a single comma.
  expectCases({
      {"[map.getMapSize().width, map.getTileSize().height, map.getMapOrientation(), map.getProperty('music'),"
       " map.getChildrenCount(), layer instanceof cc.TMXLayer, layer.getParent() === map].join()",
       "4,8,0,calm,1,true,true"},
      {"[map.getLayer('nope'), map.getObjectGroup('nope')].join()", ","},
      {"map.getObjectGroup('spawns').getObject('hero').hp", "10"},
      {"map.getObjectGroups()[0] === map.getObjectGroup('spawns')", "true"},
      {"map.getPropertiesForGID(3).solid", "true"},
      {"map.getPropertiesForGID(7)", "null"},
      {"map.getPropertiesForGID(3, layer) + ',' + map.getPropertiesForGID(7, layer) + ',' + layer.getLayerName()",
       "true,false,ground"},
      {"map.getPropertiesForGID(7, 8)", "js_cocos2dx_TMXTiledMap_getPropertiesForGID : wrong number of arguments"},
      {"map.getPropertiesForGID()", "js_cocos2dx_TMXTiledMap_getPropertiesForGID : wrong number of arguments"},
      {"map.getPropertiesForGID(NaN)", "js_cocos2dx_TMXTiledMap_getPropertiesForGID : wrong number of arguments"},
      {"map.getPropertiesForGID(7, {})", "Invalid Native Object"},
      {"map.getObjectGroups(1)", "js_cocos2dx_TMXTiledMap_getObjectGroups : wrong number of arguments"},
      {"map.getProperties(1)", "js_cocos2dx_TMXTiledMap_getProperties : wrong number of arguments: 1, was expecting 0"},
      {"map.setMapOrientation(NaN)", "js_cocos2dx_TMXTiledMap_setMapOrientation : Error processing arguments"},
      {"map.getMapOrientation()", "0"},
      {"map.setMapOrientation(2.9); map.getMapOrientation()", "2"},
      {"map.setObjectGroups([group, 5, {}])",
       "js_cocos2dx_TMXTiledMap_setObjectGroups : Error processing arguments: element 1 of the list is not a "
       "cc.TMXObjectGroup"},
      {"map.setObjectGroups([group]); map.getObjectGroups().length", "1"},
      {"map.setObjectGroups(5)", "js_cocos2dx_TMXTiledMap_setObjectGroups : Error processing arguments"},
      {"map.setProperties(null); Object.keys(map.getProperties()).length", "0"},
      {"map.setMapSize({width: 2, height: 2}); map.setTileSize({width: 3, height: 3});"
       " map.getMapSize().width + map.getTileSize().width",
       "5"},
      {"cc.TMXTiledMap.create()", "js_cocos2dx_TMXTiledMap_create : wrong number of arguments"},
      {"cc.TMXTiledMap.create(null)", "js_cocos2dx_TMXTiledMap_create : Error processing arguments"},
      {"cc.TMXTiledMap.create(5)", "null"},
      {"cc.TMXTiledMap.createWithXML(null, root)",
       "js_cocos2dx_TMXTiledMap_createWithXML : Error processing arguments"},
      {"new cc.TMXTiledMap().initWithXML(mapXML('orthogonal', data.zlib), root)", "true"},
      {"map.initWithXML(1)", "js_cocos2dx_TMXTiledMap_initWithXML : wrong number of arguments: 1, was expecting 2"},
      {"new cc.TMXTiledMap().initWithTMXFile('missing.tmx')", "false"},
  });
}

// A map file naming an external tileset finds it, and its image, beside
// itself.
TEST_F(TileMaps, MapFileWithExternalTileset) {
  // The image path is relative to this file, not to the map: from maps/sets, ../../tiles.png is
  // the image SetUp saved in the top directory. No firstgid is given here, since the map that uses
  // the tileset supplies it.
  write("maps/sets/ground.tsx",
        "<?xml version=\"1.0\"?><tileset name=\"ext\" tilewidth=\"8\" tileheight=\"8\" spacing=\"0\">"
        "<image source=\"../../tiles.png\" width=\"32\" height=\"16\"/>"
        "<tile id=\"0\"><properties><property name=\"kind\" value=\"grass\"/></properties></tile></tileset>");
  // Starts the tileset at GID 5, so the layer's 5 and 6 are tile ids 0 and 1 of the external file.
  write("maps/world.tmx",
        "<?xml version=\"1.0\"?><map version=\"1.0\" orientation=\"orthogonal\" width=\"2\" height=\"1\""
        " tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"5\" source=\"sets/ground.tsx\"/>"
        "<layer name=\"top\" width=\"2\" height=\"1\"><data encoding=\"csv\">5,6</data></layer></map>");
  // GID 6 less the first GID 5 is index 1, so its rectangle starts at x 8, and GID 5 finds the
  // properties of tile id 0. Were firstgid lost on the way through the external file, both answers
  // would change. A texture that is not null shows that the image path was resolved too.
  expectCases({
      {"var w = cc.TMXTiledMap.create(root + 'maps/world.tmx'); var top = w.getLayer('top');"
       " [top.getTileGIDAt({x: 1, y: 0}), top.getTileSet().getRectForGID(6).x, w.getPropertiesForGID(5).kind,"
       " top.getTexture() !== null].join()",
       "6,8,grass,true"},
      {"cc.TMXMapInfo.create(root + 'maps/world.tmx').getTMXFileName() === root + 'maps/world.tmx'", "true"},
      {"new cc.TMXMapInfo().initWithTMXFile(root + 'maps/world.tmx')", "true"},
  });
  // sets/none.tsx is not written in this test. The map has no layer either, so the missing tileset
  // is what has to stop the load.
  write("maps/broken.tmx",
        "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
        "<tileset firstgid=\"1\" source=\"sets/none.tsx\"/></map>");
  expectCases({{"cc.TMXTiledMap.create(root + 'maps/broken.tmx')", "null"}});
}

TEST_F(TileMaps, LayerNatives) {
  // Follows one layer through a chain of edits. A refused setTiles leaves the twelve GIDs alone;
  // setTileGID with flip bits stores both, and without them clears the old ones, giving 6,0. The
  // calls that fail or fall outside must then leave that 6 in place. getTileAt gives null outside
  // the layer and also for an empty tile inside it, such as (3, 0). Asked twice, it returns the
  // same sprite, and a new GID changes that sprite: 7 - 1 = 6 is column 2, row 1, so 16,8.
  // Removing the tile takes the sprite off the layer.
  expectCases({
      {"[layer.getLayerName(), layer.getLayerSize().width, layer.getMapTileSize().width, layer.getLayerOrientation(),"
       " layer.getProperty('depth'), layer.getProperties().depth, layer.getTexture() !== null].join()",
       "ground,4,8,0,1,1,true"},
      {"layer.getTileGIDAt({x: 1, y: 2}, {})", "js_cocos2dx_TMXLayer_getTileGIDAt : Error processing arguments"},
      {"layer.getTileGIDAt()", "js_cocos2dx_TMXLayer_getTileGIDAt : wrong number of arguments: 0, was expecting 1"},
      {"layer.setTiles([1, 2, 3])", "js_cocos2dx_TMXLayer_setTiles : Error processing arguments"},
      {"layer.setTiles()", "js_cocos2dx_TMXLayer_setTiles : wrong number of arguments: 0, was expecting 1"},
      {"gids(layer)", "1,2,3,0,1,2,3,8,0,0,0,5"},
      {"layer.setTileGID(5, {x: 0, y: 0}, 2147483648); [layer.getTileGIDAt({x: 0, y: 0}),"
       " layer.getTileFlagsAt({x: 0, y: 0})].join()",
       "5,2147483648"},
      {"layer.setTileGID(6, {x: 0, y: 0}); [layer.getTileGIDAt({x: 0, y: 0}), layer.getTileFlagsAt({x: 0, y: 0})].join()",
       "6,0"},
      {"layer.setTileGID(5)", "js_cocos2dx_TMXLayer_setTileGID : wrong number of arguments"},
      {"layer.setTileGID(NaN, {x: 0, y: 0})", "js_cocos2dx_TMXLayer_setTileGID : wrong number of arguments"},
      {"layer.setTileGID(5, {x: 0, y: 0}, NaN)", "js_cocos2dx_TMXLayer_setTileGID : wrong number of arguments"},
      // GIDs of 2^31 and above and coordinates outside the layer change nothing.
      {"layer.setTileGID(-1, {x: 0, y: 0}); layer.setTileGID(2147483648, {x: 0, y: 0});"
       " layer.setTileGID(3, {x: 4294967295, y: 0}); layer.setTileGID(3, {x: 4, y: 0});"
       " layer.setTileGID(3, {x: NaN, y: 0}); layer.removeTileAt({x: -1, y: 0}); gids(layer)",
       "6,2,3,0,1,2,3,8,0,0,0,5"},
      {"[layer.getTileGIDAt({x: 4294967295, y: 4294967295}), layer.getTileAt({x: 0, y: 3}),"
       " layer.getTileAt({x: 3, y: 0}), layer.getTileAt({x: NaN, y: 0})].join()",
       "0,,,"},
      {"var t = layer.getTileAt({x: 2, y: 0}); [t instanceof cc.Sprite, t === layer.getTileAt({x: 2, y: 0}),"
       " t.getParent() === layer].join()",
       "true,true,true"},
      {"layer.setTileGID(7, {x: 2, y: 0}); t.getTextureRect().x + ',' + t.getTextureRect().y", "16,8"},
      {"layer.removeTileAt({x: 2, y: 0}); [layer.getTileGIDAt({x: 2, y: 0}), layer.getTileAt({x: 2, y: 0}),"
       " t.getParent()].join()",
       "0,,"},
      {"layer.setTileGID(0, {x: 1, y: 0}); layer.getTileGIDAt({x: 1, y: 0})", "0"},
      {"layer.getTileSet() === layer.getTileSet() && layer.getTileSet() instanceof cc.TMXTilesetInfo", "true"},
      {"layer.setTileSet(null)", "js_cocos2dx_TMXLayer_setTileSet : Error processing arguments"},
      {"layer.setTileSet({})", "Invalid Native Object"},
      {"layer.setTileSet(layerInfo)", "js_cocos2dx_TMXLayer_setTileSet : Error processing arguments"},
      {"layer.getTileSet() !== null", "true"},
      {"layer.getProperties(1)", "js_cocos2dx_TMXLayer_getProperties : wrong number of arguments"},
      {"layer.setLayerName(9); layer.setLayerOrientation(2); layer.setLayerSize({width: 4, height: 3});"
       " layer.setMapTileSize({width: 8, height: 8}); layer.setProperties({a: 'b'}); layer.setupTiles();"
       " [layer.getLayerName(), layer.getLayerOrientation(), layer.getProperty('a')].join()",
       "9,2,b"},
      {"layer.setLayerOrientation(NaN)", "js_cocos2dx_TMXLayer_setLayerOrientation : Error processing arguments"},
  });
}

// Every call by tile coordinate outside the layer answers as before and
// writes one line naming the call and the tile.
TEST_F(TileMaps, ATileOutsideTheLayerWritesOneLine) {
  // value is the call's result as text. lines is the entire output expected on stdout, line end
  // included, and "" demands silence.
  struct Row {
    const char* src;
    const char* value;
    const char* lines;
  } rows[] = {
      {"layer.getTileGIDAt({x: 4, y: 0})", "0", "TMXLayer::getTileGIDAt: no tile at (4, 0)\n"},
      {"layer.getTileGIDAt({x: 0, y: -1})", "0", "TMXLayer::getTileGIDAt: no tile at (0, -1)\n"},
      {"layer.getTileGIDAt({x: NaN, y: 0})", "0", "TMXLayer::getTileGIDAt: no tile at (nan, 0)\n"},
      {"layer.getTileAt({x: 0, y: 3})", "null", "TMXLayer::getTileAt: no tile at (0, 3)\n"},
      {"layer.getTileGIDAt({x: 1, y: 0}) + ',' + layer.getTileGIDAt({x: 3, y: 2})", "2,5", ""},
  };
  for (const Row& row : rows) {
    // Each row runs once, inside one capture, so a second line for the same call or a stray print
    // fails it as surely as a missing one. The last row reads two tiles inside the layer, one of
    // them the corner (3, 2), and must print nothing.
    EXPECT_EQ(runAndLog(row.src), std::make_pair(std::string(row.value), std::string(row.lines))) << row.src;
  }
}

// Text read from a map is escaped in its lines.
TEST_F(TileMaps, AnOrientationFromTheFileIsEscapedInItsLine) {
  testing::internal::CaptureStdout();
  // The XML parser turns the character reference into a real line break inside the attribute. An
  // orientation the parser does not know is logged but does not refuse the map, so the result is
  // still an object.
  EXPECT_EQ(run("cc.TMXMapInfo.createWithXML(mapXML('iso&#10;metric', data.csv), root) !== null"), "true");
  const std::string out = testing::internal::GetCapturedStdout();
  // Searched for instead of compared whole, because the start of the line is not fixed here. The
  // doubled backslash stands for a backslash and an n in the output, not a line break.
  EXPECT_NE(out.find(": unsupported orientation \"iso\\nmetric\"\n"), std::string::npos) << out;
  // The line's own end must be the only break. Printed raw, the orientation would add a second one
  // and make one message look like two.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

// After releaseMap a layer has no tiles: getters give 0 or null, setters do nothing.
TEST_F(TileMaps, ReleasedLayerIsSafe) {
  // The first row joins twelve zeros, an empty text for the null sprite and a 0 for the flags;
  // tile (0, 1) had a flip bit before the release. The second row tries both forms of setTileGID,
  // sets the tiles up again and releases once more, and nothing may come back. getTiles still
  // lists 4 × 3 zeros, so the layer keeps its size.
  expectCases({
      {"layer.releaseMap(); [gids(layer), layer.getTileAt({x: 0, y: 0}), layer.getTileFlagsAt({x: 0, y: 1})].join()",
       "0,0,0,0,0,0,0,0,0,0,0,0,,0"},
      {"layer.setTileGID(3, {x: 0, y: 0}); layer.setTileGID(3, {x: 0, y: 0}, 0); layer.removeTileAt({x: 0, y: 0});"
       " layer.setupTiles(); layer.releaseMap(); layer.getTileGIDAt({x: 0, y: 0})",
       "0"},
      {"Array.prototype.join.call(layer.getTiles())", "0,0,0,0,0,0,0,0,0,0,0,0"},
  });
}

TEST_F(TileMaps, LayersFromRecords) {
  // Three kinds of wrong argument give two errors: null and a bound object of another class are
  // argument errors, while a plain object is unbound. With null first and {} second the unbound
  // error wins, so a null is refused only after the other arguments were looked at. A layer made
  // with new stays empty until initWithTilesetInfo gives it the same three records that create
  // takes.
  expectCases({
      {"var made = cc.TMXLayer.create(tileset, layerInfo, info); [made.getLayerName(), gids(made)].join('|')",
       "ground|1,2,3,0,1,2,3,8,0,0,0,5"},
      {"cc.TMXLayer.create(null, layerInfo, info)", "js_cocos2dx_TMXLayer_create : Error processing arguments"},
      {"cc.TMXLayer.create({}, layerInfo, info)", "Invalid Native Object"},
      {"cc.TMXLayer.create(null, {}, info)", "Invalid Native Object"},
      {"cc.TMXLayer.create(layerInfo, layerInfo, info)", "js_cocos2dx_TMXLayer_create : Error processing arguments"},
      {"cc.TMXLayer.create(tileset, layerInfo)", "js_cocos2dx_TMXLayer_create : wrong number of arguments"},
      {"var fresh = new cc.TMXLayer(); fresh.initWithTilesetInfo(tileset, layerInfo, info)", "true"},
      {"fresh.initWithTilesetInfo(tileset, tileset, info)", "js_cocos2dx_TMXLayer_initWithTilesetInfo : Error processing arguments"},
      {"fresh.initWithTilesetInfo(tileset, layerInfo)",
       "js_cocos2dx_TMXLayer_initWithTilesetInfo : wrong number of arguments: 2, was expecting 3"},
      // An image that does not load leaves the layer without a texture; its
      // tiles are still there.
      {"var dark = cc.TMXTiledMap.createWithXML(mapXML('orthogonal', data.csv, 'none.png'), root).getLayer('ground');"
       " [String(dark.getTexture()), dark.getTileAt({x: 0, y: 0}) instanceof cc.Sprite, gids(dark)].join('|')",
       "null|true|1,2,3,0,1,2,3,8,0,0,0,5"},
  });
}

// A TGA header: uncompressed (2) or RLE (10), width × height, depth bits.
std::vector<unsigned char> tgaHeader(unsigned char type, int width, int height, unsigned char depth) {
  // Eighteen bytes, with the type at 2, the width at 12, the height at 14 and the depth at 16.
  // Sizes are stored low byte first: 4000 is 0x0fa0, written as a0 0f, so they must fit in 16
  // bits. The zeros at the front mean no id text and no colour map, which puts the pixels straight
  // after the header.
  return {0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<unsigned char>(width & 0xff),
          static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(height & 0xff),
          static_cast<unsigned char>(height >> 8), depth, 0};
}

// Takes head by value, so the caller's header stays as it was. The body's length is not compared
// with the header's size, which is what lets a test promise more pixels than it writes.
std::vector<unsigned char> withBody(std::vector<unsigned char> head, const std::vector<unsigned char>& body) {
  head.insert(head.end(), body.begin(), body.end());
  return head;
}

// Two good maps hold the same 3 × 2 cells, so both decoders must give the same answers. The first
// stored row is y 0, and bytes 30, 20, 10 read back as red 10, green 20, blue 30. In the RLE file
// a packet byte of 0x80 or more is a run and a smaller one literals, with the count one more than
// the low seven bits: 1 + 1 + 3 + 1 = 6 cells. The run of three starts at (2, 0) and carries on
// into the next row.
TEST_F(TileMaps, TileMapAtlas) {
  // 3 × 2, 24 bits, blue-green-red: cells (1,0)=(10,20,30), (2,1)=(40,50,60).
  write("map24.tga", withBody(tgaHeader(2, 3, 2, 24), {0, 0, 0, 30, 20, 10, 0, 0, 0,  //
                                                        0, 0, 0, 0, 0, 0, 60, 50, 40}));
  // The same cells in 32-bit RLE: a run of one, literals, a run of three.
  write("map32.tga", withBody(tgaHeader(10, 3, 2, 32), {0x80, 0, 0, 0, 0,                  //
                                                        0x00, 30, 20, 10, 255,            //
                                                        0x82, 0, 0, 0, 0,                 //
                                                        0x00, 60, 50, 40, 255}));
  // The header calls for 3 × 2 × 3 = 18 bytes of pixels, but only 3 follow.
  write("short.tga", withBody(tgaHeader(2, 3, 2, 24), {1, 2, 3}));
  // 0xff is a run of 128 pixels in an image that has room for 6.
  write("overrun.tga", withBody(tgaHeader(10, 3, 2, 24), {0xff, 1, 2, 3}));
  // 32767 × 32767 × 3 is 3221028867 bytes, more than a signed 32-bit size can hold, with 3 bytes
  // behind it.
  write("huge.tga", withBody(tgaHeader(2, 32767, 32767, 24), {1, 2, 3}));
  // Promises 16000000 pixels, but its one run supplies 128.
  write("rlebig.tga", withBody(tgaHeader(10, 4000, 4000, 24), {0xff, 1, 2, 3}));
  // Type 1 is a colour-mapped image, neither of the two types the good maps use.
  write("indexed.tga", withBody(tgaHeader(1, 1, 1, 8), {1}));
  // Ends after three bytes, before the 18-byte header is complete.
  write("tiny.tga", std::vector<unsigned char>{0, 0, 2});
  // Rows share a and b. A cell outside the map reads as black, and setting one returns undefined
  // without an error. setTGAInfo refuses null, and the next reads show that the atlas kept its
  // cells: (0, 0) still has red 9. The row with none.png fails although its map is good, so the
  // image is needed as well.
  expectCases({
      {"var a = cc.TileMapAtlas.create(root + 'tiles.png', root + 'map24.tga', 16.9, 8);"
       " var c = a.getTileAt({x: 1, y: 0}), d = a.getTileAt({x: 2, y: 1}); [c.r, c.g, c.b, d.r, d.g, d.b].join()",
       "10,20,30,40,50,60"},
      {"var b = cc.TileMapAtlas.create(root + 'tiles.png', root + 'map32.tga', 8, 8);"
       " var e = b.getTileAt({x: 1, y: 0}), f = b.getTileAt({x: 2, y: 1}); [e.r, e.g, e.b, f.r, f.g, f.b].join()",
       "10,20,30,40,50,60"},
      {"a.setTile({r: 9, g: 8, b: 7}, {x: 0, y: 0}); var g = a.getTileAt({x: 0, y: 0}); [g.r, g.g, g.b].join()",
       "9,8,7"},
      {"[a.getTileAt({x: 3, y: 0}).r, a.getTileAt({x: 4294967295, y: 0}).r, a.getTileAt({x: NaN, y: 0}).r].join()",
       "0,0,0"},
      {"a.setTile({r: 1, g: 2, b: 3}, {x: 0, y: 2}); a.setTile({r: 1, g: 2, b: 3}, {x: -1, y: 0})", "undefined"},
      {"a.getTGAInfo()", "null"},
      {"a.getTGAInfo(1)", "js_cocos2dx_TileMapAtlas_getTGAInfo : wrong number of arguments: 1, was expecting 0"},
      {"a.setTGAInfo(null)", "js_cocos2dx_TileMapAtlas_setTGAInfo : Error processing arguments"},
      {"a.setTGAInfo()", "js_cocos2dx_TileMapAtlas_setTGAInfo : wrong number of arguments: 0, was expecting 1"},
      {"a.getTileAt({x: 0, y: 0}).r", "9"},
      {"a.setTile({r: 1, g: 2, b: 3}, 5)", "js_cocos2dx_TileMapAtlas_setTile : Error processing arguments"},
      {"a.getTileAt()", "js_cocos2dx_TileMapAtlas_getTileAt : wrong number of arguments: 0, was expecting 1"},
      {"cc.TileMapAtlas.create(root + 'tiles.png', root + 'map24.tga', 8)",
       "js_cocos2dx_TileMapAtlas_create : wrong number of arguments"},
      {"cc.TileMapAtlas.create(root + 'tiles.png', root + 'map24.tga', NaN, 8)",
       "js_cocos2dx_TileMapAtlas_create : Error processing arguments"},
      {"new cc.TileMapAtlas().initWithTileFile(root + 'tiles.png', root + 'map24.tga', 8, 8)", "true"},
      {"new cc.TileMapAtlas().initWithTileFile(root + 'tiles.png', root + 'map24.tga', 8)",
       "js_cocos2dx_TileMapAtlas_initWithTileFile : wrong number of arguments: 3, was expecting 4"},
      {"cc.TileMapAtlas.create(root + 'none.png', root + 'map24.tga', 8, 8)", "null"},
  });
  // The width 16.9 given to create is stored as 16.
  EXPECT_EQ(nativeOf<TileMapAtlas>("a")->getItemWidth(), 16);
  // Counts only cells that hold a colour: two from the file plus the one set by script. The
  // setTile calls outside the map added nothing. This has to be read before the release at the end
  // of the test.
  EXPECT_EQ(nativeOf<TileMapAtlas>("a")->getItemsToRender(), 3);  // (0,0) was set
  // Two of the six cells hold a colour, and no script changed this atlas.
  EXPECT_EQ(nativeOf<TileMapAtlas>("b")->getItemsToRender(), 2);
  // missing.tga is not written, so it stands for a file that cannot be opened. The image is the
  // good one throughout, which leaves the map file as the only reason for null.
  for (const char* bad : {"short.tga", "overrun.tga", "huge.tga", "rlebig.tga", "indexed.tga", "tiny.tga", "missing.tga"}) {
    expectCases({{(std::string("cc.TileMapAtlas.create(root + 'tiles.png', root + '") + bad + "', 8, 8)").c_str(),
                  "null"}});
  }
  // After releaseMap the atlas has no cells.
  expectCases({
      {"a.releaseMap(); a.setTile({r: 1, g: 2, b: 3}, {x: 0, y: 0}); a.releaseMap();"
       " var z = a.getTileAt({x: 0, y: 0}); [z.r, z.g, z.b].join()",
       "0,0,0"},
  });
}

}  // namespace
