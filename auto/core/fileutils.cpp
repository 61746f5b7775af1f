// cc.FileUtils
#include "FileUtils.h"
#include "kit/adapted.h"
#include "kit/shapes.h"

using namespace cocos2d;

namespace {

// The property-list writer refuses text it cannot hold, so the map reaches
// it with lone surrogates kept rather than replaced.
bool writeKeptTextToFile(FileUtils* self, const jsb::KeptTextMap& dict, const std::string& fullPath) {
  return self->writeToFile(dict.map, fullPath);
}

}  // namespace

// A native of the shape without a table row. The hand-written registrar
// defines the search-path functions on the prototype later, permanent but
// not enumerable; a permanent property cannot change its attributes once
// defined, so the generated ones must not be installed first. Scripts reach
// only those (defined, as every native, through jsb::checked).
#define JSB_NATIVE_WITHOUT_ROW(Class, method)                                             \
  bool js_cocos2dx_##Class##_##method(JSContext* cx, unsigned argc, JS::Value* vp) {      \
    static constexpr jsb::Site site{"js_cocos2dx_" #Class "_" #method, __FILE__, __LINE__}; \
    return jsb::Native<cocos2d::Class, &cocos2d::Class::method>::call(site, cx, argc, vp); \
  }                                                                                       \
  JSB_FORMS(js_cocos2dx_##Class##_##method, jsb::Native<cocos2d::Class, &cocos2d::Class::method>);

// cc.FileUtils — prototype table
JSB_DEFAULTS (FileUtils, addSearchPath, void(const std::string&, bool), /*front*/ false);
JSB_DEFAULTS (FileUtils, addSearchResolutionsOrder, void(const std::string&, bool), /*front*/ false);
JSB_METHOD   (FileUtils, createDirectory);
JSB_METHOD   (FileUtils, fullPathForFilename);
JSB_METHOD   (FileUtils, fullPathFromRelativeFile);
JSB_METHOD   (FileUtils, getFileSize);
JSB_NATIVE_WITHOUT_ROW(FileUtils, getSearchPaths)
JSB_NATIVE_WITHOUT_ROW(FileUtils, getSearchResolutionsOrder)
JSB_METHOD   (FileUtils, getStringFromFile);
JSB_METHOD   (FileUtils, getValueMapFromData);
JSB_METHOD   (FileUtils, getValueMapFromFile);
JSB_METHOD   (FileUtils, getValueVectorFromFile);
JSB_METHOD   (FileUtils, getWritablePath);
JSB_METHOD   (FileUtils, isAbsolutePath);
JSB_METHOD   (FileUtils, isDirectoryExist);
JSB_METHOD   (FileUtils, isFileExist);
JSB_METHOD   (FileUtils, isPopupNotify);
JSB_METHOD_AS(FileUtils, "loadFilenameLookup", loadFilenameLookupDictionaryFromFile);
JSB_METHOD   (FileUtils, purgeCachedEntries);
JSB_METHOD   (FileUtils, removeDirectory);
JSB_METHOD   (FileUtils, removeFile);
JSB_METHOD   (FileUtils, renameFile);
JSB_METHOD   (FileUtils, setDefaultResourceRootPath);
JSB_METHOD   (FileUtils, setPopupNotify);
JSB_NATIVE_WITHOUT_ROW(FileUtils, setSearchPaths)
JSB_NATIVE_WITHOUT_ROW(FileUtils, setSearchResolutionsOrder)
JSB_METHOD   (FileUtils, setWritablePath);
JSB_DEFINE_NATIVE(js_cocos2dx_FileUtils_writeToFile, FileUtils, "writeToFile",
                  jsb::Native<FileUtils, jsb::Adapted<&writeKeptTextToFile, &FileUtils::writeToFile>{}>);

// cc.FileUtils — static table
JSB_METHOD   (FileUtils, setDelegate);
JSB_METHOD   (FileUtils, getInstance);
