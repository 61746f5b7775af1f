// Colours (bytes and floats) and the GL blend-factor pair.
#pragma once

#include <cmath>
#include <cstdint>

namespace cocos2d {

// Both are declared ahead because Color3B's converting constructors take them by reference; the
// bodies that read their channels come after all three structs.
struct Color4B;
struct Color4F;

namespace detail {
// Float channel to byte: clamped to 0..1 and rounded; NaN gives 0.
inline uint8_t channelToByte(float v) {
  // Written as a negated "greater than" because comparisons with NaN are false: NaN leaves here
  // with zero and the negatives and never reaches lround.
  if (!(v > 0.0f)) return 0;
  // Values from 1.0 up, infinity included, leave here, so the product below cannot exceed 255 and
  // the cast cannot wrap.
  if (v >= 1.0f) return 255;
  // Halves round up: 0.5 gives 127.5 and so 128, while 0.65 gives 165.75 and so 166.
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}
}  // namespace detail

// Opaque colour in bytes, black by default. The conversions from the four-channel types are
// explicit because they lose the alpha.
struct Color3B {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  constexpr Color3B() = default;
  constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
  // Alpha is dropped, not multiplied in: (255, 0, 0, 128) becomes (255, 0, 0).
  explicit Color3B(const Color4B& c);
  explicit Color3B(const Color4F& c);

  bool equals(const Color3B& c) const { return r == c.r && g == c.g && b == c.b; }
  bool operator==(const Color3B& c) const { return equals(c); }
  bool operator!=(const Color3B& c) const { return !equals(c); }

  // Only declared here: the struct is still incomplete inside its own body, so the constexpr
  // values have to follow it.
  static const Color3B WHITE;
  static const Color3B YELLOW;
  static const Color3B BLUE;
  static const Color3B GREEN;
  static const Color3B RED;
  static const Color3B MAGENTA;
  static const Color3B BLACK;
  static const Color3B ORANGE;
  static const Color3B GRAY;
};

// Byte colour with alpha. The default is transparent black (0, 0, 0, 0), which is not equal to
// BLACK, whose alpha is 255.
struct Color4B {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color4B() = default;
  constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
  explicit constexpr Color4B(const Color3B& c, uint8_t aa = 255) : r(c.r), g(c.g), b(c.b), a(aa) {}
  explicit Color4B(const Color4F& c);

  bool operator==(const Color4B& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  bool operator!=(const Color4B& c) const { return !(*this == c); }

  static const Color4B WHITE;
  static const Color4B YELLOW;
  static const Color4B BLUE;
  static const Color4B GREEN;
  static const Color4B RED;
  static const Color4B MAGENTA;
  static const Color4B BLACK;
  static const Color4B ORANGE;
  static const Color4B GRAY;
};

// Channels are stored as given, so values outside 0..1 survive until a conversion to bytes clamps
// them.
struct Color4F {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color4F() = default;
  constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
  // Bytes are divided by 255, so 255 gives exactly 1.0 and 127 about 0.498. The alpha argument is
  // already a float and is not divided.
  explicit constexpr Color4F(const Color3B& c, float aa = 1.0f)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(aa) {}
  // Converting the result back to bytes restores the same four channels, since the rounding error
  // is far below half a step.
  explicit constexpr Color4F(const Color4B& c)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

  // Exact comparison, without tolerance: Color4F(Color4B::ORANGE) differs from Color4F::ORANGE
  // because 127/255 is not 0.5. A NaN channel makes a colour unequal even to itself.
  bool operator==(const Color4F& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  bool operator!=(const Color4F& c) const { return !(*this == c); }

  static const Color4F WHITE;
  static const Color4F YELLOW;
  static const Color4F BLUE;
  static const Color4F GREEN;
  static const Color4F RED;
  static const Color4F MAGENTA;
  static const Color4F BLACK;
  static const Color4F ORANGE;
  static const Color4F GRAY;
};

inline Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
inline Color3B::Color3B(const Color4F& c)
    : r(detail::channelToByte(c.r)), g(detail::channelToByte(c.g)), b(detail::channelToByte(c.b)) {}
inline Color4B::Color4B(const Color4F& c)
    : r(detail::channelToByte(c.r)), g(detail::channelToByte(c.g)), b(detail::channelToByte(c.b)),
      a(detail::channelToByte(c.a)) {}

// Being inline, the constants can be defined in a header that several sources include; being
// constexpr, they are ready before any dynamic initialiser runs.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::YELLOW{255, 255, 0, 255};
inline constexpr Color4B Color4B::BLUE{0, 0, 255, 255};
inline constexpr Color4B Color4B::GREEN{0, 255, 0, 255};
inline constexpr Color4B Color4B::RED{255, 0, 0, 255};
inline constexpr Color4B Color4B::MAGENTA{255, 0, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4B Color4B::ORANGE{255, 127, 0, 255};
inline constexpr Color4B Color4B::GRAY{166, 166, 166, 255};

inline constexpr Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::YELLOW{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color4F Color4F::BLUE{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color4F Color4F::RED{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color4F Color4F::MAGENTA{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
// The green of 0.5 converts to byte 128, one more than the 127 in the byte versions of ORANGE.
inline constexpr Color4F Color4F::ORANGE{1.0f, 0.5f, 0.0f, 1.0f};
inline constexpr Color4F Color4F::GRAY{0.65f, 0.65f, 0.65f, 1.0f};

// GL blend factors, numbered as GL numbers them (no GL headers in the headless engine).
struct BlendFunc {
  // Neither factor has a default, so a local BlendFunc needs both set before it is read.
  unsigned int src;
  unsigned int dst;

  bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
  bool operator!=(const BlendFunc& o) const { return !(*this == o); }
  // Orders by src, then dst, in agreement with ==, so the pair can be a key in a sorted container:
  // {1, 0} comes before {1, 0x0303}, and that before {0x0302, 1}.
  bool operator<(const BlendFunc& o) const { return src < o.src || (src == o.src && dst < o.dst); }

  static const BlendFunc DISABLE;
  static const BlendFunc ALPHA_PREMULTIPLIED;
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  static const BlendFunc ADDITIVE;
};

namespace gl_factor {
inline constexpr unsigned int ZERO = 0;
inline constexpr unsigned int ONE = 1;
inline constexpr unsigned int SRC_ALPHA = 0x0302;
inline constexpr unsigned int ONE_MINUS_SRC_ALPHA = 0x0303;
}  // namespace gl_factor

// Source times one plus destination times zero: the source replaces what was there.
inline constexpr BlendFunc BlendFunc::DISABLE{gl_factor::ONE, gl_factor::ZERO};
// For colours already multiplied by their alpha: the source is added whole and only the
// destination is scaled, by one minus the source alpha.
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{gl_factor::ONE, gl_factor::ONE_MINUS_SRC_ALPHA};
// For straight colours, where blending does the multiplying: red with alpha 0.25 over opaque blue
// gives 0.25 red and 0.75 blue.
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{gl_factor::SRC_ALPHA,
                                                              gl_factor::ONE_MINUS_SRC_ALPHA};
// The destination is kept whole and the source, scaled by its alpha, is added to it.
inline constexpr BlendFunc BlendFunc::ADDITIVE{gl_factor::SRC_ALPHA, gl_factor::ONE};

}  // namespace cocos2d
