#include "network/ClientSettings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

#include "mv_env.h"
#include "network/Curl.h"
#include "network/Workers.h"
#include "regular_file.h"
#include "shown.h"

namespace cocos2d::network {

namespace {

// prefix is in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool sameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Where a URL sends its request.
struct UrlTarget {
  std::string scheme;
  std::string host;  // an address in brackets with its zone ("[fe80::1%25eth0]")
  std::string port;  // as written; empty when there is none
  std::string path;
};

// libcurl reads a transfer's URL with these flags: the transfers set neither
// CURLOPT_DISALLOW_USERNAME_IN_URL nor CURLOPT_PATH_AS_IS.
constexpr unsigned int kTransferUrlFlags = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME;

// url as libcurl reads it for a transfer; nothing when it refuses it, or
// cannot be opened.
std::optional<UrlTarget> curlReading(const std::string& url) {
  const Curl* api = curl();
  if (!api) return std::nullopt;
  std::unique_ptr<CURLU, decltype(api->url_cleanup)> handle(api->url(), api->url_cleanup);
  if (!handle || api->url_set(handle.get(), CURLUPART_URL, url.c_str(), kTransferUrlFlags) != CURLUE_OK) {
    return std::nullopt;
  }
  auto part = [&](CURLUPart which) {
    char* text = nullptr;
    std::string value;
    if (api->url_get(handle.get(), which, &text, 0) == CURLUE_OK && text) value = text;
    api->free(text);
    return value;
  };
  UrlTarget target{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT), part(CURLUPART_PATH)};
  const std::string zone = part(CURLUPART_ZONEID);
  if (!zone.empty() && !target.host.empty() && target.host.back() == ']') {
    target.host.insert(target.host.size() - 1, "%25" + zone);
  }
  return target;
}

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Not strchr: that finds a NUL byte in every set.
bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// The length of "scheme://" at the start of url; 0 when there is none.
size_t schemePrefix(std::string_view url) {
  if (url.empty() || !isAsciiAlpha(url[0])) return 0;
  size_t i = 1;
  while (i < url.size() && (isAsciiAlpha(url[i]) || isAsciiDigit(url[i]) || isOneOf(url[i], "+-."))) ++i;
  return url.substr(i, 3) == "://" ? i + 3 : 0;
}

// A host name or IPv4 address: unreserved and sub-delimiter characters,
// percent escapes, and UTF-8 (a name the library converts); an address in
// brackets also holds colons.
bool isHostText(std::string_view host, bool bracketed) {
  for (size_t i = 0; i < host.size(); ++i) {
    const char c = host[i];
    if (c == '%') {
      if (i + 2 >= host.size() || !isHexDigit(host[i + 1]) || !isHexDigit(host[i + 2])) return false;
      i += 2;
    } else if (!(static_cast<unsigned char>(c) >= 0x80 || isAsciiAlpha(c) || isAsciiDigit(c) ||
                 isOneOf(c, "-._~!$&'()*+,;=") || (bracketed && c == ':'))) {
      return false;
    }
  }
  return true;
}

// host[:port] split in two; false when it does not parse.
bool splitHostAndPort(std::string_view hostPort, UrlTarget* target) {
  std::string_view host = hostPort, port;
  if (!hostPort.empty() && hostPort[0] == '[') {
    const size_t close = hostPort.find(']');
    if (close == std::string_view::npos || !isHostText(hostPort.substr(1, close - 1), true)) return false;
    host = hostPort.substr(0, close + 1);
    port = hostPort.substr(close + 1);
    if (!port.empty() && port[0] != ':') return false;
  } else {
    const size_t colon = hostPort.find(':');
    host = hostPort.substr(0, colon);
    if (!isHostText(host, false)) return false;
    if (colon != std::string_view::npos) port = hostPort.substr(colon);
  }
  if (!port.empty()) port.remove_prefix(1);
  for (char c : port) {
    if (!isAsciiDigit(c)) return false;
  }
  target->host = host;
  target->port = port;
  return true;
}

// The authority of url in its plain reading: after "scheme://" up to the
// next '/', '?' or '#'. Empty for text without "scheme://".
std::string_view plainAuthority(std::string_view url, size_t* end = nullptr) {
  const size_t start = schemePrefix(url);
  const size_t stop = start == 0 ? 0 : std::min(url.find_first_of("/?#", start), url.size());
  if (end) *end = stop;
  return url.substr(start, stop - start);
}

// An authority without its user information (up to its last '@').
std::string_view withoutUserInfo(std::string_view authority) {
  const size_t at = authority.rfind('@');
  return at == std::string_view::npos ? authority : authority.substr(at + 1);
}

// url's host and port in its plain reading; nothing when they do not parse.
std::optional<UrlTarget> plainReading(std::string_view url) {
  if (schemePrefix(url) == 0) return std::nullopt;
  UrlTarget target;
  if (!splitHostAndPort(withoutUserInfo(plainAuthority(url)), &target)) return std::nullopt;
  return target;
}

std::string_view withoutLeadingZeros(std::string_view port) {
  while (!port.empty() && port[0] == '0') port.remove_prefix(1);
  return port;
}

// True when libcurl takes url and sends it where its plain reading says.
bool readsOneWay(const std::string& url) {
  if (mv::hasNulByte(url)) return false;
  const std::optional<UrlTarget> curlTarget = curlReading(url);
  const std::optional<UrlTarget> plainTarget = plainReading(url);
  return curlTarget && plainTarget && sameNoCase(curlTarget->host, plainTarget->host) &&
         withoutLeadingZeros(curlTarget->port) == withoutLeadingZeros(plainTarget->port);
}

// A URL libcurl does not take: its scheme, and its host as far as it can be
// told, never more; a password or token could stand anywhere after it.
std::string guessedSchemeAndHost(std::string_view url) {
  const size_t start = schemePrefix(url);
  if (start == 0) return {};
  size_t end = 0;
  std::string_view host = withoutUserInfo(plainAuthority(url, &end));
  // "http:///user:password@host/": the host is not where it seems.
  if (url.find('@', end) != std::string_view::npos) host = {};
  return mv::shownText(url.substr(0, start)) + mv::shownText(host);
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
  return (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) && !mv::hasNulByte(url);
}

std::string shownUrl(std::string_view url) {
  const std::string text(url);
  const std::optional<UrlTarget> target = mv::hasNulByte(text) ? std::nullopt : curlReading(text);
  // A scheme libcurl guessed is not shown: the text has none.
  if (!target || !startsWithNoCase(text, target->scheme + ":")) return guessedSchemeAndHost(url);
  const std::string port = target->port.empty() ? "" : ":" + target->port;
  return mv::shownText(target->scheme + "://" + target->host + port + target->path);
}

bool applyClientSettings(void* easy, const std::string& url, const ClientSettings& s) {
  const Curl* api = curl();
  if (!api || !readsOneWay(url)) return false;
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
