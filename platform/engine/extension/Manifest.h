// An update manifest: where the package, the remote manifest and the remote
// version file are, the version, the assets with their checksums, and the
// search paths. Read from JSON; never trusted beyond what is checked here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Ref.h"

namespace cocos2d {
namespace extension {

class Manifest : public Ref {
 public:
  struct Asset {
    std::string md5;
    bool compressed = false;
    std::string group;
  };

  // Larger manifests, and ones with more assets, are refused.
  static constexpr long kMaxBytes = 4L * 1024 * 1024;
  static constexpr size_t kMaxAssets = 100000;

  Manifest() = default;
  // Finds the file through FileUtils's search paths; one that is unreadable,
  // no regular file or too large leaves it not loaded.
  explicit Manifest(const std::string& manifestUrl);

  // The whole manifest; false (and nothing kept) when the text is not a
  // JSON object, is too large, or holds too many assets. why, when given,
  // then says which (e.g. "more than 100000 assets").
  bool parseJSONString(const std::string& text, std::string* why = nullptr);
  // Only the version fields, as in a version file.
  bool parseVersionString(const std::string& text, std::string* why = nullptr);
  // A refused file is logged with its name and the reason.
  bool parseFile(const std::string& path);

  bool isVersionLoaded() const { return _versionLoaded; }
  bool isLoaded() const { return _loaded; }
  const std::string& getPackageUrl() const { return _packageUrl; }
  const std::string& getManifestFileUrl() const { return _remoteManifestUrl; }
  const std::string& getVersionFileUrl() const { return _remoteVersionUrl; }
  const std::string& getVersion() const { return _version; }
  const std::string& getEngineVersion() const { return _engineVersion; }
  // In order, each ending with "/".
  std::vector<std::string> getSearchPaths() const { return _searchPaths; }
  const std::map<std::string, Asset>& getAssets() const { return _assets; }

  // <0, 0 or >0 as version a is older than, equal to or newer than b; each
  // compared part by part as dot-separated numbers, a missing part as 0.
  static int compareVersions(const std::string& a, const std::string& b);

  // True when an asset name stays inside the folder it is written to: not
  // empty or absolute, no ".." segment, backslash, drive or scheme, or NUL.
  static bool isSafeAssetName(const std::string& name);

 private:
  void clear();

  bool _versionLoaded = false;
  bool _loaded = false;
  std::string _packageUrl;
  std::string _remoteManifestUrl;
  std::string _remoteVersionUrl;
  std::string _version;
  std::string _engineVersion;
  std::vector<std::string> _searchPaths;
  std::map<std::string, Asset> _assets;
};

}  // namespace extension
}  // namespace cocos2d
