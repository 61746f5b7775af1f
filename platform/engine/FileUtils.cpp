#include "FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "mv_env.h"

namespace fs = std::filesystem;

namespace cocos2d {

namespace {

FileUtils* g_fileUtils = nullptr;

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec);
}

bool isDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(fs::path(path), ec);
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::path(path), ec);
}

bool writeBytes(const std::string& path, const void* bytes, size_t size) {
  if (path.empty()) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  if (!g_fileUtils) g_fileUtils = new FileUtils();
  return g_fileUtils;
}

void FileUtils::destroyInstance() {
  delete g_fileUtils;
  g_fileUtils = nullptr;
}

FileUtils::FileUtils() : _searchPaths{""} {}

FileUtils::~FileUtils() = default;

std::string FileUtils::withTrailingSlash(const std::string& path) {
  if (path.empty() || path.back() == '/') return path;
  return path + "/";
}

std::string FileUtils::absolutePath(const std::string& path) {
  fs::path p(path);
  if (p.is_relative()) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec) p = cwd / p;
  }
  return p.lexically_normal().string();
}

bool FileUtils::readFile(const std::string& fullPath, std::string* out) {
  if (fullPath.empty() || !isRegularFile(fullPath)) return false;
  FILE* file = std::fopen(fullPath.c_str(), "rb");
  if (!file) return false;
  std::string content;
  char buffer[64 * 1024];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  if (ok) out->swap(content);
  return ok;
}

bool FileUtils::isAbsolutePath(const std::string& path) const {
  return !path.empty() && path[0] == '/';
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return "";
  if (isAbsolutePath(filename)) return exists(filename) ? filename : "";
  for (const std::string& searchPath : _searchPaths) {
    std::string candidate = searchPath + filename;
    if (exists(candidate)) return absolutePath(candidate);
  }
  return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
  std::string full = fullPathForFilename(filename);
  return !full.empty() && isRegularFile(full);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
  if (dirPath.empty()) return false;
  if (isAbsolutePath(dirPath)) return isDirectory(dirPath);
  for (const std::string& searchPath : _searchPaths) {
    if (isDirectory(searchPath + dirPath)) return true;
  }
  return false;
}

Data FileUtils::getDataFromFile(const std::string& filename) {
  Data data;
  std::string content;
  if (!readFile(fullPathForFilename(filename), &content) || content.empty()) return data;
  data.copy(reinterpret_cast<const unsigned char*>(content.data()),
            static_cast<ssize_t>(content.size()));
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) {
  std::string content;
  readFile(fullPathForFilename(filename), &content);
  return content;
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath) {
  return writeBytes(fullPath, dataStr.data(), dataStr.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) {
  return writeBytes(fullPath, data.getBytes(), data.isNull() ? 0 : static_cast<size_t>(data.getSize()));
}

std::string FileUtils::getWritablePath() const {
  std::string path = _writablePath;
  if (path.empty()) path = mv::env("MARROWVALE_WRITABLE_PATH");
  if (path.empty()) {
    std::string dataHome = mv::env("XDG_DATA_HOME");
    if (dataHome.empty()) {
      std::string home = mv::env("HOME", "/tmp");
      dataHome = withTrailingSlash(home.empty() ? "/tmp" : home) + ".local/share";
    }
    path = withTrailingSlash(dataHome) + "marrowvale";
  }
  path = withTrailingSlash(path);
  std::error_code ec;
  fs::create_directories(fs::path(path), ec);
  return path;
}

void FileUtils::setWritablePath(const std::string& writablePath) {
  _writablePath = withTrailingSlash(writablePath);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
  _searchPaths.clear();
  for (const std::string& path : searchPaths) addSearchPath(path, false);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::string entry = withTrailingSlash(path);
  for (const std::string& existing : _searchPaths) {
    if (existing == entry) return;
  }
  if (front) {
    _searchPaths.insert(_searchPaths.begin(), entry);
  } else {
    _searchPaths.push_back(entry);
  }
}

bool FileUtils::createDirectory(const std::string& dirPath) {
  if (dirPath.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(dirPath), ec);
  return isDirectory(dirPath);
}

bool FileUtils::removeDirectory(const std::string& dirPath) {
  if (!isDirectory(dirPath)) return false;
  std::error_code ec;
  fs::remove_all(fs::path(dirPath), ec);
  return !ec && !exists(dirPath);
}

bool FileUtils::removeFile(const std::string& filepath) {
  if (filepath.empty() || isDirectory(filepath)) return false;
  std::error_code ec;
  return fs::remove(fs::path(filepath), ec) && !ec;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldname,
                           const std::string& name) {
  std::string dir = withTrailingSlash(path);
  std::error_code ec;
  fs::rename(fs::path(dir + oldname), fs::path(dir + name), ec);
  return !ec;
}

long FileUtils::getFileSize(const std::string& filepath) {
  std::string full = fullPathForFilename(filepath);
  if (full.empty() || !isRegularFile(full)) return -1;
  std::error_code ec;
  auto size = fs::file_size(fs::path(full), ec);
  return ec ? -1 : static_cast<long>(size);
}

}  // namespace cocos2d
