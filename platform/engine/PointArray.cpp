/*
 * Stores points in a vector whose room is reserved up front, clamps lookups to the stored range,
 * and builds each copy through create, so running out of memory there yields null.
 */
#include "PointArray.h"

#include <algorithm>
#include <exception>

#include "Autoreleased.h"

namespace cocos2d {

PointArray* PointArray::create(ptrdiff_t capacity) {
  return makeAutoreleasedWith<PointArray>([&](PointArray* made) { return made->initWithCapacity(capacity); });
}

bool PointArray::initWithCapacity(ptrdiff_t capacity) {
  try {
    // A huge capacity throws length_error or bad_alloc, both caught below; a negative one reserves
    // nothing.
    _points.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void PointArray::addControlPoint(const Vec2& point) { _points.push_back(point); }

Vec2 PointArray::getControlPointAtIndex(ptrdiff_t index) const {
  // Must precede the clamp, whose upper bound would be -1 here. With three points, index 7 reads 2
  // and -5 reads 0.
  if (_points.empty()) return Vec2();
  index = std::clamp<ptrdiff_t>(index, 0, count() - 1);
  return _points[static_cast<size_t>(index)];
}

PointArray* PointArray::clone() const {
  PointArray* copy = create(count());
  if (copy) copy->_points = _points;
  return copy;
}

PointArray* PointArray::reverse() const {
  PointArray* back = create(count());
  // Fits the room create reserved, so this does not allocate again.
  if (back) back->_points.assign(_points.rbegin(), _points.rend());
  return back;
}

}  // namespace cocos2d
