/*
 * Draws a button from a label and a stretchable background, with titles, colours, fonts, labels
 * and sprites stored per control state. Setters write to the maps and ask for a layout when the
 * state concerned is showing; needsLayout then reads the maps through lookup, swaps in the state's
 * nodes and sizes the button around them. Touches drive the highlight, which changes the state and
 * so the look, and are reported to targets as control events. Layout does nothing until
 * initWithLabelAndBackgroundSprite has filled the entries for NORMAL.
 */
#include "extension/ControlButton.h"

#include <algorithm>

#include "Autoreleased.h"
#include "KeepAlive.h"
#include "nodes/Label.h"
#include "ui/Scale9Sprite.h"

namespace cocos2d {
namespace extension {

namespace {

int key(Control::State state) { return static_cast<int>(state); }

// Sets or clears one state's node. A null value erases the entry, so that state falls back to
// NORMAL again in lookup.
template <class T>
void storeKept(Ref* owner, std::map<int, Kept<T>>& map, int k, T* value, const char* who) {
  if (value) {
    auto it = map.try_emplace(k, owner).first;
    // When the new value is refused, an entry that holds nothing is dropped, because lookup would
    // take its mere presence as an answer and skip the fallback. An entry still holding a node
    // stays.
    if (!it->second.set(value, who) && !it->second) map.erase(it);
    return;
  }
  auto it = map.find(k);
  if (it == map.end()) return;
  // Released once out of the map: its destructor may reach this button.
  KeepAlive old(it->second.get());
  map.erase(it);
}

// The getters that return a reference need an object that outlives the call when no entry is
// found.
const std::string kEmpty;

}  // namespace

// Falls back to NORMAL: with a title stored just for NORMAL (key 1), asking for HIGH_LIGHTED (key
// 2) misses and returns the one under key 1. Null means neither state has an entry.
template <class V>
const V* ControlButton::lookup(const std::map<int, V>& map, State state) {
  auto it = map.find(key(state));
  if (it == map.end()) it = map.find(key(State::NORMAL));
  return it == map.end() ? nullptr : &it->second;
}

ControlButton* ControlButton::create() {
  return makeAutoreleasedWith<ControlButton>([](ControlButton* b) { return b->init(); });
}

ControlButton* ControlButton::create(ui::Scale9Sprite* sprite) {
  return makeAutoreleasedWith<ControlButton>(
      [sprite](ControlButton* b) { return b->initWithBackgroundSprite(sprite); });
}

ControlButton* ControlButton::create(Node* label, ui::Scale9Sprite* backgroundSprite) {
  return makeAutoreleasedWith<ControlButton>([=](ControlButton* b) {
    return b->initWithLabelAndBackgroundSprite(label, backgroundSprite);
  });
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName,
                                     float fontSize) {
  return makeAutoreleasedWith<ControlButton>([&](ControlButton* b) {
    return b->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize);
  });
}

ControlButton::~ControlButton() = default;

bool ControlButton::init() {
  return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "Helvetica", 12),
                                          ui::Scale9Sprite::create());
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label,
                                                     ui::Scale9Sprite* backgroundSprite) {
  // Checked before anything is changed, so a missing node fails the init with the button
  // untouched.
  if (!label || !backgroundSprite) return false;
  if (!Control::init()) return false;
  _isPushed = false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));

  // Both setters ask for a layout, which returns at once on a first init because _parentInited is
  // still false. Running it here would find no stored title yet and overwrite the label's text
  // with an empty one.
  setTitleLabel(label);
  setBackgroundSprite(backgroundSprite);

  Label* text = dynamic_cast<Label*>(label);
  // The label's own text and colour become the defaults for NORMAL. A node that isn't a Label gets
  // an empty title and no font entries.
  _titles[key(State::NORMAL)] = text ? text->getString() : std::string();
  _titleColors[key(State::NORMAL)] = label->getColor();
  if (text) {
    _ttfNames[key(State::NORMAL)] = text->getSystemFontName();
    _ttfSizes[key(State::NORMAL)] = text->getSystemFontSize();
  }
  storeKept(this, _titleLabels, key(State::NORMAL), label, "ControlButton::initWithLabelAndBackgroundSprite");
  storeKept(this, _backgrounds, key(State::NORMAL), backgroundSprite, "ControlButton::initWithLabelAndBackgroundSprite");
  _parentInited = true;
  needsLayout();
  return true;
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title,
                                                        const std::string& fontName,
                                                        float fontSize) {
  return initWithLabelAndBackgroundSprite(Label::createWithSystemFont(title, fontName, fontSize),
                                          ui::Scale9Sprite::create());
}

bool ControlButton::initWithBackgroundSprite(ui::Scale9Sprite* sprite) {
  return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "Arial", 30), sprite);
}

void ControlButton::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
}

void ControlButton::setSelected(bool selected) {
  Control::setSelected(selected);
}

void ControlButton::setHighlighted(bool highlighted) {
  // The state must change before the base call, since that call runs needsLayout, which picks
  // title, colour and nodes by getState.
  _state = highlighted ? State::HIGH_LIGHTED : State::NORMAL;
  Control::setHighlighted(highlighted);
  // Zooms just while a touch holds the button, so the touch handlers update _isPushed before they
  // call this.
  if (_zoomOnTouchDown) setScale(_isPushed && highlighted ? _scaleRatio : 1.0f);
}

void ControlButton::setTitleLabel(Node* label) {
  // This early return also ends the recursion: needsLayout calls this setter, which calls
  // needsLayout again, and the second pass finds the label already in place.
  if (label == _titleLabel) return;
  if (_titleLabel) _titleLabel->removeFromParent();
  _titleLabel.set(label, "ControlButton::setTitleLabel");
  // Order 1 draws the label above a background left at the default order 0.
  if (_titleLabel && !_titleLabel->getParent()) addChild(_titleLabel, 1);
  needsLayout();
}

void ControlButton::setBackgroundSprite(ui::Scale9Sprite* sprite) {
  // Stops the same recursion with needsLayout as in setTitleLabel.
  if (sprite == _backgroundSprite) return;
  if (_backgroundSprite) _backgroundSprite->removeFromParent();
  _backgroundSprite.set(sprite, "ControlButton::setBackgroundSprite");
  if (_backgroundSprite && !_backgroundSprite->getParent()) addChild(_backgroundSprite);
  needsLayout();
}

std::string ControlButton::getTitleForState(State state) {
  const std::string* title = lookup(_titles, state);
  return title ? *title : std::string();
}

void ControlButton::setTitleForState(const std::string& title, State state) {
  _titles[key(state)] = title;
  if (getState() == state) needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
  const Color3B* color = lookup(_titleColors, state);
  return color ? *color : Color3B::WHITE;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
  _titleColors[key(state)] = color;
  if (getState() == state) needsLayout();
}

Node* ControlButton::getTitleLabelForState(State state) {
  const Kept<Node>* label = lookup(_titleLabels, state);
  return label ? label->get() : nullptr;
}

void ControlButton::setTitleLabelForState(Node* label, State state) {
  storeKept(this, _titleLabels, key(state), label, "ControlButton::setTitleLabelForState");
  if (getState() == state) needsLayout();
}

void ControlButton::setTitleTTFForState(const std::string& fontName, State state) {
  _ttfNames[key(state)] = fontName;
  if (getState() == state) needsLayout();
}

const std::string& ControlButton::getTitleTTFForState(State state) {
  const std::string* name = lookup(_ttfNames, state);
  return name ? *name : kEmpty;
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
  _ttfSizes[key(state)] = size;
  if (getState() == state) needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) {
  const float* size = lookup(_ttfSizes, state);
  return size ? *size : 0.0f;
}

void ControlButton::setTitleBMFontForState(const std::string& fntFile, State state) {
  _bmFonts[key(state)] = fntFile;
  if (getState() == state) needsLayout();
}

const std::string& ControlButton::getTitleBMFontForState(State state) {
  const std::string* name = lookup(_bmFonts, state);
  return name ? *name : kEmpty;
}

ui::Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) {
  const Kept<ui::Scale9Sprite>* sprite = lookup(_backgrounds, state);
  return sprite ? sprite->get() : nullptr;
}

void ControlButton::setBackgroundSpriteForState(ui::Scale9Sprite* sprite, State state) {
  storeKept(this, _backgrounds, key(state), sprite, "ControlButton::setBackgroundSpriteForState");
  if (getState() == state) needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* spriteFrame, State state) {
  // The frame is wrapped in a new sprite; if none could be made, the null clears the state's entry
  // instead.
  setBackgroundSpriteForState(ui::Scale9Sprite::createWithSpriteFrame(spriteFrame), state);
}

void ControlButton::setPreferredSize(const Size& size) {
  _preferredSize = size;
  needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& point) {
  _labelAnchorPoint = point;
  if (_titleLabel) _titleLabel->setAnchorPoint(point);
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
  _doesAdjustBackgroundImage = adjust;
  needsLayout();
}

void ControlButton::setMargins(int marginH, int marginV) {
  _marginH = marginH;
  _marginV = marginV;
  needsLayout();
}

// Rebuilds the look for the current state. The order matters: nodes are swapped first, then the
// label is given its text, since its measured size decides the button's size, and positions come
// last because they depend on that size.
void ControlButton::needsLayout() {
  if (!_parentInited) return;
  const State state = getState();
  _currentTitle = getTitleForState(state);
  _currentTitleColor = getTitleColorForState(state);

  // The state's own label and background replace the shown ones.
  if (Node* label = getTitleLabelForState(state)) setTitleLabel(label);
  if (ui::Scale9Sprite* sprite = getBackgroundSpriteForState(state)) setBackgroundSprite(sprite);

  Size labelSize;
  if (_titleLabel) {
    if (auto* text = dynamic_cast<Label*>(_titleLabel.get())) {
      // Setting the text just when it differs spares the label needless work, as layouts run on
      // every highlight change.
      if (text->getString() != _currentTitle) text->setString(_currentTitle);
    }
    _titleLabel->setColor(_currentTitleColor);
    _titleLabel->setAnchorPoint(_labelAnchorPoint);
    labelSize = _titleLabel->getBoundingBox().size;
  }

  // The label plus margins on both sides is the minimum, and a preferred size can enlarge it but
  // not shrink it. A label of 80 by 20 with margins 10 and 5 gives 100 by 30; a preferred 120 by
  // 25 then makes it 120 by 30.
  Size size(labelSize.width + 2.0f * _marginH, labelSize.height + 2.0f * _marginV);
  if (_preferredSize.width > 0 || _preferredSize.height > 0) {
    size.width = std::max(size.width, _preferredSize.width);
    size.height = std::max(size.height, _preferredSize.height);
  }
  // Otherwise the background keeps its own size, though the button's content size still follows
  // the label.
  if (_backgroundSprite && (_doesAdjustBackgroundImage || _preferredSize.width > 0)) {
    _backgroundSprite->setContentSize(size);
  }
  setContentSize(size);
  // Puts the label's anchor point at the centre, so a _labelAnchorPoint other than the middle
  // shifts the text.
  if (_titleLabel) _titleLabel->setPosition(Vec2(size.width / 2, size.height / 2));
  if (_backgroundSprite) _backgroundSprite->setPosition(Vec2(size.width / 2, size.height / 2));
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
  // An action may drop the last owner of the button, and the handler still runs in it until it
  // returns.
  KeepAlive alive(this);
  if (!acceptsTouch(touch)) return false;
  _isPushed = true;
  setHighlighted(true);
  sendActionsForControlEvents(EventType::TOUCH_DOWN);
  // Returning true claims the touch, which is what brings its later moves and its end here.
  return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
  KeepAlive alive(this);
  // A button disabled or selected in the middle of a drag loses its highlight and sends no drag
  // events.
  if (!isEnabled() || !_isPushed || isSelected()) {
    if (isHighlighted()) setHighlighted(false);
    return;
  }
  // The highlight remembers whether the previous position was inside. A finger sliding out and
  // back sends DRAG_EXIT, then DRAG_OUTSIDE while it stays out, DRAG_ENTER on return and
  // DRAG_INSIDE after that.
  const bool inside = isTouchInside(touch);
  if (inside && !isHighlighted()) {
    setHighlighted(true);
    sendActionsForControlEvents(EventType::DRAG_ENTER);
  } else if (inside) {
    sendActionsForControlEvents(EventType::DRAG_INSIDE);
  } else if (isHighlighted()) {
    setHighlighted(false);
    sendActionsForControlEvents(EventType::DRAG_EXIT);
  } else {
    sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
  }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
  KeepAlive alive(this);
  _isPushed = false;
  // Comes before the hit test below, so with zoom on the touch is measured against the box at
  // scale 1. With a ratio of 1.1 and a width of 100, the extra 5 units on either side count as
  // outside.
  setHighlighted(false);
  sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE
                                                   : EventType::TOUCH_UP_OUTSIDE);
}

// Ends the press like onTouchEnded but without a hit test, so targets get neither of the touch-up
// events.
void ControlButton::onTouchCancelled(Touch*, Event*) {
  KeepAlive alive(this);
  _isPushed = false;
  setHighlighted(false);
  sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

}  // namespace extension
}  // namespace cocos2d
