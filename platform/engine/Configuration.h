// The engine's configuration: GL capabilities and a key/value store that a
// plist can fill.
//
// Headless there is no GPU to ask: gatherGPUInfo reports a fixed software
// profile (the constants below) so that scripts see one stable answer.
#pragma once

#include <string>

#include "Ref.h"
#include "SharedInstance.h"
#include "Value.h"

namespace cocos2d {

enum class Animate3DQuality {
  QUALITY_NONE = 0,
  QUALITY_LOW,
  QUALITY_HIGH,
};

// The shared configuration is made and initialised on first use;
// destroyInstance releases it, and script objects bound to it become invalid.
class Configuration : public Ref, public SharedInstance<Configuration> {
 public:
  // A bare configuration without values; getInstance also initialises.
  Configuration() = default;

  // Puts the engine's own values in place; true.
  bool init();
  // Reads the capabilities into the values ("gl.vendor", "gl.max_texture_size", ...).
  void gatherGPUInfo();

  int getMaxTextureSize() const { return _maxTextureSize; }
  int getMaxModelviewStackDepth() const { return _maxModelviewStackDepth; }
  int getMaxTextureUnits() const { return _maxTextureUnits; }
  // Light counts come from "cocos2d.x.3d.max_*_light_in_shader" (1 each by default).
  int getMaxSupportDirLightInShader() const;
  int getMaxSupportPointLightInShader() const;
  int getMaxSupportSpotLightInShader() const;
  // From "cocos2d.x.3d.animate_quality"; low by default.
  Animate3DQuality getAnimate3DQuality() const;

  bool supportsNPOT() const { return _supportsNPOT; }
  bool supportsPVRTC() const { return _supportsPVRTC; }
  bool supportsETC() const { return _supportsETC; }
  bool supportsS3TC() const { return _supportsS3TC; }
  bool supportsATITC() const { return _supportsATITC; }
  bool supportsBGRA8888() const { return _supportsBGRA8888; }
  bool supportsDiscardFramebuffer() const { return _supportsDiscardFramebuffer; }
  bool supportsShareableVAO() const { return _supportsShareableVAO; }

  // Whole names of the extension list only ("GL_EXT" is no match).
  bool checkForGLExtension(const std::string& searchName) const;

  // The stored value, or defaultValue itself when there is none (so the
  // reference lives only as long as the default does).
  const Value& getValue(const std::string& key, const Value& defaultValue = Value::Null) const;
  // A null value removes the key.
  void setValue(const std::string& key, const Value& value);

  // Every value as "key: value" lines, sorted by key.
  std::string getInfo() const;

  // A plist dict whose "data" dict is merged into the values. Files that are
  // missing or lack a "data" dict are logged and change nothing.
  void loadConfigFile(const std::string& filename);

  // The headless profile.
  static constexpr const char* kExtensions =
      "GL_ARB_texture_non_power_of_two GL_ARB_vertex_array_object GL_EXT_bgra";
  static constexpr int kMaxTextureSize = 4096;
  static constexpr int kMaxTextureUnits = 16;
  static constexpr int kMaxModelviewStackDepth = 16;

 private:
  friend class SharedInstance<Configuration>;
  static Configuration* makeSharedInstance();

  ValueMap _valueDict;
  std::string _glExtensions;
  int _maxTextureSize = 0;
  int _maxModelviewStackDepth = 0;
  int _maxTextureUnits = 0;
  bool _supportsNPOT = false;
  bool _supportsPVRTC = false;
  bool _supportsETC = false;
  bool _supportsS3TC = false;
  bool _supportsATITC = false;
  bool _supportsBGRA8888 = false;
  bool _supportsDiscardFramebuffer = false;
  bool _supportsShareableVAO = false;
};

}  // namespace cocos2d
