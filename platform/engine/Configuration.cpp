/*
 * Holds a dictionary of settings, filled first with build facts and a fixed GL profile and then,
 * on request, from a plist. The GL limits and flags are kept twice, as members behind the plain
 * getters and as dictionary entries. Later changes through setValue or a loaded file reach only
 * the dictionary, so those getters keep the gathered values. The light counts and the animation
 * quality are instead read from the dictionary at each call.
 */
#include "Configuration.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "FileUtils.h"
#include "Log.h"
#include "Version.h"
#include "shown.h"

namespace cocos2d {

namespace {

// A key that is present but holds null counts as missing and gives the fallback.
int intValue(const ValueMap& values, const char* key, int fallback) {
  auto found = values.find(key);
  return found == values.end() || found->second.isNull() ? fallback : found->second.asInt();
}

// Writes a value as text, calling itself for nested ones: a map with b = 1 and a = [true] gives "{
// a: [ true ], b: 1 }", and an empty map gives "{ }".
void describe(const Value& value, std::ostringstream& out) {
  switch (value.getType()) {
    case Value::Type::MAP: {
      std::vector<const ValueMap::value_type*> entries;
      for (const auto& entry : value.asValueMap()) entries.push_back(&entry);
      // Pointers are sorted rather than entries, which avoids copying whole subtrees and makes the
      // text independent of the map's own order.
      std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
      out << "{";
      // The first item gets only a space before it; after that the separator becomes a comma.
      const char* separator = " ";
      for (auto* entry : entries) {
        out << separator << entry->first << ": ";
        describe(entry->second, out);
        separator = ", ";
      }
      out << " }";
      break;
    }
    case Value::Type::VECTOR: {
      out << "[";
      const char* separator = " ";
      for (const Value& item : value.asValueVector()) {
        out << separator;
        describe(item, out);
        separator = ", ";
      }
      out << " ]";
      break;
    }
    case Value::Type::BOOLEAN:
      out << (value.asBool() ? "true" : "false");
      break;
    case Value::Type::NONE:
      out << "null";
      break;
    default:
      // Numbers and strings end up here; no quotes are added around strings.
      out << value.asString();
      break;
  }
}

}  // namespace

// Runs both filling steps, without which the dictionary is empty and the limits are zero.
Configuration* Configuration::makeSharedInstance() {
  auto* configuration = new Configuration();
  configuration->init();
  configuration->gatherGPUInfo();
  return configuration;
}

bool Configuration::init() {
  _valueDict["cocos2d.x.version"] = Value(cocos2dVersion());
  _valueDict["cocos2d.x.compiled_with_profiler"] = Value(false);
  _valueDict["cocos2d.x.compiled_with_gl_state_cache"] = Value(true);
#ifdef NDEBUG
  // Follows NDEBUG, the same macro that switches off assert.
  _valueDict["cocos2d.x.build_type"] = Value("RELEASE");
#else
  _valueDict["cocos2d.x.build_type"] = Value("DEBUG");
#endif
  return true;
}

void Configuration::gatherGPUInfo() {
  // Has to be set before the checks below, which search this string; while it is empty each of
  // them would answer false.
  _glExtensions = kExtensions;
  _valueDict["gl.vendor"] = Value("Marrowvale");
  _valueDict["gl.renderer"] = Value("headless");
  _valueDict["gl.version"] = Value("2.1 headless");

  _maxTextureSize = kMaxTextureSize;
  _valueDict["gl.max_texture_size"] = Value(_maxTextureSize);
  _maxTextureUnits = kMaxTextureUnits;
  _valueDict["gl.max_texture_units"] = Value(_maxTextureUnits);
  _maxModelviewStackDepth = kMaxModelviewStackDepth;
  _valueDict["gl.max_modelview_stack_depth"] = Value(_maxModelviewStackDepth);

  // With the fixed list, the non-power-of-two, BGRA and vertex array checks succeed; the four
  // compressed formats and framebuffer discard come out false.
  _supportsNPOT = checkForGLExtension("GL_ARB_texture_non_power_of_two");
  _valueDict["gl.supports_NPOT"] = Value(_supportsNPOT);
  _supportsETC = checkForGLExtension("GL_OES_compressed_ETC1_RGB8_texture");
  _valueDict["gl.supports_ETC1"] = Value(_supportsETC);
  _supportsS3TC = checkForGLExtension("GL_EXT_texture_compression_s3tc");
  _valueDict["gl.supports_S3TC"] = Value(_supportsS3TC);
  _supportsATITC = checkForGLExtension("GL_AMD_compressed_ATC_texture");
  _valueDict["gl.supports_ATITC"] = Value(_supportsATITC);
  _supportsPVRTC = checkForGLExtension("GL_IMG_texture_compression_pvrtc");
  _valueDict["gl.supports_PVRTC"] = Value(_supportsPVRTC);
  _supportsBGRA8888 = checkForGLExtension("GL_EXT_bgra");
  _valueDict["gl.supports_BGRA8888"] = Value(_supportsBGRA8888);
  _supportsDiscardFramebuffer = checkForGLExtension("GL_EXT_discard_framebuffer");
  _valueDict["gl.supports_discard_framebuffer"] = Value(_supportsDiscardFramebuffer);
  _supportsShareableVAO = checkForGLExtension("GL_ARB_vertex_array_object");
  _valueDict["gl.supports_vertex_array_object"] = Value(_supportsShareableVAO);
}

int Configuration::getMaxSupportDirLightInShader() const {
  return intValue(_valueDict, "cocos2d.x.3d.max_dir_light_in_shader", 1);
}

int Configuration::getMaxSupportPointLightInShader() const {
  return intValue(_valueDict, "cocos2d.x.3d.max_point_light_in_shader", 1);
}

int Configuration::getMaxSupportSpotLightInShader() const {
  return intValue(_valueDict, "cocos2d.x.3d.max_spot_light_in_shader", 1);
}

Animate3DQuality Configuration::getAnimate3DQuality() const {
  int quality = intValue(_valueDict, "cocos2d.x.3d.animate_quality",
                         static_cast<int>(Animate3DQuality::QUALITY_LOW));
  // Unknown numbers read as the default.
  if (quality < 0 || quality > static_cast<int>(Animate3DQuality::QUALITY_HIGH)) {
    // Out-of-range numbers are not clamped to the nearest level: both -1 and 3 give low, not none
    // or high.
    return Animate3DQuality::QUALITY_LOW;
  }
  return static_cast<Animate3DQuality>(quality);
}

bool Configuration::checkForGLExtension(const std::string& searchName) const {
  if (searchName.empty()) return false;
  // Splitting at whitespace compares whole names; a substring search would accept "GL_ARB_texture"
  // because a longer name starts with it.
  std::istringstream names(_glExtensions);
  std::string name;
  while (names >> name) {
    if (name == searchName) return true;
  }
  return false;
}

const Value& Configuration::getValue(const std::string& key, const Value& defaultValue) const {
  auto found = _valueDict.find(key);
  // A found value is returned by reference into the dictionary, so a later setValue for that key
  // changes it or, with null, leaves the reference dangling.
  return found == _valueDict.end() ? defaultValue : found->second;
}

void Configuration::setValue(const std::string& key, const Value& value) {
  if (value.isNull()) {
    // Erasing a key that is not there does nothing, so null can be set without checking first.
    _valueDict.erase(key);
  } else {
    _valueDict[key] = value;
  }
}

std::string Configuration::getInfo() const {
  std::vector<const ValueMap::value_type*> entries;
  for (const auto& entry : _valueDict) entries.push_back(&entry);
  // Only the top level is sorted here; describe sorts the nested maps.
  std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
  std::ostringstream out;
  for (auto* entry : entries) {
    out << entry->first << ": ";
    describe(entry->second, out);
    out << "\n";
  }
  return out.str();
}

void Configuration::loadConfigFile(const std::string& filename) {
  // An empty result means the file gave no map; the values are still untouched at this point.
  std::optional<ValueMap> read = FileUtils::getInstance()->readValueMapForLoader("Configuration", filename);
  if (!read) return;
  const ValueMap& dict = *read;
  auto data = dict.find("data");
  // The type is checked before asValueMap, so "data" holding a string or a list is treated like a
  // missing one.
  if (data == dict.end() || data->second.getType() != Value::Type::MAP) {
    logLine("Configuration: no \"data\" dictionary in " + filename);
    return;
  }
  // Going through setValue means a null entry deletes its key. An existing key is replaced whole,
  // so nested maps are not merged, and keys absent from the file stay.
  for (const auto& entry : data->second.asValueMap()) setValue(entry.first, entry.second);
}

}  // namespace cocos2d
