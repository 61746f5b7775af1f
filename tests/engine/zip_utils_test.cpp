// Base64 and inflating of untrusted embedded data.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "ZipUtils.h"

using namespace cocos2d;

namespace {

using Bytes = std::vector<unsigned char>;

// Checks base64 decoding and zlib or gzip inflating against good, malformed, cut and oversized
// input. Test streams come from zlib itself through deflated(), fed with the repeatable bytes of
// sample(), so a round trip can be compared byte for byte. The size limit passed to the decoders
// is inclusive, and the refusals whose output is looked at must leave that output empty.
Bytes deflated(const Bytes& data, bool gzip) {
  z_stream zs{};
  // A window size of 15 writes a zlib wrapper; adding 16 makes zlib write a gzip header and
  // trailer instead.
  EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes out(deflateBound(&zs, data.size()) + 32);
  zs.next_in = const_cast<unsigned char*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  // One call with Z_FINISH must reach the end of the stream, which is why the buffer is sized from
  // deflateBound.
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

Bytes sample(size_t n) {
  Bytes b(n);
  unsigned int x = 12345;
  for (auto& c : b) {
    // A fixed seed and unsigned wraparound give the same bytes on each run; the remainder keeps
    // them between 0 and 6.
    x = x * 1103515245u + 12345u;
    c = static_cast<unsigned char>((x >> 16) % 7);  // compressible, not trivial
  }
  return b;
}

TEST(ZipUtilsTest, Base64DecodesAndRefusesMalformedText) {
  struct Case {
    const char* in;
    bool ok;
    std::string out;
  };
  const Case cases[] = {
      {"", true, ""},
      {"TWFu", true, "Man"},
      {"TWE=", true, "Ma"},
      {"TQ==", true, "M"},
      {"TWE", true, "Ma"},
      {" T W\nF\tu\r\n", true, "Man"},
      {"AP8A/w==", true, std::string("\0\xff\0\xff", 4)},
      {"T", false, ""},
      {"TQ=Q", false, ""},
      {"TQ===", false, ""},
      {"TWE==", false, ""},
      {"TWFu!", false, ""},
      {"TW-u", false, ""},
  };
  for (const Case& c : cases) {
    // Starts non-empty, so a refused text that left the old bytes in place would be caught.
    Bytes out{1, 2, 3};
    EXPECT_EQ(ZipUtils::base64Decode(c.in, out, 1024), c.ok) << c.in;
    EXPECT_EQ(std::string(out.begin(), out.end()), c.out) << c.in;
  }
}

TEST(ZipUtilsTest, Base64OutputOverTheCapFails) {
  Bytes out;
  EXPECT_TRUE(ZipUtils::base64Decode("TWFu", out, 3));
  // "TWFu" decodes to 3 bytes: a limit of 3 fits and 2 is one short.
  EXPECT_FALSE(ZipUtils::base64Decode("TWFu", out, 2));
  EXPECT_TRUE(out.empty());
}

TEST(ZipUtilsTest, InflatesZlibAndGzipUpToTheCap) {
  const Bytes data = sample(300000);  // several growth steps
  for (bool gzip : {false, true}) {
    SCOPED_TRACE(gzip ? "gzip" : "zlib");
    const Bytes packed = deflated(data, gzip);
    Bytes out;
    ASSERT_TRUE(ZipUtils::inflateMemory(packed.data(), packed.size(), out, data.size()));
    EXPECT_EQ(out, data);
    // A limit of 299999 for 300000 bytes must fail, not return a shortened result.
    EXPECT_FALSE(ZipUtils::inflateMemory(packed.data(), packed.size(), out, data.size() - 1));
    EXPECT_TRUE(out.empty());
    // Trailing bytes after the stream are ignored.
    Bytes padded = packed;
    padded.insert(padded.end(), {0, 0, 0});
    EXPECT_TRUE(ZipUtils::inflateMemory(padded.data(), padded.size(), out, data.size()));
  }
}

TEST(ZipUtilsTest, DamagedOrTruncatedStreamsFail) {
  const Bytes data = sample(5000);
  for (bool gzip : {false, true}) {
    SCOPED_TRACE(gzip ? "gzip" : "zlib");
    const Bytes packed = deflated(data, gzip);
    Bytes out;
    EXPECT_FALSE(ZipUtils::inflateMemory(packed.data(), packed.size() / 2, out, 1 << 20));
    // Here just the last trailer byte is gone. The compressed data is whole, yet the stream must
    // not count as complete.
    EXPECT_FALSE(ZipUtils::inflateMemory(packed.data(), packed.size() - 1, out, 1 << 20));
    Bytes flipped = packed;
    // The second to last byte lies in the Adler-32 checksum for zlib and in the stored length for
    // gzip.
    flipped[flipped.size() - 2] ^= 0x55;  // checksum / length trailer
    EXPECT_FALSE(ZipUtils::inflateMemory(flipped.data(), flipped.size(), out, 1 << 20));
    EXPECT_TRUE(out.empty());
  }
  const Bytes junk{'n', 'o', 't', ' ', 'z', 'i', 'p'};
  Bytes out;
  EXPECT_FALSE(ZipUtils::inflateMemory(junk.data(), junk.size(), out, 1 << 20));
  EXPECT_FALSE(ZipUtils::inflateMemory(nullptr, 0, out, 1 << 20));
  EXPECT_FALSE(ZipUtils::inflateMemory(junk.data(), 1, out, 1 << 20));
}

TEST(ZipUtilsTest, ABombStopsAtTheCap) {
  // 16 MiB of zeros pack very small, while the limit below is 1 MiB.
  const Bytes zeros(16 << 20, 0);
  const Bytes packed = deflated(zeros, true);
  Bytes out;
  EXPECT_FALSE(ZipUtils::inflateMemory(packed.data(), packed.size(), out, 1 << 20));
  EXPECT_TRUE(out.empty());
  // Clearing a vector keeps its storage, so a capacity of 0 shows that the memory was given back
  // too.
  EXPECT_EQ(out.capacity(), 0u);
}

}  // namespace
