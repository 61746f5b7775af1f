/*
 * Builds the layer kinds and switches between layers. The create functions hand an init to
 * makeAutoreleasedWith; the colour and gradient inits funnel into the LayerColor overload that
 * takes a width and height, which sets blend, colour, opacity and size. LayerMultiplex holds its
 * layers in a list of slots and makes the enabled one its child, with all switching done in
 * switchLayer.
 */
#include "nodes/Layer.h"

#include "Director.h"
#include "KeepAlive.h"
#include "Log.h"

namespace cocos2d {

namespace {

const Size& winSize() { return Director::getInstance()->getWinSize(); }

}  // namespace

// ---- Layer ----------------------------------------------------------------------

Layer* Layer::create() {
  return makeAutoreleasedWith<Layer>([](Layer* l) { return l->init(); });
}

Layer::Layer() {
  _ignoreAnchorPointForPosition = true;
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Layer::init() {
  setContentSize(winSize());
  return true;
}

// ---- LayerColor -------------------------------------------------------------------

LayerColor* LayerColor::create() {
  return makeAutoreleasedWith<LayerColor>([](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
  return makeAutoreleasedWith<LayerColor>(
      [&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return makeAutoreleasedWith<LayerColor>(
      [&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() {
  const Size& size = winSize();
  return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color) {
  const Size& size = winSize();
  return initWithColor(color, size.width, size.height);
}

// The other colour inits end here. Layer::init is not run on this path, so the size has to be set
// here too.
bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  // The colour is split: (255, 0, 0, 128) gives a red node with opacity 128.
  setColor(Color3B(color));
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::changeWidthAndHeight(float width, float height) {
  setContentSize(Size(width, height));
}

void LayerColor::changeWidth(float width) {
  setContentSize(Size(width, _contentSize.height));
}

void LayerColor::changeHeight(float height) {
  setContentSize(Size(_contentSize.width, height));
}

// ---- LayerGradient -----------------------------------------------------------------

LayerGradient* LayerGradient::create() {
  return makeAutoreleasedWith<LayerGradient>([](LayerGradient* l) { return l->init(); });
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
  return makeAutoreleasedWith<LayerGradient>(
      [&](LayerGradient* l) { return l->initWithColor(start, end); });
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& v) {
  return makeAutoreleasedWith<LayerGradient>(
      [&](LayerGradient* l) { return l->initWithColor(start, end, v); });
}

bool LayerGradient::init() {
  return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
  return initWithColor(start, end, Vec2(0.0f, -1.0f));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& v) {
  _startColor = Color3B(start);
  _endColor = Color3B(end);
  // The two alphas live only in these fields, since the node's opacity is set to 255 below: a
  // start of (10, 20, 30, 40) keeps 40 here.
  _startOpacity = start.a;
  _endOpacity = end.a;
  _vector = v;
  _compressedInterpolation = true;
  // The layer's own colour is the start colour, fully opaque.
  return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

// ---- LayerMultiplex -----------------------------------------------------------------

LayerMultiplex* LayerMultiplex::create() { return makeAutoreleased<LayerMultiplex>(); }

LayerMultiplex* LayerMultiplex::createWithArray(const Vector<Layer*>& layers) {
  return makeAutoreleasedWith<LayerMultiplex>(
      [&](LayerMultiplex* l) { return l->initWithArray(layers); });
}

LayerMultiplex::~LayerMultiplex() = default;

Layer* LayerMultiplex::getLayerAt(int n) const {
  // The range is checked before the cast, as a negative n would turn into a huge index. A released
  // slot is in range but holds null.
  return n >= 0 && n < getLayerCount() ? _layers[static_cast<size_t>(n)].get() : nullptr;
}

bool LayerMultiplex::initWithArray(const Vector<Layer*>& layers) {
  if (!Layer::init()) return false;
  // addLayer skips null entries, so they take no index: A, null, B puts B at 1.
  for (Layer* layer : layers) addLayer(layer);
  _enabledLayer = 0;
  if (Layer* first = getLayerAt(0)) addChild(first);
  return true;
}

void LayerMultiplex::addLayer(Layer* layer) {
  if (!layer) return;
  // The slot is made first and then filled; if it does not accept the layer it is taken off again,
  // so a failed add leaves no empty index. Adding at the end of a deque does not move the slots
  // already there.
  if (!_layers.emplace_back(this).set(layer, "LayerMultiplex::addLayer")) _layers.pop_back();
}

void LayerMultiplex::switchTo(int n) { switchLayer(n, false, "switchTo"); }

void LayerMultiplex::switchToAndReleaseMe(int n) { switchLayer(n, true, "switchToAndReleaseMe"); }

void LayerMultiplex::switchLayer(int n, bool releaseShown, const char* caller) {
  // Removing or adding a child can run code that drops the last reference to this node, while
  // members are still used below.
  KeepAlive alive(this);
  Layer* next = getLayerAt(n);
  if (!next) {
    log("LayerMultiplex::%s: no layer %d; nothing changes", caller, n);
    return;
  }
  // A layer shown elsewhere cannot become this one's child.
  if (next->getParent() && next->getParent() != this) {
    log("LayerMultiplex::%s: layer %d has another parent; nothing changes", caller, n);
    return;
  }
  // Letting go of the shown layer may drop others' last reference.
  alive.add(next);
  // Null when the enabled slot was released earlier; then there is nothing to take down.
  if (Layer* shown = getLayerAt(_enabledLayer)) {
    // Switching to the layer already shown neither removes nor releases it.
    if (shown != next) removeChild(shown, true);
    if (releaseShown && shown != next) {
      // The slot is emptied, not erased: going from 0 to 2 leaves index 0 null and the count
      // unchanged. This comes after removeChild, so the list still holds the layer during its
      // removal.
      _layers[static_cast<size_t>(_enabledLayer)].set(nullptr, caller);
    }
  }
  // Updated only now, because the lines above need the old index to find the layer shown until
  // now.
  _enabledLayer = n;
  // The layer still has this node as parent when it was the one shown, and must not be added
  // twice.
  if (!next->getParent()) addChild(next);
}

}  // namespace cocos2d
