// What every libcurl transfer of the engine shares (the HTTP client's and
// the downloader's): the URLs it fetches, protocols, redirects, time-outs,
// TLS verification and the authorities it trusts, a cap on the body, and its
// abort once the process ends its network workers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace cocos2d::network {

// Why url is not fetched, in words that quote none of it; "" when it is:
// an explicit http:// or https:// URL (libcurl would guess a scheme for a
// bare host, and look it up) that libcurl reads and sends to the host and
// port its text names. Every refusal of a URL says this, so a line whose
// URL shows as "(no scheme)" still says what is wrong. Any thread; opens
// libcurl once the scheme passes.
std::string whyNotFetched(const std::string& url);

// What of a URL a line or message may show: scheme://host[:port]/path as
// libcurl reads it for a transfer (an address as libcurl writes it, the one
// the transfer connects to: "127.1" shows as 127.0.0.1), without the user
// name and password, query and fragment, which carry tokens and passwords.
// Raw, for the line writer to show (mv::writeShownLine). A URL libcurl does not take (or text
// with a NUL) shows its scheme, and its host and port only where they parse
// as such (after "://" and anything up to the last '@', up to the next '/',
// '?' or '#'), with no '@' further on: anything else could be a user name or
// password ("http://host:9@user:password/", "user:password%40host"). Text
// with no scheme of its own ("res/card.png", "user:password@host", "") shows
// as "(no scheme)": never the text, never an empty place in a line. Any
// thread; opens libcurl.
std::string visibleUrl(std::string_view url);
// visibleUrl as a message (not a line) shows it, escaped as mv::shownText escapes.
std::string shownUrl(std::string_view url);

struct ClientSettings {
  long connectTimeout = 30;  // seconds
  long readTimeout = 60;     // seconds, the whole transfer
  long long maxBodyBytes = 64 * 1024 * 1024;
  // The system's authorities and those of MARROWVALE_CA_FILE; null: the system's.
  std::shared_ptr<const std::string> caBundle;
};

constexpr long kMaxRedirects = 5;

// Sets the URL and the shared options on a libcurl easy handle (a CURL*,
// made once curl() has opened the library). False, with why set when given,
// for a URL whyNotFetched refuses: one libcurl refuses, or sends to another
// host or port than the text's plain reading names ("scheme://", the user
// information up to the last '@', host and port up to the next '/', '?' or
// '#'): in "http:///user:password@host/" libcurl skips the third slash and
// sends the password. Hosts are compared as hosts: an address in any form
// libcurl reads ("127.1", "2130706433", "0x7f.0.0.1", "[0:0:0:0:0:0:0:1]") is
// that address, a name's percent escapes are decoded, and case does not
// count. A URL that reads two ways is not fetched.
bool applyClientSettings(void* easy, const std::string& url, const ClientSettings& settings,
                         std::string* why = nullptr);

// MARROWVALE_CA_FILE: authorities added to the system's; empty when unset.
std::string clientCaFile();

// What transfers trust with caFile added, read again when the name changes;
// null when caFile is empty. Any thread; opens libcurl (its bundle is the
// system's), so the HTTP client calls it on its worker.
std::shared_ptr<const std::string> clientCaBundle(const std::string& caFile);
inline std::shared_ptr<const std::string> clientCaBundle() { return clientCaBundle(clientCaFile()); }

}  // namespace cocos2d::network
