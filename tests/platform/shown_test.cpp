#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Utf8.h"
#include "common/shown.h"
#include "network/ClientSettings.h"
#include "network/Curl.h"

namespace {

// UTF-8 of one code point; a surrogate as its three bytes would be.
std::string utf8(char32_t c) {
  if (c >= 0xd800 && c <= 0xdfff) {
    return {'\xed', static_cast<char>(0x80 | ((c >> 6) & 0x3f)), static_cast<char>(0x80 | (c & 0x3f))};
  }
  if (c < 0x10000) {
    const char16_t unit = static_cast<char16_t>(c);
    return cocos2d::cc_utf16_to_utf8(&unit, 1);
  }
  const char16_t pair[] = {static_cast<char16_t>(0xd800 + ((c - 0x10000) >> 10)),
                           static_cast<char16_t>(0xdc00 + ((c - 0x10000) & 0x3ff))};
  return cocos2d::cc_utf16_to_utf8(pair, 2);
}

// Every character that ends a line in some reading (ASCII, C1, the Unicode
// separators) or acts on a terminal or on the order of a line.
bool breaksALine(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

// A name or URL in a log line stays on that line, whole, and in its order.
TEST(ShownText, LineBreakingAndReorderingTextIsEscapedAndTheRestStands) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"res/a b.png", "res/a b.png"},
      {std::string("x.js\0.png", 9), "x.js\\u0000.png"},
      {"a\nb\r\tc\v", "a\\nb\\r\\tc\\u000b"},
      {"\x1b[2J\x7f", "\\u001b[2J\\u007f"},
      // C1 controls: NEXT LINE, the one-character CSI, the range's ends.
      {"a\xc2\x85[XMLHttpRequest] GET http://forged.example/",
       "a\\u0085[XMLHttpRequest] GET http://forged.example/"},
      {"\xc2\x9b" "2J", "\\u009b2J"},
      {"\xc2\x80\xc2\x9f\xc2\xa0", "\\u0080\\u009f\xc2\xa0"},
      // Line and paragraph separators; bidirectional embeddings, overrides, isolates.
      {"a\xe2\x80\xa8" "b\xe2\x80\xa9" "c\xe2\x80\xa7", "a\\u2028b\\u2029c\xe2\x80\xa7"},
      {"\xe2\x80\xaa\xe2\x80\xae\xe2\x80\xaf", "\\u202a\\u202e\xe2\x80\xaf"},
      {"gnp.\xe2\x81\xa6js\xe2\x81\xa9\xe2\x81\xaa", "gnp.\\u2066js\\u2069\xe2\x81\xaa"},
      // Bytes that are no UTF-8: lone, cut short, overlong, past U+10FFFF.
      {"a\x9b" "2J\xff", "a\\x9b2J\\xff"},
      {"\xc2", "\\xc2"},
      {"\xe2\x80x", "\\xe2\\x80x"},
      {"\xc0\x8a\xe0\x82\x85", "\\xc0\\x8a\\xe0\\x82\\x85"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      // Other UTF-8 and the backslash stand.
      {"caf\xc3\xa9\\ \xe4\xb8\xad \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf",
       "caf\xc3\xa9\\ \xe4\xb8\xad \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf"},
      // A lone surrogate kept as its own sequence; a cut one is no UTF-8.
      {"k\xed\xa0\x80|\xed\xbf\xbf", "k\\ud800|\\udfff"},
      {"\xed\x9f\xbf\xed\xa0", "\xed\x9f\xbf\\xed\\xa0"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(mv::shownText(c.in), c.out) << c.out;
}

// Whatever the text, what is shown is valid UTF-8 without one character
// that breaks or reorders a line; every other character stands.
TEST(ShownText, NoCharacterOrByteLeavesALineBreakerOrInvalidUtf8) {
  auto printableAscii = [](const std::string& shown) {
    for (unsigned char b : shown) {
      if (b < 0x20 || b >= 0x7f) return false;
    }
    return true;
  };
  for (char32_t c = 0; c <= 0x10ffff; ++c) {
    const std::string in = utf8(c);
    const std::string out = mv::shownText(in);
    const bool surrogate = c >= 0xd800 && c <= 0xdfff;
    if (surrogate || breaksALine(c)) {
      ASSERT_TRUE(printableAscii(out)) << std::hex << static_cast<unsigned>(c) << " " << out;
    } else {
      ASSERT_EQ(out, in) << std::hex << static_cast<unsigned>(c);
    }
  }
  for (int b = 0x80; b <= 0xff; ++b) {
    ASSERT_TRUE(printableAscii(mv::shownText(std::string(1, static_cast<char>(b))))) << b;
  }
}

// The one writer cuts a line between whole characters and whole escapes at
// any limit: hostile text is never shown half, so no line ends in "\u20".
TEST(ShownLine, ACutFallsBetweenWholeCharactersAndEscapesAtEveryLimit) {
  const std::string hostile[] = {
      "\xe2\x80\xa8",          // LINE SEPARATOR
      "\x01",                  // a control
      "\n",                    // a line break
      "\xe2\x80\xae",          // RIGHT-TO-LEFT OVERRIDE
      "\xed\xa0\x80",          // a lone surrogate, kept
      "\xff",                  // a byte that is no UTF-8
      "\xc2\x85",              // NEXT LINE
      "\xf0\x9f\x98\x80",      // a 4-byte character, standing as itself
      "a",
  };
  std::string text;
  std::vector<std::string> units;  // each character of text as shown
  for (int round = 0; round < 3; ++round) {
    for (const std::string& h : hostile) {
      text += h;
      units.push_back(mv::shownText(h));
    }
  }
  std::string whole;
  for (const std::string& u : units) whole += u;
  for (size_t limit = 0; limit <= whole.size() + 1; ++limit) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    mv::writeShownLine(file, "p: ", text, limit);
    std::rewind(file);
    char buffer[1024];
    const size_t n = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    const std::string line(buffer, n);
    // What fits of the units, in order, none cut.
    std::string expected;
    for (const std::string& u : units) {
      if (expected.size() + u.size() > limit) break;
      expected += u;
    }
    ASSERT_EQ(line, "p: " + expected + "\n") << "limit " << limit;
  }
}

// Every line and message that names a URL shows it as libcurl reads it for
// the transfer: no user name or password, query or fragment, whatever the
// URL's form, on one line; a URL libcurl does not take shows no more than
// its scheme and host, and text without a scheme of its own nothing.
TEST(ShownUrl, ShowsWhatTheTransferUsesAndNoSecret) {
  const struct {
    std::string in, out;
  } cases[] = {
      // A slash too many or too few: libcurl reads a user and password.
      {"http:///player:SECRET-password@host:8080/news.txt", "http://host:8080/news.txt"},
      {"http:/player:SECRET@host/news.txt", "http://host/news.txt"},
      {"http:////player:SECRET@host/news.txt", "http://"},
      // The user information in every position.
      {"http://player:SECRET@host/x?q=1#f", "http://host/x"},
      {"https://SECRET@host:8443", "https://host:8443/"},
      {"http://:SECRET@host/", "http://host/"},
      {"http://u%40x:SECRET@host/", "http://host/"},
      {"http://u:SEC%40RET@host/a@b", "http://host/a@b"},
      {"http://a:SECRET@c@host/p", "http://host"},
      {"http://u:SECRET@/x", "http://"},
      {"http://u:SECRET@host:80x/y?k", "http://"},
      {"http://user:SE/CRET@host/x", "http://"},
      {"http://user:SE#CRET@host/x", "http://"},
      {"http://user:SE?CRET@host/x", "http://"},
      {"http://u:SECRET@host\\x", "http://"},
      {"http:\\\\u:SECRET@host\\x", "(no scheme)"},
      {"http:u:SECRET@host/x", "http://host/x"},
      // Queries and fragments.
      {"http://host/x?token=SECRET#SECRET", "http://host/x"},
      {"http://host?to=SECRET@mail", "http://host/"},
      {"http://host/x#frag@SECRET", "http://host/x"},
      // Hosts and paths as the transfer uses them.
      {"https://u:SECRET@[::1]:8443/x?k=v", "https://[::1]:8443/x"},
      {"http://[fe80::1%25eth0]/x", "http://[fe80::1%25eth0]/x"},
      {"http://[::1/x", "http://"},
      {"http://[::1]x/y", "http://"},
      {"HTTP://Host:080/A%20b/c%20d.png", "http://Host:80/A%20b/c%20d.png"},
      {"http://host/a/../b/./c", "http://host/b/c"},
      // An address as libcurl writes it, the one the transfer connects to.
      {"http://0x7f.1/", "http://127.0.0.1/"},
      {"http://2130706433:8080/x", "http://127.0.0.1:8080/x"},
      {"http://[0000:0:0::0001]/x", "http://[::1]/x"},
      {"http://%65xample.org/x", "http://example.org/x"},
      {"http://b\xc3\xbc" "cher.example/\xc3\xa4?x", "http://b\xc3\xbc" "cher.example/\xc3\xa4"},
      // A URL libcurl refuses: its host only where it parses as one, after
      // the last '@'; what does not could be a user's name or password.
      {"http://host%40evil/x", "http://"},
      {"http://news.example.com:9@player:SECRET-password/news.txt", "http://"},
      {"http://player:SECRET-password%40127.0.0.1:9/news.txt", "http://"},
      {"http://SECRET%40127.0.0.1:9/news.txt", "http://"},
      {"http://SECRET%3A127.0.0.1/news.txt", "http://"},
      {"http://player:SECRET-password/news.txt", "http://"},
      {"http://player:1234567/SECRET", "http://"},
      {"http://u:SECRET@127.0.0.1:99999/x", "http://"},
      {"http://[player:SECRET]/x", "http://"},
      {"http://u:SECRET@127.0.0.1:9\\x", "http://"},
      {"http://u:SECRET@127.0.0.1:9/a b", "http://127.0.0.1:9"},
      {"http://u:SECRET@[::1]:9/a b", "http://[::1]:9"},
      {"file:///etc/passwd", "file:///etc/passwd"},
      // Line breakers: escaped, or the URL is not taken and shows its host.
      {"http://host/\xc2\x85x\xe2\x80\xae", "http://host/\\u0085x\\u202e"},
      {"http://u:SECRET@host/a\n[XMLHttpRequest] GET http://forged/", "http://host"},
      {"http://ho\nst/x?k=v", "http://"},
      {std::string("http://host\0.evil/x", 19), "http://"},
      {std::string("http://u:SECRET@host/\0@x", 24), "http://"},
      {"http://exa mple.com/x", "http://"},
      // No scheme of its own: a line's URL place is never empty.
      {"//u:SECRET@host/x", "(no scheme)"},
      {"player:SECRET@host/x", "(no scheme)"},
      {"relative/u@x?k=v", "(no scheme)"},
      {"mailto:SECRET@example.org", "(no scheme)"},
      {"1http://u:SECRET@host/x", "1http://host/x"},
      {std::string("ht\0tp://host/x", 14), "(no scheme)"},
      {"", "(no scheme)"},
  };
  for (const auto& c : cases) {
    const std::string shown = cocos2d::network::shownUrl(c.in);
    EXPECT_EQ(shown, c.out) << mv::shownText(c.in);
    EXPECT_EQ(shown.find("SECRET"), std::string::npos) << shown;
    // A line takes it raw, and its writer shows it so.
    const std::string visible = cocos2d::network::visibleUrl(c.in);
    EXPECT_EQ(mv::shownText(visible), shown);
    EXPECT_EQ(visible.find("SECRET"), std::string::npos) << shown;
  }
}

// A URL is fetched when libcurl sends it to the host and port its text
// names: an address in any form libcurl rewrites is the same address (the
// transfers' tests fetch them for real); a host read from elsewhere in the
// text is not.
TEST(ClientSettings, FetchesAUrlOnlyWhereItsTextSends) {
  const cocos2d::network::Curl* api = cocos2d::network::curl();
  ASSERT_NE(api, nullptr);
  const struct {
    const char* url;
    bool fetched;
  } cases[] = {
      {"http://127.1:9/x", true},
      {"http://127.000.000.001:9/x", true},
      {"http://2130706433:9/x", true},
      {"http://0x7f.0.0.1:9/x", true},
      {"http://0X7F.0x0.0x0.0x1/x", true},
      {"http://0177.0.0.1/x", true},
      {"http://4294967295/x", true},
      {"http://127.1:0080/x", true},
      {"http://[0:0:0:0:0:0:0:1]:9/x", true},
      {"http://[0000::0001]/x", true},
      {"http://[2001:0db8::1]/x", true},
      {"http://[::FFFF:127.0.0.1]/x", true},
      {"http://[FE80::0001%25Eth0]/x", true},
      {"http://[fe80::1%eth0]/x", true},
      {"http://[fe80::1%25eth0]/x", true},
      {"http://%65xample.org/x", true},
      {"http://%31%32%37.1/x", true},
      {"http://ExAmple.ORG:08080/x", true},
      {"http://u:p@127.1/x", true},
      {"http://1.2.3.4.5/x", true},  // a name, as the text says
      // libcurl reads the host from elsewhere in the text.
      {"http:///u:p@127.1/x", false},
      {"http:///player:SECRET@host/x", false},
      {"http:/u:p@127.0.0.1/x", false},
      // libcurl refuses these.
      {"http://127.1%40evil/x", false},
      {"http://[fe80::1%]/x", false},
      {"http://127.0.0.1:65536/x", false},
  };
  for (const auto& c : cases) {
    CURL* easy = api->easy_init();
    ASSERT_NE(easy, nullptr);
    std::string why;
    EXPECT_EQ(cocos2d::network::applyClientSettings(easy, c.url, {}, &why), c.fetched) << c.url;
    EXPECT_EQ(why, cocos2d::network::whyNotFetched(c.url)) << c.url;
    api->easy_cleanup(easy);
  }
}

// Every refusal says what is wrong with the URL and quotes none of it, so a
// line whose URL place cannot show the text ("(no scheme)") still says why.
TEST(ClientSettings, SaysWhyAUrlIsNotFetchedWithoutQuotingIt) {
  const std::string noScheme = "the URL has no http:// or https:// scheme; only those are fetched";
  const std::string otherScheme = "the URL's scheme is not http or https; only those are fetched";
  const std::string twoWays =
      "the URL reads two ways: libcurl would send it to another host or port than its text names";
  const struct {
    std::string url, why;
  } cases[] = {
      {"http://127.1:9/x?k=SECRET", ""},
      {"HTTPS://example.org/", ""},
      {"", "the URL is empty"},
      {"res/card.png", noScheme},
      {"127.0.0.1:9/x", noScheme},
      {"player:SECRET@host/x", noScheme},
      {"http:/u:SECRET@127.0.0.1/x", noScheme},
      {"file:///etc/passwd", otherScheme},
      {"ftp://u:SECRET@host/x", otherScheme},
      {std::string("http://host/\0SECRET", 19), "the URL holds a NUL byte"},
      {"http:///u:SECRET@127.1/x", twoWays},
      {"http://u:SECRET@host:99999/x", "the URL is not valid: "},
      {"http://exa mple.com/SECRET", "the URL is not valid: "},
      {"http://[SECRET]/x", "the URL is not valid: "},
  };
  for (const auto& c : cases) {
    const std::string why = cocos2d::network::whyNotFetched(c.url);
    EXPECT_EQ(why.find("SECRET"), std::string::npos) << why;
    if (c.why.size() > 2 && c.why.compare(c.why.size() - 2, 2, ": ") == 0) {
      // libcurl's own words follow.
      EXPECT_EQ(why.rfind(c.why, 0), 0u) << mv::shownText(c.url) << ": " << why;
      EXPECT_GT(why.size(), c.why.size()) << mv::shownText(c.url);
    } else {
      EXPECT_EQ(why, c.why) << mv::shownText(c.url);
    }
  }
}
