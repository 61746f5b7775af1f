#include "network/ClientSettings.h"

#include <cctype>
#include <cstring>
#include <mutex>

#include "mv_env.h"
#include "network/Curl.h"
#include "network/Workers.h"
#include "regular_file.h"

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

// "" for a file that is missing, unreadable or no regular file.
std::string readAll(const std::string& path) {
  std::string text;
  mv::readRegularFile(path, &text);
  return text;
}

// Once the process ends its workers, a transfer under way ends at once.
int abortWhenWorkersStop(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return workersStopping() ? 1 : 0;
}

}  // namespace

bool fetchableUrl(const std::string& url) {
  return (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) &&
         url.find('\0') == std::string::npos;
}

bool applyClientSettings(void* easy, const std::string& url, const ClientSettings& s) {
  const Curl* api = curl();
  if (!api) return false;
  CURL* e = static_cast<CURL*>(easy);
  if (api->easy_setopt(e, CURLOPT_URL, url.c_str()) != CURLE_OK) return false;
  api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  api->easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  api->easy_setopt(e, CURLOPT_CONNECTTIMEOUT, s.connectTimeout);
  api->easy_setopt(e, CURLOPT_TIMEOUT, s.readTimeout);
  api->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  api->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (s.caBundle) {
    curl_blob blob{const_cast<char*>(s.caBundle->data()), s.caBundle->size(), CURL_BLOB_COPY};
    api->easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
  }
  api->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
  api->easy_setopt(e, CURLOPT_XFERINFOFUNCTION, abortWhenWorkersStop);
  api->easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  return true;
}

std::string clientCaFile() { return mv::env("MARROWVALE_CA_FILE"); }

std::shared_ptr<const std::string> clientCaBundle(const std::string& file) {
  static std::mutex mutex;
  static std::string cachedFile;
  static std::shared_ptr<const std::string> cached;
  if (file.empty()) return nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  if (file != cachedFile) {
    // Added trust: the system's authorities and the file's together.
    const Curl* api = curl();
    curl_version_info_data* info = api ? api->version_info(CURLVERSION_NOW) : nullptr;
    std::string bundle = (info && info->cainfo) ? readAll(info->cainfo) : std::string();
    cached = std::make_shared<const std::string>(bundle + "\n" + readAll(file));
    cachedFile = file;
  }
  return cached;
}

}  // namespace cocos2d::network
