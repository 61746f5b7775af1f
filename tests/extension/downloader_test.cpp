// The downloader against a local server: sizes from HEAD requests, bodies
// into a caller's buffer that is never overrun, and every failure reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extension/Downloader.h"
#include "network/network_fixture.h"

using cocos2d::extension::Downloader;

namespace {

struct Outcome {
  bool succeeded = false;
  bool failed = false;
  std::string message;
};

Outcome download(Downloader& d, const std::string& url, unsigned char* buffer, long size) {
  Outcome o;
  d.setSuccessCallback([&](const std::string&, const std::string&, const std::string&) {
    o.succeeded = true;
  });
  d.setErrorCallback([&](const Downloader::Error& e) {
    o.failed = true;
    o.message = e.message;
  });
  d.downloadToBufferSync(url, buffer, size, "");
  return o;
}

// A size that cannot be had says why (any reason where the network library
// words it), and calls no callback.
TEST(Downloader, ContentSize) {
  nettest::LocalServer server;
  Downloader d;
  d.setConnectionTimeout(8);
  bool called = false;
  d.setErrorCallback([&](const Downloader::Error&) { called = true; });
  const std::string over = std::to_string(Downloader::kMaxBodyBytes + 1);
  struct Case {
    std::string url;
    long size;
    std::string why;
  } cases[] = {
      {server.url("/text?body=hello"), 5, ""},
      {server.url("/big?bytes=0"), 0, ""},
      {server.url("/status/404?body=missing"), -1, "the server refused (HTTP 404)"},
      {server.url("/big?bytes=" + over), -1, "the length is more than 33554432 bytes"},
      {server.url("/big?bytes=10&length=0"), -1, "the server did not state the length"},
      {"http://127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort()) + "/text", -1, ""},  // refused
      {server.url("/text").substr(7), -1,  // no scheme
       "the URL has no http:// or https:// scheme; only those are fetched"},
      {"file:///etc/passwd", -1, "the URL's scheme is not http or https; only those are fetched"},
      // libcurl would skip the third slash and send the password.
      {"http:///u:pw@" + server.url("/text?body=hello").substr(7), -1,
       "the URL reads two ways: libcurl would send it to another host or port than its text names"},
  };
  for (const Case& c : cases) {
    Downloader::Error error;
    EXPECT_EQ(d.getContentSize(c.url, &error), c.size) << c.url;
    if (c.size >= 0) continue;
    EXPECT_EQ(error.url, c.url);
    if (c.why.empty()) {
      EXPECT_FALSE(error.message.empty()) << c.url;
      EXPECT_NE(error.curleCode, 0) << c.url;
    } else {
      EXPECT_EQ(error.message, c.why) << c.url;
    }
  }
  EXPECT_FALSE(called);
}

TEST(Downloader, IntoTheBufferAndNeverPastIt) {
  nettest::LocalServer server;
  Downloader d;
  // Guard bytes after the part the downloader may fill.
  std::vector<unsigned char> buffer(128, 0xEE);

  Outcome exact = download(d, server.url("/bytes"), buffer.data(), 6);
  EXPECT_TRUE(exact.succeeded && !exact.failed) << exact.message;
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 6), std::string("ab\0cd\xff", 6));
  EXPECT_EQ(buffer[6], 0xEE);

  std::fill(buffer.begin(), buffer.end(), 0xEE);
  Outcome longer = download(d, server.url("/text?body=0123456789"), buffer.data(), 4);
  EXPECT_TRUE(longer.failed && !longer.succeeded);
  EXPECT_EQ(buffer[4], 0xEE) << "nothing written past the size given";

  struct Case {
    std::string url;
    long size;
  } failing[] = {
      {server.url("/text?body=abc"), 8},  // shorter than announced
      {server.url("/drop"), 100},  // connection cut
      {server.url("/status/500?body=abcd"), 4},  // refused
      {"http://127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort()) + "/bytes", 6},  // nobody listening
      {server.url("/bytes").substr(7), 6},  // no scheme
  };
  for (const Case& c : failing) {
    std::fill(buffer.begin(), buffer.end(), 0xEE);
    Outcome o = download(d, c.url, buffer.data(), c.size);
    EXPECT_TRUE(o.failed && !o.succeeded) << c.url;
    EXPECT_FALSE(o.message.empty()) << c.url;
    EXPECT_EQ(buffer[c.size], 0xEE) << c.url;
  }
}

}  // namespace
