/*
 * Opens libcurl at run time and hands out a table of its functions. The first call to curl() does
 * the loading and global start-up; later calls reuse that result, and a failure leaves its reason
 * in a shared string.
 */
#include "network/Curl.h"

#include <dlfcn.h>

#include <string>

#include "Log.h"

namespace cocos2d::network {

namespace {

std::string failure;

// Never closed: transfers may run on any thread until the process ends.
const Curl* load() {
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    failure = std::string("the network library cannot be loaded: ") + (why ? why : "libcurl.so.4");
    log("%s", failure.c_str());
    return nullptr;
  }
  // Static, because callers keep using the pointer after load returns.
  static Curl table;
#define MV_CURL_RESOLVE(name)                                                               \
  table.name = reinterpret_cast<decltype(table.name)>(dlsym(library, "curl_" #name));       \
  if (!table.name) {                                                                         \
    failure = "the network library lacks curl_" #name;                                       \
    log("%s", failure.c_str());                                                              \
    return nullptr;                                                                          \
  }
  // Resolution stops at the first missing function, so a partly filled table is never returned.
  MV_CURL_FUNCTIONS(MV_CURL_RESOLVE)
#undef MV_CURL_RESOLVE
  if (CURLcode code = table.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    failure = std::string("the network library cannot start: ") + table.easy_strerror(code);
    log("%s", failure.c_str());
    return nullptr;
  }
  return &table;
}

}  // namespace

const Curl* curl() {
  // Initialized once even with several threads calling; a failed load stays null and is not
  // retried.
  static const Curl* const loaded = load();
  return loaded;
}

const char* curlFailure() {
  // Makes sure loading has been tried before the text is read.
  curl();
  return failure.c_str();
}

}  // namespace cocos2d::network
