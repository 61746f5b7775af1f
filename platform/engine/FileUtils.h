// Files on the real file system: search paths, reading, writing and the
// writable path. Relative names are resolved against the search paths;
// relative search paths against the working directory at the time of use.
#pragma once

#include <string>
#include <vector>

#include "Data.h"

namespace cocos2d {

class FileUtils {
 public:
  static FileUtils* getInstance();
  static void destroyInstance();

  virtual ~FileUtils();

  // A regular file (directly for an absolute path, else in a search path).
  virtual bool isFileExist(const std::string& filename) const;
  virtual bool isDirectoryExist(const std::string& dirPath) const;
  virtual bool isAbsolutePath(const std::string& path) const;

  // An absolute path is returned as is when it exists. Otherwise the first
  // search path holding the name, made absolute and normalised (for example
  // "/tmp/game/main.js"). "" when not found.
  virtual std::string fullPathForFilename(const std::string& filename) const;

  // Null Data when the file is missing, unreadable or empty.
  virtual Data getDataFromFile(const std::string& filename);
  // "" when the file is missing or unreadable.
  virtual std::string getStringFromFile(const std::string& filename);
  // The path is used as given (relative: to the working directory).
  virtual bool writeStringToFile(const std::string& dataStr, const std::string& fullPath);
  virtual bool writeDataToFile(const Data& data, const std::string& fullPath);

  // Always ends with "/", and the folder exists. Set explicitly, else
  // MARROWVALE_WRITABLE_PATH, else "$XDG_DATA_HOME/marrowvale/", else
  // "$HOME/.local/share/marrowvale/".
  virtual std::string getWritablePath() const;
  // "" returns to the default; a missing trailing "/" is added.
  virtual void setWritablePath(const std::string& writablePath);

  // Paths are kept with a trailing "/" ("" stays "", the working directory).
  // The default list is [""].
  virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
  // An already listed path is not added twice.
  virtual void addSearchPath(const std::string& path, bool front = false);
  virtual const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

  // Creates the directory and its missing parents; true when it exists after.
  virtual bool createDirectory(const std::string& dirPath);
  // Removes the directory with its contents; false when it is no directory.
  virtual bool removeDirectory(const std::string& dirPath);
  virtual bool removeFile(const std::string& filepath);
  virtual bool renameFile(const std::string& path, const std::string& oldname,
                          const std::string& name);
  // Bytes of the (resolved) file; -1 when it is missing or no regular file.
  virtual long getFileSize(const std::string& filepath);

 protected:
  FileUtils();

  // The absolute, normalised form of a path relative to the working directory.
  static std::string absolutePath(const std::string& path);
  static std::string withTrailingSlash(const std::string& path);
  // Reads a whole file; false when it cannot be opened or read.
  static bool readFile(const std::string& fullPath, std::string* out);

  std::vector<std::string> _searchPaths;
  std::string _writablePath;  // explicit setting, or ""
};

}  // namespace cocos2d
