// Search paths, file bytes and dictionaries of cc.FileUtils, the tiles and
// tile flags of cc.TMXLayer, TTF labels, and where the registrar puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "nodes/Label.h"
#include "natives_fixture.h"
#include "tilemap/TMX.h"

namespace {

using cocos2d::FileUtils;
using nativestest::Natives;

class Files : public Natives {
 protected:
  void SetUp() override {
    Natives::SetUp();
    evalText("var fu = cc.FileUtils.getInstance();");
  }
  void TearDown() override {
    FileUtils::getInstance()->setSearchPaths({""});
    FileUtils::getInstance()->setSearchResolutionsOrder({""});
    Natives::TearDown();
  }
};

TEST_F(Files, RegistrarPlacesEachFunctionWithItsAttributesAndLength) {
  defineShape();
  expectCases({
      {"shape(cc.PlistParser, 'getInstance')", "---0"},
      {"shape(cc.PlistParser.prototype, 'parse')", "---1"},
      {"shape(cc.PlistParser.prototype, 'init')", "EW-1"},
      {"shape(cc.Label, 'createWithTTF')", "---4"},
      {"shape(cc.Label.prototype, 'setTTFConfig')", "EW-1"},
      {"shape(cc.FileUtils.prototype, 'setSearchPaths')", "-W-1"},
      {"shape(cc.FileUtils.prototype, 'setSearchResolutionsOrder')", "-W-1"},
      {"shape(cc.FileUtils.prototype, 'getSearchPaths')", "-W-0"},
      {"shape(cc.FileUtils.prototype, 'getSearchResolutionsOrder')", "-W-0"},
      {"shape(cc.FileUtils.prototype, 'getDataFromFile')", "EW-1"},
      {"shape(cc.FileUtils.prototype, 'createDictionaryWithContentsOfFile')", "EW-1"},
      // defined twice: the second definition, of length 2, wins
      {"shape(cc.TMXLayer.prototype, 'getTileFlagsAt')", "EW-2"},
      {"shape(cc.TMXLayer.prototype, 'getTiles')", "EW-0"},
      {"shape(cc, 'pAdd') + shape(cc, 'pSub') + shape(cc, 'pClamp')", "---1---0---2"},
      {"shape(cc.math, 'mat4Multiply') + shape(cc.math, 'obbGetCorners')", "---2---1"},
      {"Object.getOwnPropertyNames(cc).filter(function (n) { return /^p[A-Z]/.test(n); }).join()",
       "pAdd,pDistanceSQ,pDistance,pSub,pNeg,pMult,pMidpoint,pDot,pCross,pPerp,pRPerp,pProject,"
       "pRotate,pNormalize,pClamp,pLengthSQ,pLength"},
      {"var names = Object.getOwnPropertyNames(cc);"
       "names.indexOf('pLength') < names.indexOf('registerTargetedDelegate')",
       "true"},
      {"Object.getOwnPropertyNames(cc.math).join()",
       "obbGetCorners,obbIntersectsObb,rayIntersectsObb,mat4CreateTranslation,mat4CreateRotation,"
       "mat4Multiply,mat4MultiplyVec3,quatMultiply"},
      // read-only and permanent: assigning and deleting fail silently
      {"cc.pAdd = 1; delete cc.pAdd; typeof cc.pAdd", "function"},
  });
}

TEST_F(Files, SearchPathsRoundTripAndAListHoldingAnythingButTextIsRefused) {
  write("x.txt", "found");
  EXPECT_EQ(run("fu.setSearchPaths(['a', root, 'b']); fu.getSearchPaths().join()"), "a/," + root + "/,b/");
  expectCases({
      {"fu.getStringFromFile('x.txt')", "found"},
      // refused whole, naming the value, the paths left as they were
      {"fu.setSearchPaths(['c', 5, root])", "Error processing arguments: element 1 of the list is not a string"},
      // an element whose getter throws fails the call with its error
      {"var arr = ['c']; Object.defineProperty(arr, 1, {get: function () { throw new Error('no'); }});"
       "fu.setSearchPaths(arr)",
       "no"},
      {"fu.getSearchPaths().length", "3"},
      {"fu.setSearchResolutionsOrder(['hd', 'sd']); fu.getSearchResolutionsOrder().join()", "hd/,sd/"},
      {"var holes = []; holes[2] = 'z'; fu.setSearchResolutionsOrder(holes)",
       "Error processing arguments: element 0 of the list is not a string"},
      {"fu.getSearchResolutionsOrder().join()", "hd/,sd/"},
      {"fu.setSearchPaths([]); fu.getSearchPaths().length", "0"},
  });
  EXPECT_EQ(FileUtils::getInstance()->getSearchResolutionsOrder(), (std::vector<std::string>{"hd/", "sd/"}));
}

TEST_F(Files, SearchPathMessages) {
  expectCases({
      {"fu.setSearchPaths({})", "Object must be an array"},
      {"fu.setSearchPaths('abc')", "Object must be an array"},
      {"fu.setSearchResolutionsOrder(7)", "Object must be an array"},
      {"fu.setSearchPaths()", "wrong number of arguments: 0, was expecting 1"},
      {"fu.getSearchPaths(1)", "wrong number of arguments: 1, was expecting 0"},
      {"fu.getSearchResolutionsOrder(1, 2)", "wrong number of arguments: 2, was expecting 0"},
      {"cc.FileUtils.prototype.getSearchPaths.call({})", "Invalid Native Object"},
      {"cc.FileUtils.prototype.setSearchPaths.call(new cc.Node(), [])", "Invalid Native Object"},
  });
}

TEST_F(Files, SearchPathsOfNullAreLoggedAsNoObject) {
  std::string log = logOf("fu.setSearchPaths(null)");
  EXPECT_NE(log.find("Function: jsval_to_string_vector"), std::string::npos) << log;
  EXPECT_NE(log.find("Error converting value to object"), std::string::npos) << log;
  EXPECT_NE(log.find("Function: js_cocos2dx_CCFileUtils_setSearchPaths"), std::string::npos) << log;
  // The conversion's message is the one raised.
  EXPECT_EQ(run("fu.setSearchResolutionsOrder(undefined)"), "Error converting value to object");
}

TEST_F(Files, DataFromFileIsEveryByte) {
  write("bin.dat", std::string("\0\1\0\377\0", 5));
  write("empty.dat", "");
  expectCases({
      {"var d = fu.getDataFromFile(root + '/bin.dat'); d instanceof Uint8Array && d.length", "5"},
      {"Array.prototype.join.call(d)", "0,1,0,255,0"},
      // script text reaches the message as text, never as a format
      {"fu.getDataFromFile('%s%n%d')", "get file(%s%n%d) data fails"},
      {"fu.getDataFromFile()", "wrong number of arguments: 0, was expecting 1"},
      {"fu.getDataFromFile(null)", "Error processing arguments"},
      {"cc.FileUtils.prototype.getDataFromFile.call({}, 'x')", "Invalid Native Object"},
  });
  EXPECT_EQ(run("fu.getDataFromFile(root + '/missing.dat')"), "get file(" + root + "/missing.dat) data fails");
  // the engine gives no data for an empty file
  EXPECT_EQ(run("fu.getDataFromFile(root + '/empty.dat')"), "get file(" + root + "/empty.dat) data fails");
}

// The system reads a name only up to a NUL, so a script's "x.txt\0.png"
// must reach no file rather than x.txt.
TEST_F(Files, ANameWithANulByteIsNoFile) {
  write("x.txt", "kept");
  expectCases({
      {"fu.isFileExist(root + '/x.txt')", "true"},
      {"fu.isFileExist(root + '/x.txt\\0.png')", "false"},
      {"fu.getStringFromFile(root + '/x.txt\\0.png')", ""},
      {"fu.getFileSize(root + '/x.txt\\0.png')", "-1"},
      {"fu.writeToFile({a: 1}, root + '/x.txt\\0.png')", "false"},
      {"fu.removeFile(root + '/x.txt\\0.png')", "false"},
      {"fu.getStringFromFile(root + '/x.txt')", "kept"},
  });
}

// The system would read a path only up to its NUL: "res\0x" is no folder,
// whether a search path or the writable path, and nothing under "res" is
// reached through it.
TEST_F(Files, APathHoldingANulIsNoFolder) {
  std::filesystem::create_directory(root + "/res");
  write("res/a.txt", "found");
  FileUtils* files = FileUtils::getInstance();
  const std::string writable = files->getWritablePath();
  expectCases({
      {"fu.setSearchPaths([root + '/res\\0x']); fu.getSearchPaths()[0] === root + '/res\\0x/'", "true"},
      {"fu.isFileExist('a.txt') + ',' + fu.getStringFromFile('a.txt')", "false,"},
      {"fu.setSearchPaths([]); fu.addSearchPath(root + '/res\\0x'); fu.isFileExist('a.txt')", "false"},
      {"fu.isDirectoryExist(root + '/res\\0x')", "false"},
      {"fu.addSearchPath(root + '/res'); fu.isFileExist('a.txt')", "true"},
  });
  const std::string logged = logOf("fu.setWritablePath(root + '/made\\0/elsewhere')");
  EXPECT_EQ(logged, "FileUtils: cannot use " + root +
                        "/made\\u0000/elsewhere as the writable path: No such file or directory\n");
  EXPECT_EQ(files->getWritablePath(), writable);
  EXPECT_FALSE(std::filesystem::exists(root + "/made"));
  EXPECT_EQ(run("fu.createDirectory(root + '/made\\0/elsewhere')"), "false");
  EXPECT_FALSE(std::filesystem::exists(root + "/made"));
}

// Files the engine cannot hand over as one typed array.
struct OversizedFiles : FileUtils {
  cocos2d::Data getDataFromFile(const std::string& name) override {
    if (name == "throws") throw std::bad_alloc();
    cocos2d::Data data;
    // Far beyond any typed array; the bytes behind it are never read.
    data.fastSet(static_cast<unsigned char*>(std::malloc(16)), ssize_t(1) << 42);
    return data;
  }
};

TEST_F(Files, DataTooLargeForATypedArrayFailsWithTheMessage) {
  FileUtils::setDelegate(new OversizedFiles());
  expectCases({
      {"cc.FileUtils.getInstance().getDataFromFile('huge')", "get file(huge) data fails"},
      {"cc.FileUtils.getInstance().getDataFromFile('throws')", "get file(throws) data fails"},
  });
  FileUtils::destroyInstance();
  evalText("fu = cc.FileUtils.getInstance();");
}

TEST_F(Files, DictionaryOfAFile) {
  write("d.plist",
        "<plist><dict><key>a</key><integer>1</integer><key>b</key><array><string>x</string>"
        "</array></dict></plist>");
  expectCases({
      {"var dict = fu.createDictionaryWithContentsOfFile(root + '/d.plist'); dict.a + ' ' + dict.b[0]", "1 x"},
      {"Object.keys(fu.createDictionaryWithContentsOfFile(root + '/none.plist')).length", "0"},
      {"fu.createDictionaryWithContentsOfFile()", "wrong number of arguments: 0, was expecting 1"},
      {"fu.createDictionaryWithContentsOfFile({})", "Error processing arguments"},
      {"cc.FileUtils.prototype.createDictionaryWithContentsOfFile.call(new cc.Node(), 'x')",
       "Invalid Native Object"},
  });
}

// A property list has no way to write a NUL or a lone surrogate: a map that
// holds one anywhere, in a key or a text, is refused with one line naming
// the key, and the file that stood under the name is kept.
TEST_F(Files, WriteToFileRefusesTextAPropertyListCannotHoldAndKeepsTheOldFile) {
  const struct {
    const char* map;
    const char* key;  // as the line shows it
    const char* holds;
  } cases[] = {
      {"{a: 'the real a', 'a\\0b': 'second', v: 'p'}", "a\\u0000b", "a NUL byte"},
      {"{v: 'p\\0q'}", "v", "a NUL byte"},
      {"{d: {'e\\0': 1}}", "e\\u0000", "a NUL byte"},
      {"{d: {e: ['x', 'y\\0']}}", "e", "a NUL byte"},
      {"{k: 'a\\ud800'}", "k", "a lone surrogate"},
      {"{k: '\\udc00b'}", "k", "a lone surrogate"},
      {"{k: '\\ude00\\ud83d'}", "k", "a lone surrogate"},  // a pair the wrong way round
      {"{'k\\udbff': 1}", "k\\udbff", "a lone surrogate"},
      {"{n: [{deep: ['\\udfff']}]}", "deep", "a lone surrogate"},
  };
  write("save.plist", "the old save");
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    const std::string call = "fu.writeToFile(" + std::string(c.map) + ", root + '/save.plist')";
    const std::string result = run(call.c_str());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, "false") << c.map;
    EXPECT_EQ(log, "FileUtils: writeToFile cannot write " + root + "/save.plist: key '" + c.key + "' holds " +
                       c.holds + ", which a property list cannot hold\n")
        << c.map;
  }
  EXPECT_EQ(run("fu.getStringFromFile(root + '/save.plist')"), "the old save");
}

// Everything else a script puts in a map reads back as it was: the parser
// reads a CR as a newline and drops text of blanks alone, so the writer
// must write those so they come back.
TEST_F(Files, WriteToFileReadsBackTheSameText) {
  evalText(
      "function roundTrip(m) {"
      "  if (!fu.writeToFile(m, root + '/s.plist')) return 'not written';"
      "  var r = fu.getValueMapFromFile(root + '/s.plist');"
      "  var keys = Object.keys(m);"
      "  return keys.length === Object.keys(r).length &&"
      "      keys.every(function (k) { return r[k] === m[k]; }) ? 'same' : JSON.stringify(r);"
      "}");
  expectCases({
      {"roundTrip({a: 'x <&> \"\\' \\u00e9', '\\u00e9 <k>': 'v'})", "same"},
      {"roundTrip({emoji: '\\ud83d\\ude00', '\\ud83d\\ude00 key': 'v'})", "same"},
      {"roundTrip({replacement: '\\ufffd', nonchar: '\\uffff'})", "same"},
      {"roundTrip({cr: 'a\\rb', crlf: 'a\\r\\nb', tab: '\\tx\\t', nl: '\\n'})", "same"},
      {"roundTrip({blank: '   ', empty: '', ' ': 'spaced key', vf: '\\v\\f'})", "same"},
      {"roundTrip({ctl: 'a\\x01b\\x1f'})", "same"},
  });
}

// writeToFile then getValueMapFromFile gives back every key and value a
// property list holds: keys named by indices (elements of the array the map
// comes as), "__proto__" and "constructor" as keys like any other, numbers
// that are no finite number, nested maps and lists. "length", which that
// array cannot carry, is written and left out when read, with a line.
TEST_F(Files, WriteToFileThenGetValueMapFromFileGivesBackEveryKey) {
  evalText(
      "function shown(x) {"
      "  if (typeof x === 'string') return JSON.stringify(x);"
      "  if (typeof x !== 'object') return String(x);"
      "  return (Array.isArray(x) ? '#' + x.length : 'not an array') + '{' + Object.keys(x).sort().map(function (k) {"
      "    var d = Object.getOwnPropertyDescriptor(x, k);"
      "    return JSON.stringify(k) + (d.writable && d.enumerable && d.configurable ? ':' : '?') + shown(d.value);"
      "  }).join(',') + '}';"
      "}"
      "function roundTrip(m) {"
      "  if (!fu.writeToFile(m, root + '/save.plist')) return 'not written';"
      "  var r = fu.getValueMapFromFile(root + '/save.plist');"
      "  return Object.getPrototypeOf(r) === Array.prototype ? shown(r) : 'another prototype';"
      "}");
  const struct {
    const char* map;
    const char* back;
    const char* log = "";
  } rows[] = {
      {"{'1': 'cleared', '2': 'locked', best: 3}", "#3{\"1\":\"cleared\",\"2\":\"locked\",\"best\":3}"},
      {"{0: 'zero'}", "#1{\"0\":\"zero\"}"},
      {"{4294967294: 'last index', 4294967295: 'no index', '-1': 'n', '01': 'lead'}",
       "#4294967295{\"-1\":\"n\",\"01\":\"lead\",\"4294967294\":\"last index\",\"4294967295\":\"no index\"}"},
      {"{length: 9, a: 1}", "#0{\"a\":1}",
       "map given to script: key 'length' left out: the array the map comes as has a length of its own\n"},
      {"JSON.parse('{\"__proto__\": {\"x\": 1}, \"constructor\": \"c\", \"toString\": \"t\", \"\": \"empty\"}')",
       "#0{\"\":\"empty\",\"__proto__\":#0{\"x\":1},\"constructor\":\"c\",\"toString\":\"t\"}"},
      {"{inf: Infinity, minus: -Infinity, nan: NaN, big: 1e300, tiny: 5e-324, third: 1 / 3, int: 7, yes: true}",
       "#0{\"big\":1e+300,\"inf\":Infinity,\"int\":7,\"minus\":-Infinity,\"nan\":NaN,\"third\":0.3333333333333333,"
       "\"tiny\":5e-324,\"yes\":true}"},
      {"{m: {a: [1, 'two', {b: false}], 3: 'x'}, l: [[1, 2], []], e: {}}",
       "#0{\"e\":#0{},\"l\":#2{\"0\":#2{\"0\":1,\"1\":2},\"1\":#0{}},"
       "\"m\":#4{\"3\":\"x\",\"a\":#3{\"0\":1,\"1\":\"two\",\"2\":#0{\"b\":false}}}}"},
  };
  for (const auto& row : rows) {
    auto [back, log] = runAndLog(("roundTrip(" + std::string(row.map) + ")").c_str());
    EXPECT_EQ(back, row.back) << row.map;
    EXPECT_EQ(log, row.log) << row.map;
  }
  // A save read back, changed and written again keeps its nested maps.
  EXPECT_EQ(run("fu.writeToFile({'1': 'cleared', slots: {0: 'empty', 1: {name: 'Ann'}}, options: {music: true},"
                "  list: [1, {a: 2}], none: {}}, root + '/save.plist');"
                "var loaded = fu.getValueMapFromFile(root + '/save.plist');"
                "loaded.best = 4; loaded.slots[2] = {name: 'Bo'};"
                "fu.writeToFile(loaded, root + '/save.plist') && roundTrip(fu.getValueMapFromFile(root + '/save.plist'))"),
            "#2{\"1\":\"cleared\",\"best\":4,\"list\":#2{\"0\":1,\"1\":#0{\"a\":2}},\"none\":#0{},"
            "\"options\":#0{\"music\":true},\"slots\":#3{\"0\":\"empty\",\"1\":#0{\"name\":\"Ann\"},"
            "\"2\":#0{\"name\":\"Bo\"}}}");
  EXPECT_EQ(run("fu.getStringFromFile(root + '/save.plist').match(/<dict\\/>|<array\\/>/g).join()"), "<dict/>");
  // The file holds what the script gave, "length" too.
  EXPECT_EQ(run("fu.writeToFile({length: 9}, root + '/save.plist') && "
                "/<key>length<\\/key>\\s*<real>9<\\/real>/.test(fu.getStringFromFile(root + '/save.plist'))"),
            "true");
}

// A map holding what cannot be read (a getter or a proxy's trap that throws,
// anywhere in it) is written not at all: the script gets that error, the file
// under the name stays as it was.
TEST_F(Files, WriteToFileOfAMapItCannotReadWritesNothing) {
  evalText("function boom() { throw new Error('boom'); }");
  write("save.plist", "the old save");
  for (const char* map : {
           "{a: 1, get b() { boom(); }, c: 3}",
           "{best: 3, inventory: {get sword() { boom(); }}}",
           "{list: Object.defineProperty(['a', 'b'], 1, {get: boom})}",
           "new Proxy({a: 1}, {get: boom})",
           "{nested: new Proxy({a: 1}, {ownKeys: boom})}",
       }) {
    const std::string call = "fu.writeToFile(" + std::string(map) + ", root + '/save.plist')";
    EXPECT_EQ(run(call.c_str()), "boom") << map;
  }
  EXPECT_EQ(run("fu.getStringFromFile(root + '/save.plist')"), "the old save");
}

// A value a property list cannot hold as itself is refused, not written as
// something else: the call throws, naming the key and what it holds, and
// the file under the name stays as it was. A save read from a file,
// changed and written back, likewise.
TEST_F(Files, WriteToFileRefusesValuesAPropertyListCannotHoldAndKeepsTheOldFile) {
  write("save.plist", "the old save");
  const struct {
    const char* map;
    const char* error;  // before ", which a property list cannot hold"
  } cases[] = {
      {"{coins: 12345678901234567890n}", "key 'coins' holds a BigInt"},
      {"{inventory: {potions: new Map([['red', 2]])}}", "key 'inventory.potions' holds a Map object"},
      {"{visited: new Set(['town'])}", "key 'visited' holds a Set object"},
      {"{saved: new Date(0)}", "key 'saved' holds a Date object"},
      {"{onDone: function () {}}", "key 'onDone' holds a function"},
      {"{id: Symbol('x')}", "key 'id' holds a Symbol"},
      {"{bag: ['lamp', new Uint8Array(1)]}", "element 'bag[1]' holds a Uint8Array object"},
      {"{hero: new cc.Node()}", "key 'hero' holds a Node object"},
      {"new Map([['coins', 3]])", "the value given is a Map object"},
  };
  for (const auto& c : cases) {
    auto [error, log] = errorAndLog(("fu.writeToFile(" + std::string(c.map) + ", root + '/save.plist')").c_str());
    EXPECT_EQ(error, std::string(c.error) + ", which a property list cannot hold") << c.map;
    EXPECT_NE(log.find("js_cocos2dx_FileUtils_writeToFile : Error processing arguments"), std::string::npos)
        << c.map;
  }
  EXPECT_EQ(run("fu.getStringFromFile(root + '/save.plist')"), "the old save");

  // Both ways: read, changed, written back.
  EXPECT_EQ(run("fu.writeToFile({coins: 3, bag: ['lamp']}, root + '/save.plist');"
                "var loaded = fu.getValueMapFromFile(root + '/save.plist');"
                "loaded.bag.push(new Set(['key']));"
                "try { fu.writeToFile(loaded, root + '/save.plist'); } catch (e) { e.message }"),
            "element 'bag[1]' holds a Set object, which a property list cannot hold");
  EXPECT_EQ(run("var back = fu.getValueMapFromFile(root + '/save.plist'); back.coins + ' ' + back.bag"), "3 lamp");
}

// A property list nested as deep as the engine reads (96 levels) reads
// whole, each way a script reads one, and a save that deep is written; a
// deeper file reads as an empty map or list with a line naming it and the
// limit, never as null.
TEST_F(Files, PropertyListsNestedToTheLimitReadWhole) {
  evalText("function tower(n, leaf) { var o = leaf; for (var i = 0; i < n; i++) o = i % 2 ? {k: o} : [o];"
           "  return o; }"
           "function depth(o) { var n = 0; while (typeof o === 'object' && o !== null) { o = o.k || o[0]; n++; }"
           "  return n; }");
  EXPECT_EQ(run("var path = root + '/save.plist';"
                "fu.writeToFile(tower(96, 'x'), path) && [depth(fu.getValueMapFromFile(path)),"
                " depth(fu.createDictionaryWithContentsOfFile(path)),"
                " depth(fu.getValueMapFromData(fu.getStringFromFile(path), 1e6)),"
                " depth(cc.PlistParser.getInstance().parse(fu.getStringFromFile(path)))].join()"),
            "96,96,96,96");
  EXPECT_EQ(run("fu.writeToFile(tower(97, 'x'), path)"),
            "js_cocos2dx_FileUtils_writeToFile : Error processing arguments");
  // Files of lists, and of a map holding lists, n levels deep.
  for (int n : {96, 97}) {
    std::string open, close;
    for (int i = 1; i < n; ++i) open += "<array>", close += "</array>";
    const std::string inner = open + "<string>x</string>" + close;
    write("list" + std::to_string(n) + ".plist", "<plist><array>" + inner + "</array></plist>");
    write("map" + std::to_string(n) + ".plist", "<plist><dict><key>k</key>" + inner + "</dict></plist>");
  }
  EXPECT_EQ(run("[depth(fu.getValueVectorFromFile(root + '/list96.plist')),"
                " depth(fu.getValueMapFromFile(root + '/map96.plist'))].join()"),
            "96,96");
  const std::string tail = " nests deeper than 96 levels, the most a property list may\n";
  const struct {
    const char* src;
    std::string line;
  } deeper[] = {
      {"fu.getValueVectorFromFile(root + '/list97.plist')", "FileUtils: " + root + "/list97.plist" + tail},
      {"fu.getValueMapFromFile(root + '/map97.plist')", "FileUtils: " + root + "/map97.plist" + tail},
      {"fu.createDictionaryWithContentsOfFile(root + '/map97.plist')",
       "FileUtils: " + root + "/map97.plist" + tail},
      {"fu.getValueMapFromData(fu.getStringFromFile(root + '/map97.plist'), 1e6)",
       "FileUtils: the data given to getValueMapFromData" + tail},
  };
  for (const auto& d : deeper) {
    auto [shown, log] = runAndLog(("var r = " + std::string(d.src) +
                                   "; Array.isArray(r) ? Object.keys(r).length : String(r)")
                                      .c_str());
    EXPECT_EQ(shown, "0") << d.src;
    EXPECT_EQ(log, d.line) << d.src;
  }
}

// ---- tile layers -------------------------------------------------------------------

class Tiles : public Natives {
 protected:
  void SetUp() override {
    Natives::SetUp();
    evalText("var layer = new cc.TMXLayer();");
    layer = nativeOf<cocos2d::TMXLayer>("layer");
    ASSERT_NE(layer, nullptr);
  }
  cocos2d::TMXLayer* layer = nullptr;
};

TEST_F(Tiles, TilesAreTheLayersIdsWithZerosForMissingOnes) {
  layer->setLayerSize(cocos2d::Size(3, 2));
  layer->setTiles({1, 2, 3, 4, 5, 0x80000006u});
  expectCases({
      {"var t = layer.getTiles(); t instanceof Uint32Array && t.length", "6"},
      {"Array.prototype.join.call(t)", "1,2,3,4,5,2147483654"},
  });
  layer->setTiles({7, 8});  // fewer ids than the layer's size
  EXPECT_EQ(run("Array.prototype.join.call(layer.getTiles())"), "7,8,0,0,0,0");
  layer->setTiles({});
  EXPECT_EQ(run("Array.prototype.join.call(layer.getTiles())"), "0,0,0,0,0,0");
  layer->setLayerSize(cocos2d::Size(2.5f, 2));  // 5 tiles
  EXPECT_EQ(run("layer.getTiles().length"), "5");
  layer->setLayerSize(cocos2d::Size(-3, 2));
  EXPECT_EQ(run("layer.getTiles().length"), "0");
}

TEST_F(Tiles, ImpossibleSizesAllocateNothing) {
  for (cocos2d::Size size : {cocos2d::Size(1e6f, 1e6f), cocos2d::Size(1e30f, 1e30f),
                             cocos2d::Size(NAN, 2), cocos2d::Size(INFINITY, 1)}) {
    layer->setLayerSize(size);
    EXPECT_EQ(run("layer.getTiles()"), "Can't allocate enough memory.") << size.width;
  }
  expectCases({
      {"layer.getTiles(1)", "wrong number of arguments: 1, was expecting 0"},
      {"cc.TMXLayer.prototype.getTiles.call({})", "Invalid Native Object"},
  });
}

TEST_F(Tiles, TileFlagsAt) {
  using cocos2d::kTMXTileHorizontalFlag;
  using cocos2d::kTMXTileVerticalFlag;
  layer->setLayerSize(cocos2d::Size(2, 2));
  layer->setTiles({kTMXTileVerticalFlag | 3, kTMXTileHorizontalFlag | 5, 0, 9});
  EXPECT_EQ(layer->getTileGIDAt(cocos2d::Vec2(1, 0)), 5u);
  expectCases({
      {"layer.getTileFlagsAt({x: 1, y: 0})", "2147483648"},
      {"layer.getTileFlagsAt({x: 1, y: 1})", "0"},
      {"layer.getTileFlagsAt({x: 5, y: 5}) + ' ' + layer.getTileFlagsAt({x: NaN, y: 0})", "0 0"},
      // a point that does not convert reads as (0, 0)
      {"layer.getTileFlagsAt(5) + ' ' + layer.getTileFlagsAt(null)", "1073741824 1073741824"},
      {"layer.getTileFlagsAt({get x() { throw new Error('no x'); }})", "no x"},
      {"layer.getTileFlagsAt()", "wrong number of arguments"},
      {"layer.getTileFlagsAt({x: 0, y: 0}, 1)", "wrong number of arguments"},
      {"cc.TMXLayer.prototype.getTileFlagsAt.call({}, {x: 0, y: 0})", "Invalid Native Object"},
  });
}

TEST_F(Tiles, FirstTileFlagsDefinitionReportsWhatItCannotConvert) {
  layer->setLayerSize(cocos2d::Size(2, 1));
  layer->setTiles({0, cocos2d::kTMXTileHorizontalFlag});
  JSAutoRealm realm(cx(), global());
  JS::RootedObject g(cx(), global());
  ASSERT_TRUE(JS_DefineFunction(cx(), g, "firstFlagsAt", js_cocos2dx_CCTMXLayer_getTileFlagsAt, 1, 0));
  expectCases({
      {"firstFlagsAt.call(layer, {x: 1, y: 0})", "2147483648"},
      {"firstFlagsAt.call(layer, 5)", "Error processing arguments"},
      {"firstFlagsAt.call(layer)", "wrong number of arguments: 0, was expecting 1"},
      {"firstFlagsAt.call({}, {x: 0, y: 0})", "Invalid Native Object"},
  });
}

TEST_F(Tiles, LayerReleasedByAGetterOutlivesTheCall) {
  layer->setLayerSize(cocos2d::Size(1, 1));
  expectCases({
      {"layer.getTileFlagsAt({get x() { layer.release(); return 0; }, y: 0})", "0"},
      {"__isObjectValid(layer)", "false"},
  });
}

// ---- labels --------------------------------------------------------------------

class Labels : public Natives {
 protected:
  void SetUp() override {
    Natives::SetUp();
    write("font.ttf", "not really a font");
    evalText("function cfg(extra) {"
             "  var c = {fontFilePath: root + '/font.ttf', fontSize: 24.9, outlineSize: -1.5,"
             "           glyphs: 3, customGlyphs: 'abc', distanceFieldEnable: 1};"
             "  for (var k in extra) { if (extra[k] === undefined) delete c[k]; else c[k] = extra[k]; }"
             "  return c;"
             "}");
  }
};

TEST_F(Labels, CreateWithTTFKeepsTheConfiguration) {
  expectCases({
      {"var l = cc.Label.createWithTTF(cfg(), 'hi', 1, 100); l instanceof cc.Label", "true"},
      {"var plain = cc.Label.createWithTTF(cfg({glyphs: 2}), 'x'); plain instanceof cc.Label", "true"},
      {"var none = cc.Label.createWithTTF(cfg({customGlyphs: ''}), 'x', 2); none instanceof cc.Label", "true"},
      {"cc.Label.createWithTTF(cfg({fontFilePath: root + '/missing.ttf'}), 'x')", "null"},
      // sizes out of any integer's range convert by the defined rule
      {"var wild = cc.Label.createWithTTF(cfg({fontSize: 1e20, outlineSize: NaN, glyphs: -Infinity}), 'x');"
       "wild instanceof cc.Label",
       "true"},
  });
  churnAndCollect();
  auto* l = nativeOf<cocos2d::Label>("l");
  ASSERT_NE(l, nullptr);
  const cocos2d::TTFConfig& c = l->getTTFConfig();
  EXPECT_EQ(c.fontFilePath, root + "/font.ttf");
  EXPECT_EQ(c.fontSize, 24);
  EXPECT_EQ(c.outlineSize, -1);
  EXPECT_EQ(c.glyphs, cocos2d::GlyphCollection::CUSTOM);
  EXPECT_EQ(c.customGlyphs, "abc");
  EXPECT_TRUE(c.distanceFieldEnabled);
  EXPECT_EQ(l->getString(), "hi");
  EXPECT_EQ(l->getHorizontalAlignment(), cocos2d::TextHAlignment::CENTER);
  EXPECT_EQ(l->getMaxLineWidth(), 100);
  const cocos2d::TTFConfig& wild = nativeOf<cocos2d::Label>("wild")->getTTFConfig();
  EXPECT_EQ(wild.fontSize, INT32_MIN);
  EXPECT_EQ(wild.outlineSize, INT32_MIN);
  EXPECT_EQ(static_cast<int>(wild.glyphs), INT32_MIN);
  // Custom glyphs only for the custom collection, and only when there are some.
  EXPECT_EQ(nativeOf<cocos2d::Label>("plain")->getTTFConfig().customGlyphs, "");
  EXPECT_EQ(nativeOf<cocos2d::Label>("plain")->getHorizontalAlignment(), cocos2d::TextHAlignment::LEFT);
  EXPECT_EQ(nativeOf<cocos2d::Label>("none")->getTTFConfig().customGlyphs, "");
  EXPECT_EQ(nativeOf<cocos2d::Label>("none")->getHorizontalAlignment(), cocos2d::TextHAlignment::RIGHT);
}

TEST_F(Labels, CreateWithTTFMessages) {
  expectCases({
      {"cc.Label.createWithTTF(cfg({customGlyphs: undefined}), 'x')",
       "js_cocos2dx_Label_createWithTTF : Error processing arguments"},
      {"cc.Label.createWithTTF(cfg({fontFilePath: undefined}), 'x')",
       "js_cocos2dx_Label_createWithTTF : Error processing arguments"},
      {"cc.Label.createWithTTF(cfg(), null)", "js_cocos2dx_Label_createWithTTF : Error processing arguments"},
      {"cc.Label.createWithTTF('font', 'x')", "js_cocos2dx_Label_createWithTTF : Error processing arguments"},
      {"cc.Label.createWithTTF(cfg(), 'x', 'left')", "js_cocos2dx_Label_createWithTTF : Error processing arguments"},
      {"cc.Label.createWithTTF(cfg(), 'x', 0, NaN)", "js_cocos2dx_Label_createWithTTF : Error processing arguments"},
      {"cc.Label.createWithTTF(cfg(), 'x', 0, 0, 0)", "js_cocos2dx_Label_createWithTTF : wrong number of arguments"},
      // fewer than two arguments fail without a message
      {"cc.Label.createWithTTF(cfg())", "<uncatchable>"},
      {"cc.Label.createWithTTF()", "<uncatchable>"},
      {"cc.Label.createWithTTF({get fontFilePath() { throw new Error('no font'); }}, 'x')", "no font"},
  });
}

TEST_F(Labels, SetTTFConfig) {
  evalText("var l = cc.Label.createWithTTF(cfg(), 'x');");
  expectCases({
      {"l.setTTFConfig(cfg({fontSize: 30, glyphs: 0}))", "undefined"},
      {"l.setTTFConfig()", "js_cocos2dx_Label_setTTFConfig : wrong number of arguments"},
      {"l.setTTFConfig(cfg(), 1)", "js_cocos2dx_Label_setTTFConfig : wrong number of arguments"},
      {"l.setTTFConfig(5)", "js_cocos2dx_Label_setTTFConfig : Error processing arguments"},
      {"l.setTTFConfig(cfg({customGlyphs: undefined}))", "js_cocos2dx_Label_setTTFConfig : Error processing arguments"},
      {"cc.Label.prototype.setTTFConfig.call({}, cfg())", "js_cocos2dx_Label_setTTFConfig : Invalid Native Object"},
      {"cc.Label.prototype.setTTFConfig.call(new cc.Node(), cfg())",
       "js_cocos2dx_Label_setTTFConfig : Invalid Native Object"},
  });
  const cocos2d::TTFConfig& c = nativeOf<cocos2d::Label>("l")->getTTFConfig();
  EXPECT_EQ(c.fontSize, 30);
  EXPECT_EQ(c.glyphs, cocos2d::GlyphCollection::DYNAMIC);
  EXPECT_EQ(c.customGlyphs, "");
  // A label released by the configuration's getter lives until the call ends.
  expectCases({
      {"var gone = cc.Label.createWithTTF(cfg(), 'x');"
       "gone.setTTFConfig({get fontFilePath() { gone.release(); return root + '/font.ttf'; },"
       " customGlyphs: ''})",
       "undefined"},
      {"__isObjectValid(gone)", "false"},
  });
}

}  // namespace
