// ccui.Text, ccui.TextAtlas, ccui.TextBMFont and ccui.ImageView: the
// prototype tables, then the statics of each class.
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using jsb::sig;

using TexType = Widget::TextureResType;

// ---- ccui.Text
JSB_UI_DEFAULTS  (Text, enableShadow, void(const Color4B&, const Size&, int),
                  /*shadowColor*/ [] { return Color4B::BLACK; }, /*offset*/ [] { return Size(2, -2); },
                  /*blurRadius*/ 0);
JSB_UI_METHOD    (Text, getFontSize);
JSB_UI_METHOD    (Text, getString);
// Names both engine overloads because a bare &Text::disableEffect would be ambiguous. One argument
// turns off that effect and an empty call turns them all off; the counts differ, so the order of
// the two signatures decides nothing.
JSB_UI_OVERLOAD  (Text, disableEffect, sig<void(LabelEffect)>, sig<void()>);
JSB_UI_METHOD    (Text, getTextColor);
JSB_UI_METHOD    (Text, setTextVerticalAlignment);
JSB_UI_METHOD    (Text, setFontName);
JSB_UI_METHOD    (Text, setTouchScaleChangeEnabled);
JSB_UI_METHOD    (Text, setString);
// Spelled out because init is overloaded in the engine: the signature picks the three-argument
// form, and nothing here fills in a missing argument.
JSB_UI_METHOD_SIG(Text, init, bool(const std::string&, const std::string&, int));
JSB_UI_METHOD    (Text, isTouchScaleChangeEnabled);
JSB_UI_METHOD    (Text, getFontName);
JSB_UI_METHOD    (Text, setTextAreaSize);
JSB_UI_METHOD    (Text, getStringLength);
JSB_UI_METHOD    (Text, getAutoRenderSize);
// A C++ default argument is not part of a function's type, so it has to be given again here.
// enableOutline(color) runs as enableOutline(color, 1); the colour has no default and must be
// passed.
JSB_UI_DEFAULTS  (Text, enableOutline, void(const Color4B&, int), /*outlineSize*/ 1);
JSB_UI_METHOD    (Text, getType);
JSB_UI_METHOD    (Text, getTextHorizontalAlignment);
JSB_UI_METHOD    (Text, setFontSize);
JSB_UI_METHOD    (Text, setTextColor);
JSB_UI_METHOD    (Text, enableGlow);
JSB_UI_METHOD    (Text, getTextVerticalAlignment);
JSB_UI_METHOD    (Text, getTextAreaSize);
JSB_UI_METHOD    (Text, setTextHorizontalAlignment);
// Three arguments or none. Neither signature carries defaults, so text and font name without a
// size fit no form.
JSB_UI_OVERLOAD  (Text, create, sig<Text*(const std::string&, const std::string&, int)>, sig<Text*()>);
JSB_UI_METHOD    (Text, createInstance);

// ---- ccui.TextAtlas
JSB_UI_METHOD    (TextAtlas, getStringLength);
JSB_UI_METHOD    (TextAtlas, getString);
JSB_UI_METHOD    (TextAtlas, setString);
JSB_UI_METHOD    (TextAtlas, setProperty);
JSB_UI_METHOD    (TextAtlas, adaptRenderers);
// All five arguments or none: the text, the character map file, the two integer cell sizes and the
// first character of the map, which is passed as a string.
JSB_UI_OVERLOAD  (TextAtlas, create,
                  sig<TextAtlas*(const std::string&, const std::string&, int, int, const std::string&)>,
                  sig<TextAtlas*()>);
JSB_UI_METHOD    (TextAtlas, createInstance);

// ---- ccui.TextBMFont
JSB_UI_METHOD    (TextBMFont, setFntFile);
JSB_UI_METHOD    (TextBMFont, getStringLength);
JSB_UI_METHOD    (TextBMFont, setString);
JSB_UI_METHOD    (TextBMFont, getString);
JSB_UI_OVERLOAD  (TextBMFont, create, sig<TextBMFont*(const std::string&, const std::string&)>,
                  sig<TextBMFont*()>);
JSB_UI_METHOD    (TextBMFont, createInstance);

// ---- ccui.ImageView
JSB_UI_DEFAULTS  (ImageView, loadTexture, void(const std::string&, TexType), /*texType*/ TexType::LOCAL);
// Registered under "_init" although it calls the engine's init. The type is filled in when left
// out, so _init("a.png") runs init("a.png", LOCAL); the signature also tells this form from the
// init without arguments.
JSB_UI_DEFAULTS_AS(ImageView, "_init", init, bool(const std::string&, TexType), /*texType*/ TexType::LOCAL);
JSB_UI_METHOD    (ImageView, setScale9Enabled);
JSB_UI_METHOD    (ImageView, setTextureRect);
JSB_UI_METHOD    (ImageView, setCapInsets);
JSB_UI_METHOD    (ImageView, getCapInsets);
JSB_UI_METHOD    (ImageView, isScale9Enabled);
// The first form covers one or two arguments and the second none, so no call fits both.
JSB_UI_OVERLOAD  (ImageView, create, sig<ImageView*(const std::string&, TexType), TexType::LOCAL>,
                  sig<ImageView*()>);
JSB_UI_METHOD    (ImageView, createInstance);
