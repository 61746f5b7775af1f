/*
 * Reads update manifests from JSON, compares version strings and checks asset names. Text passes a
 * size limit and a nesting limit before the parser sees it, and fields of the wrong type count as
 * missing. A file goes through parseFile to parseJSONString, which gathers assets and search paths
 * in locals and then lets parseVersionString replace the old contents. A refused text therefore
 * leaves the previous manifest as it was.
 */
#include "extension/Manifest.h"

#include <nlohmann/json.hpp>

#include <new>
#include <utility>

#include "FileUtils.h"
#include "Log.h"
#include "regular_file.h"
#include "shown.h"

namespace cocos2d {
namespace extension {

namespace {

using Json = nlohmann::json;

// A manifest is a few levels deep; deeper nesting is refused before parsing.
constexpr int kMaxDepth = 32;

// Counts brackets outside strings only: 32 open levels pass and the 33rd is refused. Whether the
// brackets match is left to the parser.
bool shallowEnough(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

void refuse(std::string* why, const std::string& reason) {
  if (why) *why = reason;
}

std::string tooLarge() { return "more than " + std::to_string(Manifest::kMaxBytes) + " bytes"; }

// The document as an object, or a discarded value (why says what was wrong);
// never throws.
Json parseObject(const std::string& text, std::string* why) {
  const Json refused(Json::value_t::discarded);
  if (static_cast<long>(text.size()) > Manifest::kMaxBytes) {
    refuse(why, tooLarge());
    return refused;
  }
  if (!shallowEnough(text)) {
    refuse(why, "nested more than " + std::to_string(kMaxDepth) + " deep");
    return refused;
  }
  try {
    // With exceptions off, malformed text gives a discarded value, which is not an object and is
    // refused just below.
    Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) {
      refuse(why, "not a JSON object");
      return refused;
    }
    return doc;
  } catch (const std::exception&) {
    refuse(why, "out of memory");
    return refused;
  }
}

// The string under key, or an empty one when the key is missing or holds another type.
std::string text(const Json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

struct VersionFields {
  std::string packageUrl, manifestUrl, versionUrl, version, engineVersion;
};

VersionFields versionFields(const Json& doc) {
  return {text(doc, "packageUrl"), text(doc, "remoteManifestUrl"), text(doc, "remoteVersionUrl"),
          text(doc, "version"), text(doc, "engineVersion")};
}

}  // namespace

Manifest::Manifest(const std::string& manifestUrl) {
  if (!manifestUrl.empty()) parseFile(manifestUrl);
}

void Manifest::clear() {
  _versionLoaded = _loaded = false;
  _packageUrl.clear();
  _remoteManifestUrl.clear();
  _remoteVersionUrl.clear();
  _version.clear();
  _engineVersion.clear();
  _searchPaths.clear();
  _assets.clear();
}

bool Manifest::parseFile(const std::string& path) {
  FileUtils* files = FileUtils::getInstance();
  // The limit is kept on the descriptor read, so a file that grows after it
  // was found is still refused unread.
  std::string text;
  mv::FileReadResult read = files->readResolvedFile(path, &text, {uint64_t(kMaxBytes)});
  std::string why;
  // Only the size refusal is put into words here; other read failures are logged by FileUtils.
  if (read.status == mv::FileRead::TooLarge) {
    why = tooLarge();
  } else if (!read.ok()) {
    files->logUnreadFile("Manifest", path, read);
    return false;
  }
  if (!why.empty() || !parseJSONString(text, &why)) {
    logLine("Manifest: " + path + ": the manifest is not valid: " + why);
    return false;
  }
  return true;
}

bool Manifest::parseVersionString(const std::string& text, std::string* why) {
  Json doc = parseObject(text, why);
  if (doc.is_discarded()) return false;
  // Read before clear, which also drops the assets, the search paths and the loaded flag. After a
  // version-only parse isLoaded is thus false, even if a whole manifest was loaded before.
  VersionFields fields = versionFields(doc);
  clear();
  _packageUrl = std::move(fields.packageUrl);
  _remoteManifestUrl = std::move(fields.manifestUrl);
  _remoteVersionUrl = std::move(fields.versionUrl);
  _version = std::move(fields.version);
  _engineVersion = std::move(fields.engineVersion);
  _versionLoaded = true;
  return true;
}

bool Manifest::parseJSONString(const std::string& text, std::string* why) {
  Json doc = parseObject(text, why);
  if (doc.is_discarded()) return false;
  std::map<std::string, Asset> assets;
  std::vector<std::string> searchPaths;
  try {
    auto list = doc.find("assets");
    if (list != doc.end() && list->is_object()) {
      if (list->size() > kMaxAssets) {
        refuse(why, "more than " + std::to_string(kMaxAssets) + " assets");
        return false;
      }
      for (auto& [name, entry] : list->items()) {
        if (!entry.is_object()) continue;
        Asset asset;
        // Qualified because the parameter text hides the helper of the same name.
        asset.md5 = cocos2d::extension::text(entry, "md5");
        asset.group = cocos2d::extension::text(entry, "group");
        auto compressed = entry.find("compressed");
        // Only a JSON true counts; 1 or "true" leaves the asset uncompressed.
        asset.compressed = compressed != entry.end() && compressed->is_boolean() &&
                           compressed->get<bool>();
        assets.emplace(name, std::move(asset));
      }
    }
    auto paths = doc.find("searchPaths");
    if (paths != doc.end() && paths->is_array()) {
      for (const Json& path : *paths) {
        if (!path.is_string()) continue;
        std::string p = path.get<std::string>();
        // "res" becomes "res/"; an empty path stays empty.
        if (!p.empty() && p.back() != '/') p += '/';
        searchPaths.push_back(std::move(p));
      }
    }
  } catch (const std::exception&) {
    refuse(why, "out of memory");
    return false;
  }
  // Parses the text again and clears the old contents, so the assets and paths must be stored
  // after it, not before.
  if (!parseVersionString(text, why)) return false;
  _assets = std::move(assets);
  _searchPaths = std::move(searchPaths);
  _loaded = true;
  return true;
}

// Walks both strings one part at a time and stops at the first difference. "1.10" against "1.9"
// gives 1, as 10 is more than 9; "1" against "1.0" gives 0, as the missing part reads as 0.
int Manifest::compareVersions(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    // One part of each: its digits as a number (saturating), 0 when missing.
    auto part = [](const std::string& s, size_t& at) {
      unsigned long long n = 0;
      while (at < s.size() && s[at] != '.') {
        char c = s[at++];
        // Other characters are skipped, so "2b3" reads as 23. Digits are ignored once n reaches
        // the limit, which keeps the multiplication from overflowing.
        if (c >= '0' && c <= '9' && n < 1000000000000ULL) n = n * 10 + static_cast<unsigned>(c - '0');
      }
      if (at < s.size()) ++at;  // the dot
      return n;
    };
    unsigned long long x = part(a, i), y = part(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool Manifest::isSafeAssetName(const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  // The length 3 is given so that the NUL is part of the set; without it the string would end
  // before it.
  if (name.find_first_of(std::string("\\:\0", 3)) != std::string::npos) return false;
  size_t start = 0;
  // Compares whole segments: "a/../b" is refused at its second segment, while "a..b" passes.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace extension
}  // namespace cocos2d
