// The tile data of a layer stored as base64, plain or compressed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cocos2d {

// The bytes of base64 text (attribs as TMXLayerAttrib*: base64, gzip, zlib),
// which must come to exactly expected bytes once decoded and inflated; false
// for text that is no base64, data that does not inflate, or any other size.
bool tmxDecodeTiles(const std::string& text, int attribs, size_t expected, std::vector<unsigned char>* out);

}  // namespace cocos2d
