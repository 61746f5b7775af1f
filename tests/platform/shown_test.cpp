#include <gtest/gtest.h>

#include <string>

#include "common/shown.h"

// A name or URL in a log line stays on that line, whole.
TEST(ShownText, ControlBytesAreEscapedAndTheRestStands) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"res/a b.png", "res/a b.png"},
      {std::string("x.js\0.png", 9), "x.js\\u0000.png"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"\x1b[2J\x7f", "\\u001b[2J\\u007f"},
      {"caf\xc3\xa9\\", "caf\xc3\xa9\\"},
      // a lone surrogate kept as its own sequence; a cut one stands
      {"k\xed\xa0\x80|\xed\xbf\xbf", "k\\ud800|\\udfff"},
      {"\xed\x9f\xbf\xed\xa0", "\xed\x9f\xbf\xed\xa0"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(mv::shownText(c.in), c.out) << c.out;
}

// Every line and message that names a URL shows it so: no user name or
// password, query or fragment, on one line, and nothing of a URL that does
// not parse beyond its scheme and host.
TEST(ShownUrl, KeepsSchemeHostPortAndPathOnly) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"http://user:pw@host/x?q=1#f", "http://host/x"},
      {"https://u@host:8080", "https://host:8080"},
      {"http://a:b@c@host/p@q", "http://host/p@q"},
      {"http://host/x?token=s3cret", "http://host/x"},
      {"http://host/x?", "http://host/x"},
      {"http://host/x#frag", "http://host/x"},
      {"http://host/x?a=1#f?g", "http://host/x"},
      {"http://host/x?next=u:p@evil/y", "http://host/x"},
      {"http://host?to=me@mail", "http://host"},
      {"http://u:p@host#x@y", "http://host"},
      {"https://u:p@[::1]:8443/x?k=v", "https://[::1]:8443/x"},
      {"http://[fe80::1%25eth0]/x", "http://[fe80::1%25eth0]/x"},
      {"//u:p@host/x", "//host/x"},
      {"HTTP://Host:80/A%20b/c d.png", "HTTP://Host:80/A%20b/c d.png"},
      {"http://b\xc3\xbc" "cher.example/\xc3\xa4?x", "http://b\xc3\xbc" "cher.example/\xc3\xa4"},
      {"file:///etc/passwd", "file:///etc/passwd"},
      {"http://host/a@b", "http://host/a@b"},
      // Control bytes stay on the line, escaped.
      {"http://host/a\n[XMLHttpRequest] GET http://forged/", "http://host/a\\n[XMLHttpRequest] GET http://forged/"},
      {std::string("http://host/a\r\0b", 16), "http://host/a\\r\\u0000b"},
      {"http://u:p\n@host/x?k", "http://host/x"},
      // An authority that does not parse: scheme and host alone.
      {"http://ho\nst/x?k=v", "http://ho\\nst"},
      {std::string("http://host\0.evil/x", 19), "http://host\\u0000.evil"},
      {"http://exa mple.com/x", "http://exa mple.com"},
      {"http://u:p@host:80x/y?k", "http://host:80x"},
      {"http://user:pa/ss@host/x?k", "http://host"},
      {"http://[::1/x", "http://[::1"},
      {"http://[::1]x/y", "http://[::1]x"},
      // No scheme and authority: nothing to show.
      {"relative/u@x?k=v", ""},
      {"user:pass@host/x", ""},
      {"user:pw@evil.example/?q=http://x", ""},
      {"mailto:someone@example.org", ""},
      {"1http://host/x", ""},
      {std::string("ht\0tp://host/x", 14), ""},
      {"not a url", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(mv::shownUrl(c.in), c.out) << mv::shownText(c.in);
}
