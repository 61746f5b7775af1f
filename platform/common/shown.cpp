#include "shown.h"

#include <algorithm>
#include <cstdio>

namespace mv {

std::string shownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    const auto c = static_cast<unsigned char>(ch);
    // Shown as JSON.stringify writes it, so the line stays UTF-8.
    if (keptSurrogateAt(text, i)) {
      char escaped[16];
      std::snprintf(escaped, sizeof escaped, "\\u%04x",
                    0xD000u | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                        (static_cast<unsigned char>(text[i + 2]) & 0x3Fu));
      out += escaped;
      i += 2;
      continue;
    }
    switch (c) {
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += ch;
        }
    }
  }
  return out;
}

namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Not strchr: that finds a NUL byte in every set.
bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// The length of "scheme://" (or of a leading "//") at the start of url; 0
// when there is none.
size_t schemePrefix(std::string_view url) {
  if (url.substr(0, 2) == "//") return 2;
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

// host[:port], the user information gone.
bool isHostAndPort(std::string_view hostPort) {
  std::string_view port;
  if (!hostPort.empty() && hostPort[0] == '[') {
    const size_t close = hostPort.find(']');
    if (close == std::string_view::npos || !isHostText(hostPort.substr(1, close - 1), true)) return false;
    port = hostPort.substr(close + 1);
    if (!port.empty() && port[0] != ':') return false;
  } else {
    const size_t colon = hostPort.find(':');
    if (!isHostText(hostPort.substr(0, colon), false)) return false;
    if (colon != std::string_view::npos) port = hostPort.substr(colon);
  }
  for (char c : port.substr(port.empty() ? 0 : 1)) {
    if (!isAsciiDigit(c)) return false;
  }
  return true;
}

}  // namespace

std::string shownUrl(std::string_view url) {
  const size_t start = schemePrefix(url);
  if (start == 0) return {};
  // Nothing after a '?' or '#' is shown, and nothing of it counts.
  const std::string_view kept = url.substr(0, url.find_first_of("?#", start));
  const size_t end = std::min(kept.find('/', start), kept.size());
  const std::string_view authority = kept.substr(start, end - start);
  const size_t at = authority.rfind('@');
  const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
  if (isHostAndPort(hostPort)) {
    return shownText(kept.substr(0, start)) + shownText(hostPort) + shownText(kept.substr(end));
  }
  // Not a URL the library would take: its host as far as it can be told,
  // after the last '@' that could end a password holding a '/'.
  std::string_view rest = kept.substr(start);
  const size_t lastAt = rest.rfind('@');
  if (lastAt != std::string_view::npos) rest.remove_prefix(lastAt + 1);
  return shownText(kept.substr(0, start)) + shownText(rest.substr(0, rest.find('/')));
}

}  // namespace mv
