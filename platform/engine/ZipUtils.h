// Key for the game's encrypted textures, handed over in four parts; base64
// and inflating for the data embedded in particle and tile-map files.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace cocos2d {

class ZipUtils {
 public:
  // Index outside 0..3 is ignored. The value is a secret: never logged.
  static void setPvrEncryptionKeyPart(int index, unsigned int value);
  static void setPvrEncryptionKey(unsigned int k1, unsigned int k2, unsigned int k3,
                                  unsigned int k4);
  // 0 for an index outside 0..3 or a part not set.
  static unsigned int getPvrEncryptionKeyPart(int index);
  // True once all four parts were set.
  static bool isPvrEncryptionKeyComplete();

  // Both routines take untrusted input: sizes are checked before anything is
  // allocated, and output longer than maxOut fails rather than growing.
  // On failure out is left empty.

  // Standard base64; whitespace anywhere is skipped, "=" padding is optional
  // but only at the end. Any other character fails.
  static bool base64Decode(std::string_view in, std::vector<unsigned char>& out,
                           size_t maxOut);

  // One zlib or gzip stream, told apart by its header. A truncated or damaged
  // stream fails; bytes after the stream's end are ignored.
  static bool inflateMemory(const unsigned char* in, size_t inLength,
                            std::vector<unsigned char>& out, size_t maxOut);
};

}  // namespace cocos2d
