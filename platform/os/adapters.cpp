#include "mv_os.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "common/mv_env.h"

namespace mv::os {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "001a2b3c4d5e", also with ':' or '-' between the bytes.
bool parseMac(const std::string& text, unsigned char out[6]) {
  std::string digits;
  for (char c : text) {
    if (c == ':' || c == '-') continue;
    if (hexValue(c) < 0) return false;
    digits += c;
  }
  if (digits.size() != 12) return false;
  for (int i = 0; i < 6; ++i) {
    out[i] = static_cast<unsigned char>(hexValue(digits[2 * i]) * 16 + hexValue(digits[2 * i + 1]));
  }
  return true;
}

// Adapters backed by a device (PCI, USB, virtio) come before virtual ones
// (bridges, tunnels, ifb), which a machine may have many of.
bool isDeviceBacked(const char* name) {
  return ::access((std::string("/sys/class/net/") + name + "/device").c_str(), F_OK) == 0;
}

bool adapterFromSystem(unsigned char out[6]) {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  // The list's order is the kernel's; device-backed first, then the lowest
  // interface index, is a choice that stays the same between runs.
  bool found = false;
  bool bestReal = false;
  int bestIndex = 0;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_PACKET) continue;
    if (it->ifa_flags & IFF_LOOPBACK) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
    if (link->sll_halen < 6) continue;
    if (std::all_of(link->sll_addr, link->sll_addr + 6, [](unsigned char b) { return b == 0; })) continue;
    const bool real = isDeviceBacked(it->ifa_name);
    if (found && (bestReal > real || (bestReal == real && link->sll_ifindex >= bestIndex))) continue;
    found = true;
    bestReal = real;
    bestIndex = link->sll_ifindex;
    std::memcpy(out, link->sll_addr, 6);
  }
  ::freeifaddrs(list);
  return found;
}

}  // namespace

bool firstAdapterMac(unsigned char out[6]) {
  const std::string forced = env("MARROWVALE_MAC");
  if (!forced.empty()) {
    // "none", and anything that is not an address, stands for a machine
    // without adapters.
    return parseMac(forced, out);
  }
  return adapterFromSystem(out);
}

}  // namespace mv::os
