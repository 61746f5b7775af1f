#include "ZipUtils.h"

#include "mv_env.h"

namespace cocos2d {

namespace {
unsigned int g_keyParts[4] = {0, 0, 0, 0};
bool g_keyPartSet[4] = {false, false, false, false};
}  // namespace

void ZipUtils::setPvrEncryptionKeyPart(int index, unsigned int value) {
  if (index < 0 || index > 3) return;
  g_keyParts[index] = value;
  g_keyPartSet[index] = true;
  // Only the index: the key is a secret.
  mv::trace("texture-key-part %d", index);
}

void ZipUtils::setPvrEncryptionKey(unsigned int k1, unsigned int k2, unsigned int k3,
                                   unsigned int k4) {
  setPvrEncryptionKeyPart(0, k1);
  setPvrEncryptionKeyPart(1, k2);
  setPvrEncryptionKeyPart(2, k3);
  setPvrEncryptionKeyPart(3, k4);
}

unsigned int ZipUtils::getPvrEncryptionKeyPart(int index) {
  if (index < 0 || index > 3) return 0;
  return g_keyParts[index];
}

bool ZipUtils::isPvrEncryptionKeyComplete() {
  return g_keyPartSet[0] && g_keyPartSet[1] && g_keyPartSet[2] && g_keyPartSet[3];
}

}  // namespace cocos2d
