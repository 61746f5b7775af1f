// cc.Control and cc.ControlButton: prototype tables, then statics. States and
// events are plain integers, passed through unchecked.
#include "extension/ControlButton.h"
#include "auto/extension/rows.h"
#include "Touch.h"
#include "nodes/Label.h"
#include "textures/SpriteFrame.h"
#include "ui/Scale9Sprite.h"

using namespace cocos2d;
using namespace cocos2d::extension;
using jsb::sig;
using Str = const std::string&;

JSB_EXT_METHOD   (Control, setEnabled);
JSB_EXT_METHOD   (Control, getState);
// The argument is a bit mask, so one call can send several events: 3 has bits 0 and 1 set and runs
// the actions registered for both.
JSB_EXT_METHOD   (Control, sendActionsForControlEvents);
JSB_EXT_METHOD   (Control, setSelected);
JSB_EXT_METHOD   (Control, isEnabled);
JSB_EXT_METHOD   (Control, needsLayout);
JSB_EXT_METHOD   (Control, hasVisibleParents);
JSB_EXT_METHOD   (Control, isSelected);
JSB_EXT_METHOD   (Control, isTouchInside);
JSB_EXT_METHOD   (Control, setHighlighted);
JSB_EXT_METHOD   (Control, getTouchLocation);
JSB_EXT_METHOD   (Control, isHighlighted);

// Statics.
JSB_EXT_METHOD   (Control, create);

JSB_EXT_METHOD   (ControlButton, isPushed);
JSB_EXT_METHOD   (ControlButton, setTitleLabelForState);
JSB_EXT_METHOD   (ControlButton, setAdjustBackgroundImage);
JSB_EXT_METHOD   (ControlButton, setTitleForState);
JSB_EXT_METHOD   (ControlButton, setLabelAnchorPoint);
JSB_EXT_METHOD   (ControlButton, getLabelAnchorPoint);
JSB_EXT_METHOD   (ControlButton, initWithBackgroundSprite);
JSB_EXT_METHOD   (ControlButton, getTitleTTFSizeForState);
JSB_EXT_METHOD   (ControlButton, setTitleTTFForState);
JSB_EXT_METHOD   (ControlButton, setTitleTTFSizeForState);
JSB_EXT_METHOD   (ControlButton, setTitleLabel);
// A size of 0 by 0 switches background adjustment on, so the background follows the title; other
// sizes switch it off and are used as given.
JSB_EXT_METHOD   (ControlButton, setPreferredSize);
JSB_EXT_METHOD   (ControlButton, getCurrentTitleColor);
// Gates setScaleRatio: with zooming off the ratio is kept but a highlighted button stays at its
// normal scale.
JSB_EXT_METHOD   (ControlButton, setZoomOnTouchDown);
JSB_EXT_METHOD   (ControlButton, setBackgroundSprite);
JSB_EXT_METHOD   (ControlButton, getBackgroundSpriteForState);
// Reads back the horizontal margin given to setMargins, despite its name; getVerticalMargin is its
// counterpart.
JSB_EXT_METHOD   (ControlButton, getHorizontalOrigin);
JSB_EXT_METHOD   (ControlButton, initWithTitleAndFontNameAndFontSize);
JSB_EXT_METHOD   (ControlButton, setTitleBMFontForState);
JSB_EXT_METHOD   (ControlButton, getScaleRatio);
JSB_EXT_METHOD   (ControlButton, getTitleTTFForState);
JSB_EXT_METHOD   (ControlButton, getBackgroundSprite);
JSB_EXT_METHOD   (ControlButton, getTitleColorForState);
JSB_EXT_METHOD   (ControlButton, setTitleColorForState);
JSB_EXT_METHOD   (ControlButton, doesAdjustBackgroundImage);
// Wraps the frame in a Scale9Sprite and continues as setBackgroundSpriteForState, so either call
// replaces the state's earlier background.
JSB_EXT_METHOD   (ControlButton, setBackgroundSpriteFrameForState);
JSB_EXT_METHOD   (ControlButton, setBackgroundSpriteForState);
JSB_EXT_METHOD   (ControlButton, setScaleRatio);
JSB_EXT_METHOD   (ControlButton, getTitleBMFontForState);
JSB_EXT_METHOD   (ControlButton, getTitleLabel);
JSB_EXT_METHOD   (ControlButton, getPreferredSize);
JSB_EXT_METHOD   (ControlButton, getVerticalMargin);
JSB_EXT_METHOD   (ControlButton, getTitleLabelForState);
// Margins count on both sides while the background adjusts to the title: a title 100 wide with a
// horizontal margin of 8 gives a background 116 wide.
JSB_EXT_METHOD   (ControlButton, setMargins);
// The engine has a constant and a non-constant form: the plain count message.
JSB_EXT_OVERLOAD (ControlButton, getCurrentTitle, sig<std::string() const>);
JSB_EXT_METHOD   (ControlButton, initWithLabelAndBackgroundSprite);
JSB_EXT_METHOD   (ControlButton, getZoomOnTouchDown);
// A state without a title of its own answers with the normal state's.
JSB_EXT_METHOD   (ControlButton, getTitleForState);

// Statics: one list per count.
JSB_EXT_OVERLOAD (ControlButton, create,
                  sig<ControlButton*(ui::Scale9Sprite*)>,
                  sig<ControlButton*()>,
                  sig<ControlButton*(Node*, ui::Scale9Sprite*)>,
                  sig<ControlButton*(Str, Str, float)>);
