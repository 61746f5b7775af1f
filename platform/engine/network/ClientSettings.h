// What every libcurl transfer of the engine shares (the HTTP client's and
// the downloader's): the URLs it fetches, protocols, redirects, time-outs,
// TLS verification and the authorities it trusts, a cap on the body, and its
// abort once the process ends its network workers.
#pragma once

#include <memory>
#include <string>

namespace cocos2d::network {

// libcurl would guess a scheme for a bare host (and look it up): only an
// explicit http:// or https:// URL is fetched.
bool fetchableUrl(const std::string& url);

struct ClientSettings {
  long connectTimeout = 30;  // seconds
  long readTimeout = 60;     // seconds, the whole transfer
  long long maxBodyBytes = 64 * 1024 * 1024;
  // The system's authorities and those of MARROWVALE_CA_FILE; null: the system's.
  std::shared_ptr<const std::string> caBundle;
};

constexpr long kMaxRedirects = 5;

// Sets the URL and the shared options on a libcurl easy handle (a CURL*,
// made once curl() has opened the library). False when libcurl refuses the URL.
bool applyClientSettings(void* easy, const std::string& url, const ClientSettings& settings);

// MARROWVALE_CA_FILE: authorities added to the system's; empty when unset.
std::string clientCaFile();

// What transfers trust with caFile added, read again when the name changes;
// null when caFile is empty. Any thread; opens libcurl (its bundle is the
// system's), so the HTTP client calls it on its worker.
std::shared_ptr<const std::string> clientCaBundle(const std::string& caFile);
inline std::shared_ptr<const std::string> clientCaBundle() { return clientCaBundle(clientCaFile()); }

}  // namespace cocos2d::network
