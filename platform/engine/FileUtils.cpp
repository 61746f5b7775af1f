#include "FileUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "Log.h"
#include "Plist.h"
#include "end_due.h"
#include "file_writer.h"
#include "player_folders.h"
#include "regular_file.h"
#include "shown.h"

namespace fs = std::filesystem;

namespace cocos2d {

namespace {

// The file system sees a name only up to a NUL: such a name names nothing.
bool namesAFile(const std::string& path) { return !path.empty() && !mv::hasNulByte(path); }

bool isDirectory(const std::string& path) {
  std::error_code ec;
  return namesAFile(path) && fs::is_directory(fs::path(path), ec);
}

bool exists(const std::string& path) {
  std::error_code ec;
  return namesAFile(path) && fs::exists(fs::path(path), ec);
}

// The one line of a change the game has no writable path for: "write",
// "remove", "rename".
bool refusedWithoutWritablePath(const FileUtils* files, const char* change, const std::string& path) {
  const std::string why = files->whyNoWritablePathFor(path);
  if (why.empty()) return false;
  logLine(std::string("FileUtils: cannot ") + change + " " + path + ": " + why);
  return true;
}

// Through the one writer: a FIFO, a link or a stale file under the name is
// replaced, never opened. A failure is the engine's one line.
bool writeBytes(const FileUtils* files, const std::string& path, const void* bytes, size_t size) {
  if (refusedWithoutWritablePath(files, "write", path)) return false;
  const mv::FileWriteResult written = mv::writeWholeFile(path, bytes, size);
  // A write the end's stop ended is the stop's, which has its own line.
  if (!written.ok() && !written.givenUp()) {
    logLine("FileUtils: cannot write " + path + ": " + written.reason());
  }
  return written.ok();
}

// A value whose text a property list cannot hold whole is refused with one
// line, and whatever stood under the name is kept: a save written cut would
// read back as another save.
template <class Root>
bool writePlistFile(FileUtils* files, const char* call, const Root& root, const std::string& path) {
  std::string xml;
  PlistRefusal refused;
  if (plistWrite(root, &xml, &refused)) return files->writeStringToFile(xml, path);
  if (refused.ended) return false;
  logLine(std::string("FileUtils: ") + call + " cannot write " + path + ": key '" + refused.key + "' holds " +
          refused.why + ", which a property list cannot hold");
  return false;
}

// The line for a property list nested deeper than the engine reads: `what`
// names the file or the data.
void logTooDeep(const char* who, const std::string& what) {
  logLine(std::string(who) + ": " + what + " nests deeper than " + std::to_string(kPlistMaxDepth) +
          " levels, the most a property list may");
}

// Adds entry unless listed; at the front or the back.
void addUnique(std::vector<std::string>& list, const std::string& entry, bool front) {
  for (const std::string& existing : list) {
    if (existing == entry) return;
  }
  if (front) {
    list.insert(list.begin(), entry);
  } else {
    list.push_back(entry);
  }
}

}  // namespace

FileUtils::FileUtils() : _searchPaths{""}, _searchResolutionsOrder{""} {}

std::string FileUtils::absolutePath(const std::string& path) {
  fs::path p(path);
  if (p.is_relative()) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec) p = cwd / p;
  }
  return p.lexically_normal().string();
}

bool FileUtils::isAbsolutePath(const std::string& path) const {
  return !path.empty() && path[0] == '/';
}

std::string FileUtils::getNewFilename(const std::string& filename) const {
  auto found = _filenameLookupDict.find(filename);
  if (found == _filenameLookupDict.end() || found->second.getType() != Value::Type::STRING) {
    return filename;
  }
  return found->second.asString();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return "";
  // The cache keeps the path as joined, so a change of working directory
  // is seen; a file removed since is looked for again.
  auto cached = _fullPathCache.find(filename);
  if (cached != _fullPathCache.end()) {
    if (exists(cached->second)) return absolutePath(cached->second);
    _fullPathCache.erase(cached);
  }
  const std::string name = getNewFilename(filename);
  if (name.empty()) return "";
  if (isAbsolutePath(name)) return exists(name) ? name : "";
  for (const std::string& searchPath : _searchPaths) {
    const std::string base = isAbsolutePath(searchPath) ? searchPath : _defaultResRootPath + searchPath;
    for (const std::string& resolution : _searchResolutionsOrder) {
      std::string candidate = base + resolution + name;
      if (exists(candidate)) {
        _fullPathCache[filename] = candidate;
        return absolutePath(candidate);
      }
    }
  }
  return "";
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename,
                                                const std::string& relativeFile) {
  const std::string name = getNewFilename(filename);
  if (isAbsolutePath(name)) return name;
  size_t slash = relativeFile.rfind('/');
  return (slash == std::string::npos ? std::string() : relativeFile.substr(0, slash + 1)) + name;
}

bool FileUtils::isFileExist(const std::string& filename) const {
  return mv::isRegularFile(fullPathForFilename(filename));
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
  if (dirPath.empty()) return false;
  if (isAbsolutePath(dirPath)) return isDirectory(dirPath);
  for (const std::string& searchPath : _searchPaths) {
    const std::string base = isAbsolutePath(searchPath) ? searchPath : _defaultResRootPath + searchPath;
    for (const std::string& resolution : _searchResolutionsOrder) {
      if (isDirectory(base + resolution + dirPath)) return true;
    }
  }
  return false;
}

mv::FileReadResult FileUtils::readResolvedFile(const std::string& filename, std::string* out,
                                               mv::ReadLimits limits) {
  // A name no search path finds resolves to "", which the reader answers
  // as missing (open(2) gives ENOENT for an empty path).
  return mv::readRegularFile(fullPathForFilename(filename), out, limits);
}

Data FileUtils::getDataFromFile(const std::string& filename) {
  Data data;
  std::string content;
  if (!readResolvedFile(filename, &content).ok() || content.empty()) return data;
  data.copy(reinterpret_cast<const unsigned char*>(content.data()),
            static_cast<ssize_t>(content.size()));
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) {
  std::string content;
  readFileForLoader("FileUtils", filename, &content);
  return content;
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath) {
  return writeBytes(this, fullPath, dataStr.data(), dataStr.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) {
  return writeBytes(this, fullPath, data.getBytes(), data.isNull() ? 0 : static_cast<size_t>(data.getSize()));
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) {
  std::optional<Value> root = readPlistForLoader("FileUtils", filename);
  if (!root) return ValueMap();
  if (root->getType() != Value::Type::MAP) {
    logLine("FileUtils: " + filename + " is not a property list of a dictionary");
    return ValueMap();
  }
  return std::move(root->asValueMap());
}

ValueMap FileUtils::getValueMapFromData(const char* filedata, int filesize) {
  if (!filedata || filesize <= 0) return ValueMap();
  // Stops at the text's end even when the size says more.
  size_t size = strnlen(filedata, static_cast<size_t>(filesize));
  bool tooDeep = false;
  Value root = plistParse(filedata, size, &tooDeep);
  if (tooDeep) logTooDeep("FileUtils", "the data given to getValueMapFromData");
  if (root.getType() != Value::Type::MAP) return ValueMap();
  return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) {
  std::optional<Value> root = readPlistForLoader("FileUtils", filename);
  if (!root) return ValueVector();
  if (root->getType() != Value::Type::VECTOR) {
    logLine("FileUtils: " + filename + " is not a property list of an array");
    return ValueVector();
  }
  return std::move(root->asValueVector());
}

bool FileUtils::writeToFile(const ValueMap& dict, const std::string& fullPath) {
  return writePlistFile(this, "writeToFile", dict, fullPath);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) {
  return writePlistFile(this, "writeValueMapToFile", dict, fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vecData, const std::string& fullPath) {
  return writePlistFile(this, "writeValueVectorToFile", vecData, fullPath);
}

std::string FileUtils::getWritablePath() const {
  const std::string path = _writablePath.empty() ? mv::defaultWritablePath() : _writablePath;
  // The player's saves: made for the player alone.
  if (!path.empty()) (void)mv::makeFolders(path, mv::kPlayerFolderMode);
  return path;
}

std::string FileUtils::whyNoWritablePathFor(const std::string& path) const {
  if (path.empty() || isAbsolutePath(path) || !getWritablePath().empty()) return "";
  return "the game has no writable path";
}

void FileUtils::setWritablePath(const std::string& writablePath) {
  // getWritablePath makes the folder, which the system would name only up
  // to the NUL: the game's saves would land in another folder.
  if (mv::hasNulByte(writablePath)) {
    logLine("FileUtils: cannot use " + writablePath + " as the writable path: " + std::strerror(ENOENT));
    return;
  }
  _writablePath = mv::withFinalSlash(writablePath);
}

// A set keeps a list of a million folders linear: a search of the list for
// each would take minutes.
std::vector<std::string> FileUtils::uniqueFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> unique;
  std::unordered_set<std::string> seen;
  for (const std::string& folder : folders) {
    std::string slashed = mv::withFinalSlash(folder);
    if (seen.insert(slashed).second) unique.push_back(std::move(slashed));
  }
  return unique;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
  _searchPaths = uniqueFolders(searchPaths);
  _fullPathCache.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  addUnique(_searchPaths, mv::withFinalSlash(path), front);
  _fullPathCache.clear();
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder) {
  _searchResolutionsOrder = uniqueFolders(searchResolutionsOrder);
  _fullPathCache.clear();
}

void FileUtils::addSearchResolutionsOrder(const std::string& order, bool front) {
  addUnique(_searchResolutionsOrder, mv::withFinalSlash(order), front);
  _fullPathCache.clear();
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
  _defaultResRootPath = mv::withFinalSlash(path);
  _fullPathCache.clear();
}

void FileUtils::setFilenameLookupDictionary(const ValueMap& filenameLookupDict) {
  _filenameLookupDict = filenameLookupDict;
  _fullPathCache.clear();
}

void FileUtils::loadFilenameLookupDictionaryFromFile(const std::string& filename) {
  ValueMap dict = getValueMapFromFile(filename);
  auto found = dict.find("filenames");
  if (found == dict.end() || found->second.getType() != Value::Type::MAP) return;
  setFilenameLookupDictionary(found->second.asValueMap());
}

void FileUtils::purgeCachedEntries() { _fullPathCache.clear(); }

bool FileUtils::createDirectory(const std::string& dirPath) {
  if (!namesAFile(dirPath) || refusedWithoutWritablePath(this, "write", dirPath)) return false;
  return mv::makeFolders(dirPath, 0777) == 0;
}

bool FileUtils::removeDirectory(const std::string& dirPath) {
  if (!isDirectory(dirPath) || refusedWithoutWritablePath(this, "remove", dirPath)) return false;
  std::error_code ec;
  fs::remove_all(fs::path(dirPath), ec);
  return !ec && !exists(dirPath);
}

bool FileUtils::removeFile(const std::string& filepath) {
  if (!namesAFile(filepath) || isDirectory(filepath) ||
      refusedWithoutWritablePath(this, "remove", filepath)) {
    return false;
  }
  std::error_code ec;
  return fs::remove(fs::path(filepath), ec) && !ec;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldname,
                           const std::string& name) {
  std::string dir = mv::withFinalSlash(path);
  if (!namesAFile(dir + oldname) || !namesAFile(dir + name) ||
      refusedWithoutWritablePath(this, "rename", dir + oldname)) {
    return false;
  }
  std::error_code ec;
  fs::rename(fs::path(dir + oldname), fs::path(dir + name), ec);
  return !ec;
}

long FileUtils::getFileSize(const std::string& filepath) {
  std::string full = fullPathForFilename(filepath);
  if (!mv::isRegularFile(full)) return -1;
  std::error_code ec;
  auto size = fs::file_size(fs::path(full), ec);
  return ec ? -1 : static_cast<long>(size);
}

void FileUtils::logUnreadFile(const char* who, const std::string& filename,
                              const mv::FileReadResult& read) const {
  // A read the end's stop ended is the stop's, which has its own line.
  if (filename.empty() || !_popupNotify || read.givenUp()) return;
  logLine(std::string(who) + ": cannot read " + filename + ": " + read.reason());
}

bool FileUtils::readFileForLoader(const char* who, const std::string& filename, std::string* out) {
  if (filename.empty()) return false;
  mv::FileReadResult read = readResolvedFile(filename, out);
  if (!read.ok()) logUnreadFile(who, filename, read);
  return read.ok();
}

std::optional<Value> FileUtils::readPlistForLoader(const char* who, const std::string& filename) {
  std::string content;
  if (!readFileForLoader(who, filename, &content)) return std::nullopt;
  bool tooDeep = false;
  Value root = plistParse(content.data(), content.size(), &tooDeep);
  // Parsed as the stop fell due: no values, and no line about the file.
  if (mv::endDue()) return std::nullopt;
  // More than the engine reads of it: as a file that cannot be read.
  if (tooDeep) {
    if (_popupNotify) logTooDeep(who, filename);
    return std::nullopt;
  }
  return root;
}

std::optional<ValueMap> FileUtils::readValueMapForLoader(const char* who, const std::string& filename) {
  std::optional<Value> root = readPlistForLoader(who, filename);
  if (!root) return std::nullopt;
  if (root->getType() != Value::Type::MAP) return ValueMap();
  return std::move(root->asValueMap());
}

bool FileUtils::checkFileForLoader(const char* who, const std::string& filename) {
  if (filename.empty()) return false;
  uint64_t size = 0;
  mv::FileReadResult read = mv::checkRegularFile(fullPathForFilename(filename), &size);
  if (read.ok()) return true;
  logUnreadFile(who, filename, read);
  return false;
}

}  // namespace cocos2d
