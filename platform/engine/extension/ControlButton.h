// A push button: per-state titles, colours, fonts, labels and nine-slice
// backgrounds, each falling back to the normal state's.
#pragma once

#include <map>
#include <string>

#include "extension/Control.h"

namespace cocos2d {

namespace ui {
class Scale9Sprite;
}
class SpriteFrame;

namespace extension {

// Keeps two sets of data: maps holding values by state, used through the methods ending in
// ForState, and one current title, colour, label and background, returned by the getters that take
// no state.
class ControlButton : public Control {
 public:
  static ControlButton* create();
  static ControlButton* create(ui::Scale9Sprite* sprite);
  static ControlButton* create(Node* label, ui::Scale9Sprite* backgroundSprite);
  static ControlButton* create(const std::string& title, const std::string& fontName,
                               float fontSize);

  // Leaves the title empty and the other members at the defaults below, so one of the init methods
  // still has to run before the button is used.
  ControlButton() = default;
  ~ControlButton() override;

  bool init() override;
  virtual bool initWithLabelAndBackgroundSprite(Node* label, ui::Scale9Sprite* backgroundSprite);
  virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title,
                                                   const std::string& fontName, float fontSize);
  virtual bool initWithBackgroundSprite(ui::Scale9Sprite* sprite);

  void needsLayout() override;
  void setEnabled(bool enabled) override;
  void setSelected(bool selected) override;
  void setHighlighted(bool highlighted) override;

  virtual std::string getTitleForState(State state);
  virtual void setTitleForState(const std::string& title, State state);
  virtual Color3B getTitleColorForState(State state) const;
  virtual void setTitleColorForState(const Color3B& color, State state);
  virtual Node* getTitleLabelForState(State state);
  virtual void setTitleLabelForState(Node* label, State state);
  virtual void setTitleTTFForState(const std::string& fontName, State state);
  // Returns a reference where getTitleForState returns a copy; copy the string if it must outlast
  // a later change to the fonts.
  virtual const std::string& getTitleTTFForState(State state);
  virtual void setTitleTTFSizeForState(float size, State state);
  virtual float getTitleTTFSizeForState(State state);
  virtual void setTitleBMFontForState(const std::string& fntFile, State state);
  virtual const std::string& getTitleBMFontForState(State state);
  virtual ui::Scale9Sprite* getBackgroundSpriteForState(State state);
  virtual void setBackgroundSpriteForState(ui::Scale9Sprite* sprite, State state);
  virtual void setBackgroundSpriteFrameForState(SpriteFrame* spriteFrame, State state);

  // Returns a copy, which stays as it is when the current title changes. The colour getter below
  // returns a reference, which shows later changes.
  std::string getCurrentTitle() const { return _currentTitle; }
  const Color3B& getCurrentTitleColor() const { return _currentTitleColor; }

  Node* getTitleLabel() const { return _titleLabel; }
  void setTitleLabel(Node* label);
  ui::Scale9Sprite* getBackgroundSprite() const { return _backgroundSprite; }
  void setBackgroundSprite(ui::Scale9Sprite* sprite);

  const Size& getPreferredSize() const { return _preferredSize; }
  void setPreferredSize(const Size& size);
  bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
  // Stores the flag and nothing else; the call does not touch the button's present scale.
  void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
  const Vec2& getLabelAnchorPoint() const { return _labelAnchorPoint; }
  void setLabelAnchorPoint(const Vec2& point);
  bool doesAdjustBackgroundImage() const { return _doesAdjustBackgroundImage; }
  void setAdjustBackgroundImage(bool adjust);
  float getScaleRatio() const { return _scaleRatio; }
  // Stored as given, with no range check. A ratio of 1 means no change in size, and 1.1 turns a
  // width of 100 into 110.
  void setScaleRatio(float ratio) { _scaleRatio = ratio; }
  bool isPushed() const { return _isPushed; }
  // Gives the horizontal margin, 24 until changed, and not a position.
  int getHorizontalOrigin() const { return _marginH; }
  int getVerticalMargin() const { return _marginV; }
  void setMargins(int marginH, int marginV);

  // In cocos2d a true result here claims the touch, and its moved, ended or cancelled calls
  // follow; after false they do not come.
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 private:
  // A pointer result lets a state without an entry be told from one whose stored value is empty or
  // zero.
  template <class V>
  static const V* lookup(const std::map<int, V>& map, State state);

  bool _isPushed = false;
  bool _zoomOnTouchDown = true;
  bool _doesAdjustBackgroundImage = true;
  bool _parentInited = false;
  float _scaleRatio = 1.1f;
  int _marginH = 24;
  int _marginV = 12;
  Size _preferredSize;
  // Fractions of the label's size: 0.5, 0.5 is its middle and 0, 0 its bottom left corner.
  Vec2 _labelAnchorPoint{0.5f, 0.5f};
  std::string _currentTitle;
  Color3B _currentTitleColor = Color3B::WHITE;
  Kept<Node> _titleLabel{this};
  Kept<ui::Scale9Sprite> _backgroundSprite{this};

  // Keys are State values as int. std::map keeps references to one state's value valid while other
  // states are added.
  std::map<int, std::string> _titles;
  std::map<int, Color3B> _titleColors;
  std::map<int, std::string> _ttfNames;
  std::map<int, float> _ttfSizes;
  std::map<int, std::string> _bmFonts;
  // The {this} initialiser of the single members above cannot reach map entries, so passing the
  // button is up to the code that inserts one.
  std::map<int, Kept<Node>> _titleLabels;
  std::map<int, Kept<ui::Scale9Sprite>> _backgrounds;
};

}  // namespace extension
}  // namespace cocos2d
