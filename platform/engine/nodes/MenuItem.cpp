/*
 * Each kind of item is built the same way: allocate, run its init function, then hand the result
 * to the autorelease pool or drop it on failure. The init functions of the derived kinds all go
 * through initWithCallback, which resets the enabled and selected flags before any label, image or
 * sub-item is attached. Derived classes override the state setters to bring their children in line
 * with those flags. Labels, sprites and sub-items are held as child nodes, and the item's content
 * size is copied from them, which is what rect() measures.
 */
#include "nodes/MenuItem.h"

#include "KeepAlive.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"

namespace cocos2d {

namespace {

// Ends a create function: a failed item loses its creation reference here, and a good one passes
// to the autorelease pool, so a caller that wants to keep it must retain it or give it a parent.
template <class T>
T* autoreleasedIf(T* item, bool ok) {
  // The allocation is nothrow and may give null. Callers test the item before calling its init, so
  // null arrives here with ok false and must be caught before the release below.
  if (!item) return nullptr;
  if (!ok) {
    item->release();
    return nullptr;
  }
  item->autorelease();
  return item;
}

}  // namespace

// --- MenuItem ---

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
  auto* item = new (std::nothrow) MenuItem();
  return autoreleasedIf(item, item && item->initWithCallback(callback));
}

// The callback may be empty; activate then does nothing. The middle anchor set here is what rect()
// and the toggle's placing of sub-items work with.
bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  _callback = callback;
  _enabled = true;
  _selected = false;
  return true;
}

void MenuItem::activate() {
  // The callback may drop the last outside reference to the item, so the item is held until the
  // call has returned.
  KeepAlive alive(this);
  if (!_enabled || !_callback) return;
  // The callable may replace itself (setCallback from script): run a copy.
  ccMenuCallback callback = _callback;
  callback(this);
}

Rect MenuItem::rect() const {
  const Vec2& pos = getPosition();
  const Size& size = getContentSize();
  const Vec2& anchor = getAnchorPoint();
  // An 80 x 20 item at (100, 50) with its anchor at (0.5, 0.5) gives the origin (60, 40) and the
  // size 80 x 20. Scale and rotation take no part.
  return Rect(pos.x - size.width * anchor.x, pos.y - size.height * anchor.y, size.width, size.height);
}

// --- MenuItemLabel ---

MenuItemLabel* MenuItemLabel::create(Node* label) { return create(label, ccMenuCallback()); }

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& callback) {
  auto* item = new (std::nothrow) MenuItemLabel();
  return autoreleasedIf(item, item && item->initWithLabel(label, callback));
}

// A null or refused label still counts as success and leaves an item without a label. Cascading is
// turned on so that the item's own colour and opacity reach the label.
bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& callback) {
  initWithCallback(callback);
  _colorBackup = Color3B::WHITE;
  _disabledColor = Color3B(126, 126, 126);
  setLabel(label);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

// Null takes the present label away but keeps the item's size. A refused label changes nothing, so
// the old one stays in place.
void MenuItemLabel::setLabel(Node* label) {
  if (label == _label) return;
  if (label) {
    // A label that already has a parent stays where it is.
    if (label->getParent() && label->getParent() != this) return;
    if (!label->getParent()) addChild(label);
    // With its lower-left corner as anchor and the item sized to match, the label covers the
    // item's own area.
    label->setAnchorPoint(Vec2(0, 0));
    setContentSize(label->getContentSize());
  }
  if (_label) removeChild(_label, true);
  _label = label;
}

// The casts also yield null when there is no label, so that case ends in the plain return.
void MenuItemLabel::setString(const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(_label)) l->setString(text);
  else if (auto* a = dynamic_cast<LabelAtlas*>(_label)) a->setString(text);
  else if (auto* t = dynamic_cast<LabelTTF*>(_label)) t->setString(text);
  else if (auto* b = dynamic_cast<LabelBMFont*>(_label)) b->setString(text);
  else return;
  // New text changes the label's extent, and rect() would go on reporting the old one without
  // this.
  setContentSize(_label->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
  // Acts on a change of state alone. Disabling a red label twice would otherwise save the disabled
  // colour as the backup at the second call, and enabling could no longer bring the red back.
  if (_enabled != enabled && _label) {
    if (!enabled) {
      _colorBackup = _label->getColor();
      _label->setColor(_disabledColor);
    } else {
      _label->setColor(_colorBackup);
    }
  }
  // Comes last because the test above compares against the old flag.
  MenuItem::setEnabled(enabled);
}

// --- MenuItemAtlasFont ---

MenuItemAtlasFont* MenuItemAtlasFont::create(const std::string& value, const std::string& charMapFile,
                                             int itemWidth, int itemHeight, char startCharMap) {
  return create(value, charMapFile, itemWidth, itemHeight, startCharMap, ccMenuCallback());
}

MenuItemAtlasFont* MenuItemAtlasFont::create(const std::string& value, const std::string& charMapFile,
                                             int itemWidth, int itemHeight, char startCharMap,
                                             const ccMenuCallback& callback) {
  auto* item = new (std::nothrow) MenuItemAtlasFont();
  return autoreleasedIf(
      item, item && item->initWithString(value, charMapFile, itemWidth, itemHeight, startCharMap, callback));
}

bool MenuItemAtlasFont::initWithString(const std::string& value, const std::string& charMapFile, int itemWidth,
                                       int itemHeight, char startCharMap, const ccMenuCallback& callback) {
  // Empty text fails the init, so create returns null.
  if (value.empty()) return false;
  // Where char is signed, a start character with code 200 is held as -56; the cast passes it on as
  // 200.
  LabelAtlas* label = LabelAtlas::create(value, charMapFile, itemWidth, itemHeight,
                                         static_cast<unsigned char>(startCharMap));
  if (!label) return false;
  return initWithLabel(label, callback);
}

// --- MenuItemFont ---

namespace {
int g_fontSize = 32;
// Built at the first call, so code that runs during static initialisation also gets a constructed
// string.
std::string& defaultFontName() {
  static std::string name = "Marker Felt";
  return name;
}
}  // namespace

// Reaches items initialised from now on. Existing ones keep the size they copied, which
// setFontSizeObj changes one at a time.
void MenuItemFont::setFontSize(int size) { g_fontSize = size; }
int MenuItemFont::getFontSize() { return g_fontSize; }
void MenuItemFont::setFontName(const std::string& name) { defaultFontName() = name; }
const std::string& MenuItemFont::getFontName() { return defaultFontName(); }

MenuItemFont* MenuItemFont::create(const std::string& value) { return create(value, ccMenuCallback()); }

MenuItemFont* MenuItemFont::create(const std::string& value, const ccMenuCallback& callback) {
  auto* item = new (std::nothrow) MenuItemFont();
  return autoreleasedIf(item, item && item->initWithString(value, callback));
}

bool MenuItemFont::initWithString(const std::string& value, const ccMenuCallback& callback) {
  // Read again here, since the class-wide defaults may have changed after the members were
  // initialised. Sizes and names set earlier on this item are overwritten.
  _fontName = getFontName();
  _fontSize = getFontSize();
  Label* label = Label::createWithSystemFont(value, _fontName, static_cast<float>(_fontSize));
  if (!label) return false;
  return initWithLabel(label, callback);
}

// The size is remembered even when the label is not a Label, as after setLabel with another kind
// of node; then nothing visible changes.
void MenuItemFont::setFontSizeObj(int size) {
  _fontSize = size;
  if (auto* l = dynamic_cast<Label*>(_label)) {
    l->setSystemFontSize(static_cast<float>(size));
    setContentSize(l->getContentSize());
  }
}

void MenuItemFont::setFontNameObj(const std::string& name) {
  _fontName = name;
  if (auto* l = dynamic_cast<Label*>(_label)) {
    l->setSystemFontName(name);
    setContentSize(l->getContentSize());
  }
}

// --- MenuItemSprite ---

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
  return create(normal, selected, disabled, ccMenuCallback());
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
  return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const ccMenuCallback& callback) {
  auto* item = new (std::nothrow) MenuItemSprite();
  return autoreleasedIf(item, item && item->initWithNormalSprite(normal, selected, disabled, callback));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
  // Must run before the setters below, because each of them picks the visible image from the flags
  // reset here.
  initWithCallback(callback);
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  if (_normalImage) setContentSize(_normalImage->getContentSize());
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

// Works on one of the three image members through the reference. Null empties the slot, and a
// refused image leaves the slot as it was.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (image == slot) return;
  if (image) {
    // An image already shown elsewhere is not taken over.
    if (image->getParent() && image->getParent() != this) return;
    if (!image->getParent()) addChild(image);
    image->setAnchorPoint(Vec2(0, 0));
  }
  if (slot) removeChild(slot, true);
  slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(_normalImage, image);
  // Reads the slot and not the argument, which may have been refused. Clearing the normal image
  // keeps the last size.
  if (_normalImage) setContentSize(_normalImage->getContentSize());
  updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(_selectedImage, image);
  updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(_disabledImage, image);
  updateImagesVisibility();
}

void MenuItemSprite::selected() {
  // The flag has to change first, as updateImagesVisibility reads it; setEnabled follows the same
  // order.
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

// Shows the image of the current state, falling back to the normal one.
void MenuItemSprite::updateImagesVisibility() {
  Node* shown = _normalImage;
  // Disabled wins over selected: an item that is both, with no disabled image, shows the normal
  // image and not the selected one.
  if (!_enabled && _disabledImage) shown = _disabledImage;
  else if (_enabled && _selected && _selectedImage) shown = _selectedImage;
  // Compares nodes and not slots, so a node that fills two slots gets the same answer both times.
  for (Node* image : {_normalImage, _selectedImage, _disabledImage})
    if (image) image->setVisible(image == shown);
}

// --- MenuItemImage ---

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
  return create(normal, selected, disabled, ccMenuCallback());
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ccMenuCallback& callback) {
  auto* item = new (std::nothrow) MenuItemImage();
  return autoreleasedIf(item, item && item->initWithNormalImage(normal, selected, disabled, callback));
}

bool MenuItemImage::init() { return initWithNormalImage("", "", "", ccMenuCallback()); }

// A slot whose name is empty or whose sprite comes back null stays empty, and the init still
// succeeds.
bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, const ccMenuCallback& callback) {
  Node* n = normal.empty() ? nullptr : Sprite::create(normal);
  Node* s = selected.empty() ? nullptr : Sprite::create(selected);
  Node* d = disabled.empty() ? nullptr : Sprite::create(disabled);
  return initWithNormalSprite(n, s, d, callback);
}

// A fresh sprite has no parent, so replaceImage accepts it. A null frame clears the image.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
  setNormalImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
  setSelectedImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
  setDisabledImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

// --- MenuItemToggle ---

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
  auto* toggle = new (std::nothrow) MenuItemToggle();
  return autoreleasedIf(toggle, toggle && toggle->initWithItem(item));
}

MenuItemToggle* MenuItemToggle::createWithCallback(const ccMenuCallback& callback,
                                                   const Vector<MenuItem*>& items) {
  auto* toggle = new (std::nothrow) MenuItemToggle();
  if (!toggle) return nullptr;
  toggle->initWithCallback(callback);
  toggle->setSubItems(items);
  toggle->autorelease();
  return toggle;
}

// A null item gives an empty toggle, which addSubItem can fill later.
bool MenuItemToggle::initWithItem(MenuItem* item) {
  initWithCallback(ccMenuCallback());
  Vector<MenuItem*> items;
  if (item) items.pushBack(item);
  setSubItems(items);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
  if (!item || !_subItems.pushBack(item, "MenuItemToggle::addSubItem")) return;
  // The first sub-item is shown at once; later ones wait until they are selected.
  if (_subItems.size() == 1) setSelectedIndex(0);
}

void MenuItemToggle::setSubItems(const Vector<MenuItem*>& items) {
  // The sub-item shown may have been held by the old list alone.
  KeepAlive alive(this, _shown);
  // If the list does not take the new items, the shown child and the selection stay as they are.
  if (!_subItems.assign(items, "MenuItemToggle::setSubItems")) return;
  if (_shown) {
    removeChild(_shown, true);
    _shown = nullptr;
  }
  // Stands for no selection. With an empty list the call below returns at its range check and this
  // value remains.
  _selectedIndex = UINT32_MAX;
  setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
  KeepAlive alive(this);
  if (index >= static_cast<unsigned int>(_subItems.size())) return;
  // Choosing the current index again goes on when nothing is shown, so a sub-item that had another
  // parent can be added once it is free.
  if (index == _selectedIndex && _shown) return;
  _selectedIndex = index;
  if (_shown) {
    removeChild(_shown, true);
    _shown = nullptr;
    // Its exit may have set fewer sub-items.
    if (index >= static_cast<unsigned int>(_subItems.size())) return;
  }
  MenuItem* item = _subItems.at(static_cast<ptrdiff_t>(index));
  // Its enter may change the sub-items.
  alive.add(item);
  // A sub-item shown by another parent is selected but not moved.
  if (!item->getParent()) {
    addChild(item);
    _shown = item;
  }
  const Size& size = item->getContentSize();
  setContentSize(size);
  // A sub-item anchored at its middle fills the toggle this way: one of 80 x 40 is placed at (40,
  // 20).
  item->setPosition(Vec2(size.width / 2, size.height / 2));
}

MenuItem* MenuItemToggle::getSelectedItem() const {
  if (_selectedIndex >= static_cast<unsigned int>(_subItems.size())) return nullptr;
  return _subItems.at(static_cast<ptrdiff_t>(_selectedIndex));
}

void MenuItemToggle::activate() {
  // The shown item's exit may let go of the toggle.
  KeepAlive alive(this);
  // Wraps round: with three sub-items, index 2 goes to (2 + 1) % 3 = 0. The step comes before the
  // callback, which therefore finds the new selection. A disabled toggle neither steps nor calls
  // back.
  if (_enabled && !_subItems.empty())
    setSelectedIndex((_selectedIndex + 1) % static_cast<unsigned int>(_subItems.size()));
  MenuItem::activate();
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  // Passed on so that the sub-item can change its own look; the toggle has no images itself.
  if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
  // Repeating the current state leaves the sub-items alone, so one that was disabled by itself
  // stays disabled. The base call follows because it overwrites the flag tested here.
  if (_enabled != enabled)
    for (MenuItem* item : _subItems) item->setEnabled(enabled);
  MenuItem::setEnabled(enabled);
}

}  // namespace cocos2d
