// ccui.Scale9Sprite: the prototype table, then the statics. Overloads are
// tried in the order listed, by argument count.
#include "nodes/Sprite.h"
#include "textures/SpriteFrame.h"
#include "ui/Scale9Sprite.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using jsb::sig;

// Declares the script natives of the cocos2d-x sprite that is cut into nine parts so that it can
// stretch without distorting its borders. Initializers and factories come in pairs, such as
// initWithFile and create, and accept a file, a sprite frame or a frame name. Most overloads
// differ in argument count; where two have the same count, the first whose arguments all convert
// is used. Rows for frame names use the NAMES form, rows for file names do not.
JSB_UI_METHOD    (Scale9Sprite, disableCascadeColor);
// Six arguments include the offset and the original size, four leave them out; five fit neither
// signature.
JSB_UI_OVERLOAD  (Scale9Sprite, updateWithSprite,
                  sig<bool(Sprite*, const Rect&, bool, const Vec2&, const Size&, const Rect&)>,
                  sig<bool(Sprite*, const Rect&, bool, const Rect&)>);
JSB_UI_METHOD    (Scale9Sprite, isFlippedX);
JSB_UI_METHOD    (Scale9Sprite, setScale9Enabled);
JSB_UI_METHOD    (Scale9Sprite, setFlippedY);
JSB_UI_METHOD    (Scale9Sprite, setFlippedX);
JSB_UI_METHOD    (Scale9Sprite, resizableSpriteWithCapInsets);
JSB_UI_METHOD    (Scale9Sprite, disableCascadeOpacity);
JSB_UI_METHOD    (Scale9Sprite, setState);
JSB_UI_METHOD    (Scale9Sprite, setInsetBottom);
// The text names a sprite frame, not a file. A second argument, if given, is the cap insets.
JSB_UI_NAMES_OVERLOAD (Scale9Sprite, initWithSpriteFrameName,
                       sig<bool(const std::string&)>, sig<bool(const std::string&, const Rect&)>);
JSB_UI_METHOD    (Scale9Sprite, getSprite);
JSB_UI_METHOD    (Scale9Sprite, setInsetTop);
// Three, four or six arguments, each count with one signature, so the order listed has no effect.
JSB_UI_OVERLOAD  (Scale9Sprite, init,
                  sig<bool(Sprite*, const Rect&, const Rect&)>,
                  sig<bool(Sprite*, const Rect&, bool, const Rect&)>,
                  sig<bool(Sprite*, const Rect&, bool, const Vec2&, const Size&, const Rect&)>);
JSB_UI_METHOD    (Scale9Sprite, setPreferredSize);
// The default is a function, not a value, because Rect::ZERO is an object defined in the engine
// and is read when the function runs.
JSB_UI_DEFAULTS  (Scale9Sprite, setSpriteFrame, void(SpriteFrame*, const Rect&), /*capInsets*/ [] { return Rect::ZERO; });
JSB_UI_METHOD    (Scale9Sprite, getBlendFunc);
JSB_UI_METHOD    (Scale9Sprite, getInsetBottom);
JSB_UI_METHOD    (Scale9Sprite, getCapInsets);
JSB_UI_METHOD    (Scale9Sprite, isScale9Enabled);
JSB_UI_METHOD    (Scale9Sprite, getInsetRight);
JSB_UI_METHOD    (Scale9Sprite, getOriginalSize);
// Two signatures take two arguments. A call with a rect and then a file name fails the first,
// since the name is no rect for its second parameter, and goes on to the second.
JSB_UI_OVERLOAD  (Scale9Sprite, initWithFile,
                  sig<bool(const std::string&, const Rect&)>, sig<bool(const Rect&, const std::string&)>,
                  sig<bool(const std::string&, const Rect&, const Rect&)>, sig<bool(const std::string&)>);
JSB_UI_METHOD    (Scale9Sprite, setBlendFunc);
JSB_UI_METHOD    (Scale9Sprite, getInsetTop);
JSB_UI_METHOD    (Scale9Sprite, setInsetLeft);
JSB_UI_OVERLOAD  (Scale9Sprite, initWithSpriteFrame,
                  sig<bool(SpriteFrame*)>, sig<bool(SpriteFrame*, const Rect&)>);
JSB_UI_METHOD    (Scale9Sprite, getPreferredSize);
JSB_UI_METHOD    (Scale9Sprite, setCapInsets);
JSB_UI_METHOD    (Scale9Sprite, isFlippedY);
JSB_UI_METHOD    (Scale9Sprite, getInsetLeft);
JSB_UI_METHOD    (Scale9Sprite, setInsetRight);

// The two forms with two arguments stand in the opposite order to initWithFile. A call with a name
// and then a rect fails the rect-first form on its first argument and goes on to the name-first
// one.
JSB_UI_OVERLOAD  (Scale9Sprite, create,
                  sig<Scale9Sprite*(const std::string&, const Rect&, const Rect&)>, sig<Scale9Sprite*()>,
                  sig<Scale9Sprite*(const Rect&, const std::string&)>,
                  sig<Scale9Sprite*(const std::string&, const Rect&)>, sig<Scale9Sprite*(const std::string&)>);
JSB_UI_NAMES_OVERLOAD (Scale9Sprite, createWithSpriteFrameName,
                       sig<Scale9Sprite*(const std::string&, const Rect&)>, sig<Scale9Sprite*(const std::string&)>);
// Takes the frame object itself, where createWithSpriteFrameName takes the frame's name. The
// argument count picks between the forms with and without cap insets.
JSB_UI_OVERLOAD  (Scale9Sprite, createWithSpriteFrame,
                  sig<Scale9Sprite*(SpriteFrame*, const Rect&)>, sig<Scale9Sprite*(SpriteFrame*)>);
