#include "network/ClientSettings.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "mv_env.h"

namespace cocos2d::network {

namespace {

bool startsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

}  // namespace

bool fetchableUrl(const std::string& url) {
  return (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) &&
         url.find('\0') == std::string::npos;
}

bool applyClientSettings(void* easy, const std::string& url, const ClientSettings& s) {
  CURL* e = static_cast<CURL*>(easy);
  if (curl_easy_setopt(e, CURLOPT_URL, url.c_str()) != CURLE_OK) return false;
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, s.connectTimeout);
  curl_easy_setopt(e, CURLOPT_TIMEOUT, s.readTimeout);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (s.caBundle) {
    curl_blob blob{const_cast<char*>(s.caBundle->data()), s.caBundle->size(), CURL_BLOB_COPY};
    curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
  }
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
  return true;
}

std::shared_ptr<const std::string> clientCaBundle() {
  static std::mutex mutex;
  static std::string cachedFile;
  static std::shared_ptr<const std::string> cached;
  std::string file = mv::env("MARROWVALE_CA_FILE");
  if (file.empty()) return nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  if (file != cachedFile) {
    // Added trust: the system's authorities and the file's together.
    curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    std::string bundle = (info && info->cainfo) ? readAll(info->cainfo) : std::string();
    cached = std::make_shared<const std::string>(bundle + "\n" + readAll(file));
    cachedFile = file;
  }
  return cached;
}

}  // namespace cocos2d::network
