// cc.TextFieldTTF
#include "kit/shapes.h"
#include "nodes/Label.h"

using namespace cocos2d;
using jsb::sig;

// cc.TextFieldTTF — static table: the engine's textFieldWithPlaceHolder is
// "create" in script, under its own native name.
JSB_OVERLOAD_AS(TextFieldTTF, "create", textFieldWithPlaceHolder,
                sig<TextFieldTTF*(const std::string&, const std::string&, float)>,
                sig<TextFieldTTF*(const std::string&, const Size&, TextHAlignment, const std::string&, float)>);

// cc.TextFieldTTF — prototype table. The Color4B form of
// setColorSpaceHolder takes any object, so the Color3B form is tried only
// when that conversion fails.
JSB_OVERLOAD (TextFieldTTF, initWithPlaceHolder,
              sig<bool(const std::string&, const std::string&, float)>,
              sig<bool(const std::string&, const Size&, TextHAlignment, const std::string&, float)>);
JSB_OVERLOAD (TextFieldTTF, setColorSpaceHolder, sig<void(const Color4B&)>, sig<void(const Color3B&)>);
JSB_METHOD   (TextFieldTTF, attachWithIME);
JSB_METHOD   (TextFieldTTF, detachWithIME);
JSB_METHOD   (TextFieldTTF, getCharCount);
JSB_METHOD   (TextFieldTTF, getColorSpaceHolder);
JSB_METHOD   (TextFieldTTF, getPlaceHolder);
JSB_METHOD   (TextFieldTTF, setPlaceHolder);
JSB_METHOD   (TextFieldTTF, isSecureTextEntry);
JSB_METHOD   (TextFieldTTF, setSecureTextEntry);
