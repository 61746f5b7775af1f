// Layers: nodes that fill the screen, plain, coloured, graded or switched.
#pragma once

#include "Autoreleased.h"
#include "Color.h"
#include "Node.h"
#include "Vector.h"

#include <deque>
#include <vector>

namespace cocos2d {

// A layer is positioned by its origin (the anchor point is ignored for
// position) and init gives it the window's size.
class Layer : public Node {
 public:
  static Layer* create();

  Layer();
  bool init() override;
};

// A layer filled with one colour; the colour's alpha is the node's opacity.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);

  // Transparent black, the window's size.
  bool init() override;
  // The window's size.
  virtual bool initWithColor(const Color4B& color);
  virtual bool initWithColor(const Color4B& color, float width, float height);

  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);

  const BlendFunc& getBlendFunc() const { return _blendFunc; }
  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

 protected:
  BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

// A layer shaded from a start colour to an end colour along a vector.
class LayerGradient : public LayerColor {
 public:
  static LayerGradient* create();
  static LayerGradient* create(const Color4B& start, const Color4B& end);
  static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);

  // Transparent black to transparent black, downwards.
  bool init() override;
  using LayerColor::initWithColor;
  bool initWithColor(const Color4B& start, const Color4B& end);
  bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);

  const Color3B& getStartColor() const { return _startColor; }
  void setStartColor(const Color3B& color) { _startColor = color; }
  const Color3B& getEndColor() const { return _endColor; }
  void setEndColor(const Color3B& color) { _endColor = color; }
  uint8_t getStartOpacity() const { return _startOpacity; }
  void setStartOpacity(uint8_t opacity) { _startOpacity = opacity; }
  uint8_t getEndOpacity() const { return _endOpacity; }
  void setEndOpacity(uint8_t opacity) { _endOpacity = opacity; }
  const Vec2& getVector() const { return _vector; }
  void setVector(const Vec2& vector) { _vector = vector; }
  // Whether the colours are interpolated across the whole layer even when
  // the vector is not one of the four directions.
  bool isCompressedInterpolation() const { return _compressedInterpolation; }
  void setCompressedInterpolation(bool compressed) { _compressedInterpolation = compressed; }

 protected:
  Color3B _startColor{0, 0, 0};
  Color3B _endColor{0, 0, 0};
  uint8_t _startOpacity = 255;
  uint8_t _endOpacity = 255;
  Vec2 _vector{0.0f, -1.0f};
  bool _compressedInterpolation = true;
};

// Shows one of its layers at a time: the enabled one is its only child.
class LayerMultiplex : public Layer {
 public:
  static LayerMultiplex* create();
  // The first layer is shown.
  static LayerMultiplex* createWithArray(const Vector<Layer*>& layers);

  ~LayerMultiplex() override;

  bool initWithArray(const Vector<Layer*>& layers);
  void addLayer(Layer* layer);
  // An index outside the list, or of a released layer, changes nothing (logged).
  void switchTo(int n);
  // As switchTo; the list also lets go of the layer shown until now, whose
  // index then stays empty (the other indices do not move).
  void switchToAndReleaseMe(int n);

  int getLayerCount() const { return static_cast<int>(_layers.size()); }
  // Null for an index outside the list or of a released layer.
  Layer* getLayerAt(int n) const;
  int getEnabledLayer() const { return _enabledLayer; }

 protected:
  void switchLayer(int n, bool releaseShown, const char* caller);

  std::deque<Kept<Layer>> _layers;  // empty where a layer was released
  int _enabledLayer = 0;
};

}  // namespace cocos2d
