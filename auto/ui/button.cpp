// ccui.Button and ccui.CheckBox: prototype tables, then statics. Missing
// texture names are "", a missing resource type is 0 (a local file).
#include "nodes/Label.h"
#include "ui/Button.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using jsb::sig;
using Res = Widget::TextureResType;
using Str = const std::string&;

// Declares the script natives of two cocos2d-x widgets that are built from named textures. Each
// row becomes a native named from the js_cocos2dx_ui_ prefix, the class and the member. A DEFAULTS
// row lists the full signature and then values for its last parameters, so a script may leave out
// as many trailing arguments as there are values. The Res and Str aliases keep those signatures
// short and must match the engine's parameter types.
JSB_UI_METHOD   (Button, getNormalTextureSize);
JSB_UI_METHOD   (Button, getTitleText);
JSB_UI_METHOD   (Button, setTitleFontSize);
JSB_UI_METHOD   (Button, setScale9Enabled);
JSB_UI_METHOD   (Button, getTitleRenderer);
JSB_UI_METHOD   (Button, getZoomScale);
JSB_UI_METHOD   (Button, getCapInsetsDisabledRenderer);
JSB_UI_METHOD   (Button, setTitleColor);
JSB_UI_METHOD   (Button, setCapInsetsDisabledRenderer);
JSB_UI_METHOD   (Button, setCapInsets);
// With the name alone the texture is loaded from a file; passing PLIST as the second argument
// makes the name that of a sprite frame.
JSB_UI_DEFAULTS (Button, loadTextureDisabled, void(Str, Res), Res::LOCAL);
// Three defaults cover the last three of four parameters, so one to four arguments are accepted.
// With two, the second name is the caller's, and the third name and the type are filled in.
JSB_UI_DEFAULTS (Button, init, bool(Str, Str, Str, Res), jsb::FixedText{""}, jsb::FixedText{""}, Res::LOCAL);
JSB_UI_METHOD   (Button, setTitleText);
JSB_UI_METHOD   (Button, setCapInsetsNormalRenderer);
JSB_UI_DEFAULTS (Button, loadTexturePressed, void(Str, Res), Res::LOCAL);
JSB_UI_METHOD   (Button, setTitleFontName);
JSB_UI_METHOD   (Button, getCapInsetsNormalRenderer);
JSB_UI_METHOD   (Button, getCapInsetsPressedRenderer);
// Just two defaults here, so unlike in init the first two names are both required: two to four
// arguments.
JSB_UI_DEFAULTS (Button, loadTextures, void(Str, Str, Str, Res), jsb::FixedText{""}, Res::LOCAL);
JSB_UI_METHOD   (Button, isScale9Enabled);
JSB_UI_DEFAULTS (Button, loadTextureNormal, void(Str, Res), Res::LOCAL);
JSB_UI_METHOD   (Button, setCapInsetsPressedRenderer);
JSB_UI_METHOD   (Button, getTitleFontSize);
JSB_UI_METHOD   (Button, getTitleFontName);
JSB_UI_METHOD   (Button, getTitleColor);
JSB_UI_METHOD   (Button, setPressedActionEnabled);
JSB_UI_METHOD   (Button, setZoomScale);

// Statics.
JSB_UI_OVERLOAD (Button, create,
                 sig<Button*(Str, Str, Str, Res), jsb::FixedText{""}, jsb::FixedText{""}, Res::LOCAL>,
                 sig<Button*()>);
JSB_UI_METHOD   (Button, createInstance);

// The single-texture loaders of CheckBox follow one pattern: a required name and an optional
// resource type.
JSB_UI_DEFAULTS (CheckBox, loadTextureBackGroundSelected, void(Str, Res), Res::LOCAL);
JSB_UI_DEFAULTS (CheckBox, loadTextureBackGroundDisabled, void(Str, Res), Res::LOCAL);
JSB_UI_METHOD   (CheckBox, setSelected);
JSB_UI_DEFAULTS (CheckBox, loadTextureFrontCross, void(Str, Res), Res::LOCAL);
JSB_UI_METHOD   (CheckBox, isSelected);
// The one default belongs to the resource type, so all five names must be given: five or six
// arguments.
JSB_UI_DEFAULTS (CheckBox, init, bool(Str, Str, Str, Str, Str, Res), Res::LOCAL);
// Takes the same arguments as init, and the one type given applies to all five names.
JSB_UI_DEFAULTS (CheckBox, loadTextures, void(Str, Str, Str, Str, Str, Res), Res::LOCAL);
JSB_UI_METHOD   (CheckBox, getZoomScale);
JSB_UI_DEFAULTS (CheckBox, loadTextureBackGround, void(Str, Res), Res::LOCAL);
JSB_UI_METHOD   (CheckBox, setZoomScale);
JSB_UI_DEFAULTS (CheckBox, loadTextureFrontCrossDisabled, void(Str, Res), Res::LOCAL);

// Statics: five names, none, then two names.
JSB_UI_OVERLOAD (CheckBox, create,
                 sig<CheckBox*(Str, Str, Str, Str, Str, Res), Res::LOCAL>,
                 sig<CheckBox*()>,
                 sig<CheckBox*(Str, Str, Res), Res::LOCAL>);
JSB_UI_METHOD   (CheckBox, createInstance);
