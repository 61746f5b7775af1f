// A texture: its size and pixels, kept in memory (nothing is uploaded).
#pragma once

#include "Ref.h"

namespace cocos2d {

class Texture2D : public Ref {
 public:
  // The engine's numbering: scripts see these as plain integers.
  enum class PixelFormat {
    AUTO,
    BGRA8888,
    RGBA8888,
    RGB888,
    RGB565,
    A8,
    I8,
    AI88,
    RGBA4444,
    RGB5A1,
    PVRTC4,
    PVRTC4A,
    PVRTC2,
    PVRTC2A,
    ETC,
    S3TC_DXT1,
    S3TC_DXT3,
    S3TC_DXT5,
    ATC_RGB,
    ATC_EXPLICIT_ALPHA,
    ATC_INTERPOLATED_ALPHA,
    DEFAULT = AUTO,
    NONE = -1,
  };
};

}  // namespace cocos2d
