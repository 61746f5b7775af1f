/*
 * Turns the stored view points into scene points at each call, through the director.
 */
#include "events/PointerTrack.h"

#include "Director.h"

namespace cocos2d {

namespace {
Vec2 toScene(const Vec2& viewPoint) { return Director::getInstance()->convertToGL(viewPoint); }
}  // namespace

Vec2 PointerTrack::currentInScene() const { return toScene(_current); }
Vec2 PointerTrack::previousInScene() const { return toScene(_previous); }
Vec2 PointerTrack::startInScene() const { return toScene(_start); }

// Both points are converted before subtracting, as convertToGL maps points and not distances.
Vec2 PointerTrack::deltaInScene() const {
  Vec2 current = currentInScene();
  Vec2 previous = previousInScene();
  return Vec2(current.x - previous.x, current.y - previous.y);
}

}  // namespace cocos2d
