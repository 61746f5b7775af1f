// libcurl, opened on the first network use instead of linked: it brings in
// TLS, Kerberos and LDAP, most of the shared libraries the executable would
// otherwise load before its first frame. Its headers still give the types
// and constants; the functions come from this table.
#pragma once

#include <curl/curl.h>

namespace cocos2d::network {

#define MV_CURL_FUNCTIONS(X)                                                                 \
  X(global_init) X(version_info) X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_perform) \
  X(easy_getinfo) X(easy_strerror) X(slist_append) X(slist_free_all) X(multi_init)          \
  X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform)               \
  X(multi_poll) X(multi_wakeup) X(multi_info_read) X(url) X(url_cleanup) X(url_set)      \
  X(url_get) X(url_strerror) X(free)

struct Curl {
#define MV_CURL_MEMBER(name) decltype(&::curl_##name) name;
  MV_CURL_FUNCTIONS(MV_CURL_MEMBER)
#undef MV_CURL_MEMBER
};

// The library, opened and set up once per process by the first call from
// any thread; null when it cannot be (logged once, with the reason).
const Curl* curl();

// Why curl() is null: what a transfer that could not start reports.
const char* curlFailure();

}  // namespace cocos2d::network
