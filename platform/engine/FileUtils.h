// Files on the real file system: search paths and resolution orders, the
// filename lookup dictionary, reading, writing and the writable path.
// Relative names are resolved against the search paths; relative search
// paths against the default resource root (the working directory unless
// set). Paths reach the file system exactly as given, joined by these rules
// only: no shell, no expansion of "~" or variables. A name with a NUL byte
// names no file: it is missing to every function here.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Data.h"
#include "Ref.h"
#include "regular_file.h"
#include "SharedInstance.h"
#include "Value.h"

namespace cocos2d {

class FileUtils : public Ref, public SharedInstance<FileUtils> {
 public:
  // Makes delegate the shared instance, taking over the caller's reference,
  // and releases the old one. The current instance is a no-op; null just
  // destroys the instance.
  static void setDelegate(FileUtils* delegate) { replaceInstance(delegate); }

  // A regular file (directly for an absolute path, else in a search path).
  virtual bool isFileExist(const std::string& filename) const;
  virtual bool isDirectoryExist(const std::string& dirPath) const;
  virtual bool isAbsolutePath(const std::string& path) const;

  // The name goes through the lookup dictionary first. An absolute path is
  // returned as is when it exists. Otherwise, for each search path in order
  // and within it each resolution order in order, the first existing
  // <root><search path><resolution><name>, made absolute and normalised (for
  // example "/tmp/game/main.js"). "" when not found. Found paths are cached
  // until purgeCachedEntries or a change of the search settings.
  virtual std::string fullPathForFilename(const std::string& filename) const;
  // filename in the folder of relativeFile ("a/b.plist" + "c.png" ->
  // "a/c.png"); an absolute filename is returned as is.
  virtual std::string fullPathFromRelativeFile(const std::string& filename,
                                               const std::string& relativeFile);

  // Null Data when the file is missing, unreadable or empty. Only a regular
  // file is read: a directory, FIFO or device counts as missing, and nothing
  // waits on one.
  virtual Data getDataFromFile(const std::string& filename);
  // "" when the file is missing, unreadable or no regular file; such a file
  // gets the loaders' line, "FileUtils: cannot read <filename>: <reason>".
  virtual std::string getStringFromFile(const std::string& filename);
  // The resolved file's bytes into out, and why they could not be had: for
  // loaders that name the file and the reason in their log line. A name no
  // search path finds is Missing ("No such file or directory").
  mv::FileReadResult readResolvedFile(const std::string& filename, std::string* out,
                                      mv::ReadLimits limits = {});

  // Reading for the loaders a script reaches with a file name. A file they
  // cannot read gets one line, "<who>: cannot read <filename>: <reason>",
  // named as the game named it; a loader keeps its own "... is not a ..."
  // line for a file it read that is not of its kind. An empty name is no
  // file: nothing is written for it. Popup notification off (a loader that
  // has something to fall back on) writes nothing either.
  void logUnreadFile(const char* who, const std::string& filename,
                     const mv::FileReadResult& read) const;
  // readResolvedFile, with that line when the file cannot be read.
  bool readFileForLoader(const char* who, const std::string& filename, std::string* out);
  // A property list file's dictionary (empty when the text is no property
  // list of a dictionary); nothing, after the line, when it cannot be read.
  std::optional<ValueMap> readValueMapForLoader(const char* who, const std::string& filename);
  // The same check without reading the file, for files the stand-in only
  // names (fonts, sounds): it opens and is a regular file.
  bool checkFileForLoader(const char* who, const std::string& filename);

  // The path is used as given (relative: to the working directory). The
  // bytes go to a new file beside it, renamed over it once whole: whatever
  // stood under the name (a FIFO, a symbolic link, an old file) is replaced,
  // never opened, and a link's target is left as it is. False, with one log
  // line saying why, when it cannot be written (a folder under the name, a
  // missing folder). Every write of the engine comes here.
  virtual bool writeStringToFile(const std::string& dataStr, const std::string& fullPath);
  virtual bool writeDataToFile(const Data& data, const std::string& fullPath);

  // XML property lists. A file that is missing, malformed, of the other
  // kind, nested deeper than kPlistMaxDepth or no regular file gives an
  // empty map or vector.
  virtual ValueMap getValueMapFromFile(const std::string& filename);
  // Reads at most `size` bytes and never past the first NUL, so a size
  // larger than the text is harmless.
  virtual ValueMap getValueMapFromData(const char* filedata, int filesize);
  virtual ValueVector getValueVectorFromFile(const std::string& filename);
  virtual bool writeToFile(const ValueMap& dict, const std::string& fullPath);
  virtual bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath);
  virtual bool writeValueVectorToFile(const ValueVector& vecData, const std::string& fullPath);

  // Always ends with "/", and the folder exists (made for the player alone
  // when missing). Set explicitly, else mv::defaultWritablePath(); "" when
  // the game has none (no folder for the player's data can be named).
  virtual std::string getWritablePath() const;
  // Why path is not written, removed or renamed: "" but with no writable
  // path, where a relative name (a script's getWritablePath() + name) would
  // be the folder the game runs from, which no start with a writable path
  // reads. Every writer of the engine asks it.
  std::string whyNoWritablePathFor(const std::string& path) const;
  // "" returns to the default; a missing trailing "/" is added. A path
  // holding a NUL is no folder: refused, with a line, and the path stays.
  virtual void setWritablePath(const std::string& writablePath);

  // Paths are kept with a trailing "/" ("" stays "", the resource root).
  // The default list is [""].
  virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
  // An already listed path is not added twice.
  virtual void addSearchPath(const std::string& path, bool front = false);
  virtual const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

  // Sub-folders tried inside every search path, in order ("hd/", then "").
  // Kept with a trailing "/"; the default list is [""].
  virtual void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
  virtual void addSearchResolutionsOrder(const std::string& order, bool front = false);
  virtual const std::vector<std::string>& getSearchResolutionsOrder() const {
    return _searchResolutionsOrder;
  }

  // The folder that relative search paths start from; "" is the working
  // directory. A missing trailing "/" is added.
  virtual void setDefaultResourceRootPath(const std::string& path);
  const std::string& getDefaultResourceRootPath() const { return _defaultResRootPath; }

  // Names to replace before resolving: {"old.png": "new.png"}.
  virtual void setFilenameLookupDictionary(const ValueMap& filenameLookupDict);
  // A plist whose "filenames" dict becomes the lookup dictionary; a file
  // without one leaves the dictionary as it was.
  virtual void loadFilenameLookupDictionaryFromFile(const std::string& filename);

  virtual void purgeCachedEntries();

  // Headless: nothing pops up. Off, loaders write no line for a file they
  // cannot read.
  virtual void setPopupNotify(bool notify) { _popupNotify = notify; }
  virtual bool isPopupNotify() const { return _popupNotify; }

  // Creates the directory and its missing parents; true when it exists after.
  virtual bool createDirectory(const std::string& dirPath);
  // Removes the directory with its contents; false when it is no directory.
  // A symbolic link inside is removed, not followed.
  virtual bool removeDirectory(const std::string& dirPath);
  virtual bool removeFile(const std::string& filepath);
  // Renames path/oldname to path/name.
  virtual bool renameFile(const std::string& path, const std::string& oldname,
                          const std::string& name);
  // Bytes of the (resolved) file; -1 when it is missing or no regular file.
  virtual long getFileSize(const std::string& filepath);

 protected:
  friend class SharedInstance<FileUtils>;
  FileUtils();

  // The lookup dictionary's replacement for filename, or filename.
  std::string getNewFilename(const std::string& filename) const;
  // The absolute, normalised form of a path relative to the working directory.
  static std::string absolutePath(const std::string& path);
  // Each of folders once, with its trailing slash, in the order first given.
  static std::vector<std::string> uniqueFolders(const std::vector<std::string>& folders);
  // A property list file's top value (null when the text is none); nothing,
  // after the loader's line, when the file cannot be read or nests deeper
  // than a property list may ("<who>: <filename> nests deeper than 96 levels, ...").
  std::optional<Value> readPlistForLoader(const char* who, const std::string& filename);

  std::vector<std::string> _searchPaths;
  std::vector<std::string> _searchResolutionsOrder;
  std::string _defaultResRootPath;
  ValueMap _filenameLookupDict;
  std::string _writablePath;  // explicit setting, or ""
  bool _popupNotify = true;
  mutable std::unordered_map<std::string, std::string> _fullPathCache;  // name -> joined path
};

}  // namespace cocos2d
