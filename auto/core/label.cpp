// cc.Label
#include "kit/shapes.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

// cc.Label — static table.
JSB_METHOD   (Label, create);
// The font path comes first and the text second, the reverse of LabelBMFont's create; both are
// strings, so a swap still compiles. Defaults fill omitted trailing arguments. They are template
// arguments and must be constant expressions, so enumerators and integers stand as they are, while
// Vec2::ZERO, a runtime object, is read inside a lambda.
JSB_DEFAULTS (Label, createWithBMFont, Label*(const std::string&, const std::string&, TextHAlignment, int, const Vec2&),
              /*hAlignment*/ TextHAlignment::LEFT, /*maxLineWidth*/ 0, /*imageOffset*/ [] { return Vec2::ZERO; });
// Two forms take four arguments, so the first one, a texture or a path, decides between them. The
// single-argument form names a property list that holds the cell sizes and the first character.
JSB_OVERLOAD (Label, createWithCharMap,
              sig<Label*(Texture2D*, int, int, int)>,
              sig<Label*(const std::string&, int, int, int)>,
              sig<Label*(const std::string&)>);
JSB_DEFAULTS (Label, createWithSystemFont,
              Label*(const std::string&, const std::string&, float, const Size&, TextHAlignment, TextVAlignment),
              /*dimensions*/ [] { return Size::ZERO; }, /*hAlignment*/ TextHAlignment::LEFT,
              /*vAlignment*/ TextVAlignment::TOP);

// cc.Label — prototype table. getTTFConfig calls the engine and gives null:
// a TTF configuration has no script form. The text field's overrides of
// setString, getString and setTextColor are reached through these rows.
JSB_METHOD   (Label, getString);
JSB_METHOD   (Label, getSystemFontName);
JSB_METHOD   (Label, getBMFontFilePath);
JSB_METHOD   (Label, getWidth);
JSB_METHOD   (Label, getHeight);
JSB_METHOD   (Label, getMaxLineWidth);
JSB_METHOD   (Label, getLineHeight);
JSB_METHOD   (Label, getAdditionalKerning);
JSB_METHOD   (Label, getSystemFontSize);
JSB_METHOD   (Label, getHorizontalAlignment);
JSB_METHOD   (Label, getVerticalAlignment);
JSB_METHOD   (Label, getTextAlignment);
JSB_METHOD   (Label, getStringLength);
JSB_METHOD   (Label, getStringNumLines);
JSB_METHOD   (Label, getTextColor);
JSB_METHOD   (Label, getDimensions);
JSB_METHOD   (Label, isClipMarginEnabled);
JSB_METHOD   (Label, getTTFConfig);
JSB_METHOD   (Label, updateContent);
JSB_METHOD   (Label, requestSystemFontRefresh);
JSB_METHOD   (Label, setString);
JSB_METHOD   (Label, setSystemFontName);
JSB_METHOD   (Label, setWidth);
JSB_METHOD   (Label, setHeight);
JSB_METHOD   (Label, setMaxLineWidth);
JSB_METHOD   (Label, setLineHeight);
JSB_METHOD   (Label, setAdditionalKerning);
JSB_METHOD   (Label, setSystemFontSize);
JSB_METHOD   (Label, setHorizontalAlignment);
JSB_METHOD   (Label, setVerticalAlignment);
JSB_METHOD   (Label, setClipMarginEnabled);
JSB_METHOD   (Label, setLineBreakWithoutSpace);
JSB_METHOD   (Label, setTextColor);
JSB_METHOD   (Label, enableGlow);
JSB_METHOD   (Label, setDimensions);
JSB_METHOD   (Label, getLetter);
// Each parameter has a default, so a call without arguments is valid. The offset (2, -2) puts the
// shadow to the right and below, since y points up.
JSB_DEFAULTS (Label, enableShadow, void(const Color4B&, const Size&, int),
              /*shadowColor*/ [] { return Color4B::BLACK; }, /*offset*/ [] { return Size(2, -2); }, /*blurRadius*/ 0);
// Unlike enableShadow, this has no default colour, so at least one argument is needed.
JSB_DEFAULTS (Label, enableOutline, void(const Color4B&, int), /*outlineSize*/ -1);
JSB_DEFAULTS (Label, setBMFontFilePath, bool(const std::string&, const Vec2&), /*imageOffset*/ [] { return Vec2::ZERO; });
// The short form keeps the label's current vertical alignment. A default in its place would reset
// that alignment on each one-argument call.
JSB_OVERLOAD (Label, setAlignment, sig<void(TextHAlignment, TextVAlignment)>, sig<void(TextHAlignment)>);
JSB_OVERLOAD (Label, setCharMap,
              sig<bool(Texture2D*, int, int, int)>,
              sig<bool(const std::string&, int, int, int)>,
              sig<bool(const std::string&)>);
// With an effect, only that one is removed; without arguments, all of them are.
JSB_OVERLOAD (Label, disableEffect, sig<void(LabelEffect)>, sig<void()>);
