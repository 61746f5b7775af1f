// Key for the game's encrypted textures, handed over in four parts.
#pragma once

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
};

}  // namespace cocos2d
