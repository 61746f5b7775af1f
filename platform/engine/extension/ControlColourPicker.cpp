/*
 * Joins a hue control and a saturation/brightness control into one colour control, with _hsv as
 * the shared state. A drag on either child sends VALUE_CHANGED to a handler here, which copies the
 * child's part into _hsv, recomputes the colour and then sends this control's own VALUE_CHANGED.
 * Setting a colour from outside runs the other way, from RGB to HSV and on to the children. The
 * sprite sheet has to be loaded before the children are created, since they look up their frames
 * while initialising.
 */
#include "extension/ControlColourPicker.h"

#include "Autoreleased.h"
#include "FileUtils.h"
#include "extension/ControlHuePicker.h"
#include "extension/ControlSaturationBrightnessPicker.h"
#include "nodes/Sprite.h"
#include "textures/SpriteFrameCache.h"

namespace cocos2d {
namespace extension {

namespace {
const char* const kSheet = "extensions/CCControlColourPickerSpriteSheet.plist";

using Handler = Control::Handler;
// Adding and removing both take the handler from here, so a removal names the same function as the
// earlier add. The cast to the base class's handler type means it must be called on a
// ControlColourPicker.
Handler hueHandler() { return static_cast<Handler>(&ControlColourPicker::hueSliderValueChanged); }
Handler colourHandler() {
  return static_cast<Handler>(&ControlColourPicker::colourSliderValueChanged);
}
}  // namespace

ControlColourPicker* ControlColourPicker::create() {
  return makeAutoreleasedWith<ControlColourPicker>([](ControlColourPicker* p) { return p->init(); });
}

// The setters are virtual, but inside a destructor this class's own versions run, not a
// subclass's.
ControlColourPicker::~ControlColourPicker() {
  // The pickers may outlive us in script: they must not call back into us.
  setHuePicker(nullptr);
  setcolourPicker(nullptr);
}

bool ControlColourPicker::init() {
  if (!Control::init()) return false;
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  // Skips the load when the sheet is already cached. When the file is missing, init carries on.
  if (!cache->isSpriteFramesWithFileLoaded(kSheet) && FileUtils::getInstance()->isFileExist(kSheet)) {
    cache->addSpriteFramesWithFile(kSheet);
  }
  setBackground(controlPickerSprite("menuColourPanelBackground.png", "ControlColourPicker::init", this,
                                    Vec2::ZERO, Vec2(0.5f, 0.5f)));
  const Size size = _background ? _background->getContentSize() : Size();
  // The panel is centred on this node's origin, so its bottom left corner is at minus half its
  // size. A 200 by 160 panel gives (-100, -80), the ring at (-92, -72) and the square at (-72,
  // -52).
  const Vec2 origin(-size.width * 0.5f, -size.height * 0.5f);
  // Offsets of the ring and the square inside the panel.
  const Vec2 huePos(origin.x + 8, origin.y + 8);
  const Vec2 colourPos(origin.x + 28, origin.y + 28);

  // Passing this as the target makes the children's sprites children of this node, placed in its
  // coordinates.
  ControlHuePicker* hue = ControlHuePicker::create(this, huePos);
  ControlSaturationBrightnessPicker* colour = ControlSaturationBrightnessPicker::create(this, colourPos);
  if (!hue || !colour) return false;
  setHuePicker(hue);
  setcolourPicker(colour);
  addChild(hue);
  addChild(colour);
  // Zero brightness makes the starting colour black, while the square is tinted with the pure
  // colour of hue 0, red.
  _hsv = HSV{0, 0, 0};
  updateFromHSV();
  setContentSize(size);
  return true;
}

void ControlColourPicker::setHuePicker(ControlHuePicker* picker) {
  if (picker == _huePicker) return;
  if (_huePicker) {
    // Unsubscribe before the reference is replaced, or the old picker would go on calling this
    // control.
    _huePicker->removeTargetWithActionForControlEvents(this, hueHandler(), EventType::VALUE_CHANGED);
  }
  _huePicker.set(picker, "ControlColourPicker::setHuePicker");
  if (_huePicker) {
    _huePicker->addTargetWithActionForControlEvents(this, hueHandler(), EventType::VALUE_CHANGED);
  }
}

void ControlColourPicker::setcolourPicker(ControlSaturationBrightnessPicker* picker) {
  if (picker == _colourPicker) return;
  if (_colourPicker) {
    _colourPicker->removeTargetWithActionForControlEvents(this, colourHandler(),
                                                          EventType::VALUE_CHANGED);
  }
  _colourPicker.set(picker, "ControlColourPicker::setcolourPicker");
  if (_colourPicker) {
    _colourPicker->addTargetWithActionForControlEvents(this, colourHandler(),
                                                       EventType::VALUE_CHANGED);
  }
}

void ControlColourPicker::setBackground(Sprite* sprite) { _background.set(sprite, "ControlColourPicker::setBackground"); }

// Channels are scaled to 0..1: 255, 128, 0 becomes 1, 0.502, 0, a hue of about 30 degrees with
// full saturation and brightness. The calls on the children send no VALUE_CHANGED, so the handlers
// below are not triggered in turn.
void ControlColourPicker::setColor(const Color3B& colorValue) {
  Control::setColor(colorValue);
  RGBA rgba{colorValue.r / 255.0, colorValue.g / 255.0, colorValue.b / 255.0, 1.0};
  _hsv = ControlUtils::HSVfromRGB(rgba);
  if (_huePicker) _huePicker->setHue(static_cast<float>(_hsv.h));
  if (_colourPicker) {
    _colourPicker->updateWithHSV(_hsv);
    _colourPicker->updateDraggerWithHSV(_hsv);
  }
}

void ControlColourPicker::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  if (_huePicker) _huePicker->setEnabled(enabled);
  if (_colourPicker) _colourPicker->setEnabled(enabled);
}

void ControlColourPicker::updateFromHSV() {
  // Calls the base version on purpose: this class's setColor would derive _hsv again from RGB, and
  // black or grey carries no hue. With hue 200 and brightness 0 the hue would be lost.
  Control::setColor(ControlUtils::colorFromHSV(_hsv));
  if (_colourPicker) _colourPicker->updateWithHSV(_hsv);
}

// Replaces the hue alone. While the colour is black a hue drag changes nothing visible, but the
// new hue is kept and shows once brightness rises.
void ControlColourPicker::hueSliderValueChanged(Ref* sender, EventType) {
  auto* picker = dynamic_cast<ControlHuePicker*>(sender);
  if (!picker) picker = _huePicker;
  if (picker) _hsv.h = picker->getHue();
  updateFromHSV();
  // Sent last, so listeners that read getHSV see the new values.
  sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlColourPicker::colourSliderValueChanged(Ref* sender, EventType) {
  auto* picker = dynamic_cast<ControlSaturationBrightnessPicker*>(sender);
  if (!picker) picker = _colourPicker;
  // Saturation and brightness are taken together, as one drag can change both; the hue stays.
  if (picker) {
    _hsv.s = picker->getSaturation();
    _hsv.v = picker->getBrightness();
  }
  updateFromHSV();
  sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

}  // namespace extension
}  // namespace cocos2d
