// Shows part of a sprite, radially or as a bar, by a percentage.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class Sprite;

// Headless: the timer keeps its settings; nothing is drawn. The sprite is
// retained but is not a child (the timer draws it itself).
class ProgressTimer : public Node {
 public:
  enum class Type {
    RADIAL,
    BAR,
  };

  // Autoreleased; null when allocation fails. A null sprite is allowed.
  static ProgressTimer* create(Sprite* sp);

  ProgressTimer();
  ~ProgressTimer() override;

  // Percentage 0, radial, forwards, midpoint (0.5, 0.5), bar change rate
  // (1, 1), anchor in the middle; then the sprite. Always true.
  bool initWithSprite(Sprite* sp);

  // Stored as given: a script passes any number.
  Type getType() const { return _type; }
  void setType(Type type) { _type = type; }
  // Clamped to [0, 100]; NaN reads as 0.
  float getPercentage() const { return _percentage; }
  void setPercentage(float percentage);
  // Retained; the timer takes the sprite's content size.
  Sprite* getSprite() const { return _sprite; }
  void setSprite(Sprite* sprite);
  bool isReverseDirection() const { return _reverseDirection; }
  void setReverseDirection(bool value) { _reverseDirection = value; }
  // Each component clamped to [0, 1].
  Vec2 getMidpoint() const { return _midpoint; }
  void setMidpoint(const Vec2& point);
  Vec2 getBarChangeRate() const { return _barChangeRate; }
  void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }

 private:
  Type _type = Type::RADIAL;
  float _percentage = 0.0f;
  Kept<Sprite> _sprite{this};
  bool _reverseDirection = false;
  Vec2 _midpoint{0.5f, 0.5f};
  Vec2 _barChangeRate{1.0f, 1.0f};
};

}  // namespace cocos2d
