#include "tilemap/TMXData.h"

#include "ZipUtils.h"
#include "tilemap/TMX.h"

namespace cocos2d {

bool tmxDecodeTiles(const std::string& text, int attribs, size_t expected, std::vector<unsigned char>* out) {
  out->clear();
  if (!(attribs & TMXLayerAttribBase64)) return false;
  const bool compressed = (attribs & (TMXLayerAttribGzip | TMXLayerAttribZlib)) != 0;
  // A compressed stream of tile ids is never much longer than the ids.
  const size_t maxEncoded = compressed ? expected + expected / 8 + 1024 : expected;
  std::vector<unsigned char> decoded;
  if (!ZipUtils::base64Decode(text, decoded, maxEncoded)) return false;
  if (!compressed) {
    out->swap(decoded);
  } else if (!ZipUtils::inflateMemory(decoded.data(), decoded.size(), *out, expected)) {
    return false;
  }
  return out->size() == expected;
}

}  // namespace cocos2d
