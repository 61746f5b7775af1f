#include "network/ClientSettings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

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

// url as libcurl reads it for a transfer; nothing when it refuses it (with
// code set, when given), or cannot be opened.
std::optional<UrlTarget> curlReading(const std::string& url, CURLUcode* code = nullptr) {
  const Curl* api = curl();
  if (!api) return std::nullopt;
  std::unique_ptr<CURLU, decltype(api->url_cleanup)> handle(api->url(), api->url_cleanup);
  CURLUcode set = CURLUE_OUT_OF_MEMORY;
  if (handle) set = api->url_set(handle.get(), CURLUPART_URL, url.c_str(), kTransferUrlFlags);
  if (code) *code = set;
  if (set != CURLUE_OK) return std::nullopt;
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

int hexValue(char c) { return isAsciiDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// An IPv4 address as libcurl reads one in a host: one to four numbers
// (decimal, octal after a 0, hexadecimal after 0x), the last filling the
// bytes left ("127.1", "2130706433", "0x7f.0.0.1"). Nothing for other text,
// which libcurl takes for a name.
std::optional<uint32_t> ipv4Address(std::string_view text) {
  uint64_t parts[4] = {};
  size_t count = 0, i = 0;
  while (true) {
    if (count == 4 || i >= text.size() || !isAsciiDigit(text[i])) return std::nullopt;
    int base = 10;
    if (text[i] == '0') {
      base = 8;
      ++i;
      if (i + 1 < text.size() && (text[i] == 'x' || text[i] == 'X') && isHexDigit(text[i + 1])) {
        base = 16;
        ++i;
      }
    }
    uint64_t value = 0;
    for (; i < text.size() && isHexDigit(text[i]); ++i) {
      const int digit = hexValue(text[i]);
      if (digit >= base) return std::nullopt;
      value = value * base + digit;
      if (value > 0xffffffffu) return std::nullopt;
    }
    parts[count++] = value;
    if (i == text.size()) break;
    if (text[i++] != '.') return std::nullopt;
  }
  // Every number but the last is one byte; the last fills the rest.
  uint32_t address = 0;
  for (size_t k = 0; k + 1 < count; ++k) {
    if (parts[k] > 0xff) return std::nullopt;
    address |= static_cast<uint32_t>(parts[k]) << (24 - 8 * k);
  }
  if (parts[count - 1] > (0xffffffffu >> (8 * (count - 1)))) return std::nullopt;
  return address | static_cast<uint32_t>(parts[count - 1]);
}

// text with its percent escapes decoded; nothing when one is cut short.
std::optional<std::string> percentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
    } else if (i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// The host a URL's host text names, one spelling per host, as the transfer
// connects to it: an IPv6 address in brackets with its zone ("[::1]" for
// "[0:0:0:0:0:0:0:1]"), an IPv4 address as four decimals ("127.0.0.1" for
// "127.1"), a name with its escapes decoded in lower case. Nothing when the
// text names no host: it could be a user name or password ("user%40host").
std::optional<std::string> hostAddress(std::string_view host) {
  if (!host.empty() && host.front() == '[') {
    if (host.size() < 2 || host.back() != ']') return std::nullopt;
    std::string_view address = host.substr(1, host.size() - 2), zone;
    const size_t percent = address.find('%');
    if (percent != std::string_view::npos) {
      // "%25" before the zone, or '%' alone as libcurl also takes.
      zone = address.substr(percent + 1);
      if (zone.size() > 2 && zone.substr(0, 2) == "25") zone.remove_prefix(2);
      address = address.substr(0, percent);
      if (zone.empty()) return std::nullopt;
      for (char c : zone) {
        if (!(isAsciiAlpha(c) || isAsciiDigit(c) || isOneOf(c, "-._~%"))) return std::nullopt;
      }
    }
    in6_addr bytes{};
    char text[INET6_ADDRSTRLEN];
    if (inet_pton(AF_INET6, std::string(address).c_str(), &bytes) != 1 ||
        !inet_ntop(AF_INET6, &bytes, text, sizeof text)) {
      return std::nullopt;
    }
    return "[" + std::string(text) + (zone.empty() ? "" : "%25" + std::string(zone)) + "]";
  }
  std::optional<std::string> name = percentDecoded(host);
  if (!name || name->empty()) return std::nullopt;
  for (char& c : *name) {
    if (!(static_cast<unsigned char>(c) >= 0x80 || isAsciiAlpha(c) || isAsciiDigit(c) || isOneOf(c, "-._~"))) {
      return std::nullopt;
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (const std::optional<uint32_t> ipv4 = ipv4Address(*name)) {
    return std::to_string(*ipv4 >> 24) + "." + std::to_string((*ipv4 >> 16) & 0xff) + "." +
           std::to_string((*ipv4 >> 8) & 0xff) + "." + std::to_string(*ipv4 & 0xff);
  }
  return name;
}

// host[:port] split in two, the port a number up to 65535 or nothing; false
// when it does not parse.
bool splitHostAndPort(std::string_view hostPort, UrlTarget* target) {
  std::string_view host = hostPort, port;
  if (!hostPort.empty() && hostPort[0] == '[') {
    const size_t close = hostPort.find(']');
    if (close == std::string_view::npos) return false;
    host = hostPort.substr(0, close + 1);
    port = hostPort.substr(close + 1);
    if (!port.empty() && port[0] != ':') return false;
  } else {
    const size_t colon = hostPort.find(':');
    host = hostPort.substr(0, colon);
    if (colon != std::string_view::npos) port = hostPort.substr(colon);
  }
  if (!port.empty()) port.remove_prefix(1);
  unsigned long number = 0;
  for (char c : port) {
    if (!isAsciiDigit(c)) return false;
    number = std::min(number * 10 + static_cast<unsigned long>(c - '0'), 65536ul);
  }
  if (number > 65535) return false;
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

// url's host, as hostAddress spells it, and port in its plain reading;
// nothing when they do not parse as a host and a port.
std::optional<UrlTarget> plainReading(std::string_view url) {
  if (schemePrefix(url) == 0) return std::nullopt;
  UrlTarget target;
  if (!splitHostAndPort(withoutUserInfo(plainAuthority(url)), &target)) return std::nullopt;
  std::optional<std::string> address = hostAddress(target.host);
  if (!address) return std::nullopt;
  target.host = std::move(*address);
  return target;
}

std::string_view withoutLeadingZeros(std::string_view port) {
  while (!port.empty() && port[0] == '0') port.remove_prefix(1);
  return port;
}

// A URL libcurl does not take: its scheme, and its host and port only where
// they parse as such, never more; a password or token could stand anywhere
// else ("http://host:9@user:password/").
std::string guessedSchemeAndHost(std::string_view url) {
  const size_t start = schemePrefix(url);
  // Text before a lone ':' may be a user name ("player:password@host").
  if (start == 0) return "(no scheme)";
  size_t end = 0;
  std::string_view hostPort = withoutUserInfo(plainAuthority(url, &end));
  // "http:///user:password@host/": the host is not where it seems.
  if (url.find('@', end) != std::string_view::npos || !plainReading(url)) hostPort = {};
  return std::string(url.substr(0, start)) + std::string(hostPort);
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

std::string whyNotFetched(const std::string& url) {
  if (url.empty()) return "the URL is empty";
  if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
    if (schemePrefix(url) == 0) {
      return "the URL has no http:// or https:// scheme; only those are fetched";
    }
    return "the URL's scheme is not http or https; only those are fetched";
  }
  if (mv::hasNulByte(url)) return "the URL holds a NUL byte";
  const Curl* api = curl();
  if (!api) return curlFailure();
  CURLUcode code = CURLUE_OK;
  const std::optional<UrlTarget> curlTarget = curlReading(url, &code);
  if (!curlTarget) {
    const char* words = api->url_strerror(code);
    return "the URL is not valid: " + (words ? std::string(words) : std::to_string(code));
  }
  // Compared as hosts: libcurl writes an address its own way.
  const std::optional<UrlTarget> plainTarget = plainReading(url);
  const std::optional<std::string> host = hostAddress(curlTarget->host);
  if (!plainTarget || !host || *host != plainTarget->host ||
      withoutLeadingZeros(curlTarget->port) != withoutLeadingZeros(plainTarget->port)) {
    return "the URL reads two ways: libcurl would send it to another host or port than its "
           "text names";
  }
  return "";
}

std::string visibleUrl(std::string_view url) {
  const std::string text(url);
  const std::optional<UrlTarget> target = mv::hasNulByte(text) ? std::nullopt : curlReading(text);
  // A scheme libcurl guessed is not shown: the text has none.
  if (!target || !startsWithNoCase(text, target->scheme + ":")) return guessedSchemeAndHost(url);
  const std::string port = target->port.empty() ? "" : ":" + target->port;
  return target->scheme + "://" + target->host + port + target->path;
}

std::string shownUrl(std::string_view url) { return mv::shownText(visibleUrl(url)); }

bool applyClientSettings(void* easy, const std::string& url, const ClientSettings& s,
                         std::string* why) {
  std::string refused = whyNotFetched(url);
  // Past whyNotFetched, libcurl is open.
  const Curl* api = curl();
  CURL* e = static_cast<CURL*>(easy);
  if (refused.empty() && api->easy_setopt(e, CURLOPT_URL, url.c_str()) != CURLE_OK) {
    refused = "libcurl cannot take the URL";
  }
  if (!refused.empty()) {
    if (why) *why = std::move(refused);
    return false;
  }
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
