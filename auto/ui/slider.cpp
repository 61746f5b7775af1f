// ccui.Slider and ccui.LoadingBar: prototype tables, then statics. Missing
// texture names are "", a missing resource type is 0 (a local file).
#include "ui/Slider.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using jsb::sig;
using Res = Widget::TextureResType;
using Str = const std::string&;

JSB_UI_METHOD   (Slider, setPercent);
JSB_UI_DEFAULTS (Slider, loadSlidBallTextureDisabled, void(Str, Res), Res::LOCAL);
JSB_UI_DEFAULTS (Slider, loadSlidBallTextureNormal, void(Str, Res), Res::LOCAL);
JSB_UI_DEFAULTS (Slider, loadBarTexture, void(Str, Res), Res::LOCAL);
JSB_UI_DEFAULTS (Slider, loadProgressBarTexture, void(Str, Res), Res::LOCAL);
JSB_UI_DEFAULTS (Slider, loadSlidBallTextures, void(Str, Str, Str, Res), jsb::FixedText{""}, jsb::FixedText{""}, Res::LOCAL);
JSB_UI_METHOD   (Slider, setCapInsetProgressBarRebderer);
JSB_UI_METHOD   (Slider, setCapInsetsBarRenderer);
JSB_UI_METHOD   (Slider, getCapInsetsProgressBarRebderer);
JSB_UI_METHOD   (Slider, setScale9Enabled);
JSB_UI_METHOD   (Slider, setZoomScale);
JSB_UI_METHOD   (Slider, setCapInsets);
JSB_UI_METHOD   (Slider, getZoomScale);
JSB_UI_DEFAULTS (Slider, loadSlidBallTexturePressed, void(Str, Res), Res::LOCAL);
JSB_UI_METHOD   (Slider, isScale9Enabled);
JSB_UI_METHOD   (Slider, getCapInsetsBarRenderer);
JSB_UI_METHOD   (Slider, getPercent);

// Statics.
JSB_UI_OVERLOAD (Slider, create, sig<Slider*(Str, Str, Res), Res::LOCAL>, sig<Slider*()>);
JSB_UI_METHOD   (Slider, createInstance);

JSB_UI_METHOD   (LoadingBar, setPercent);
JSB_UI_DEFAULTS (LoadingBar, loadTexture, void(Str, Res), Res::LOCAL);
JSB_UI_METHOD   (LoadingBar, setDirection);
JSB_UI_METHOD   (LoadingBar, setScale9Enabled);
JSB_UI_METHOD   (LoadingBar, setCapInsets);
JSB_UI_METHOD   (LoadingBar, getDirection);
JSB_UI_METHOD   (LoadingBar, getCapInsets);
JSB_UI_METHOD   (LoadingBar, isScale9Enabled);
JSB_UI_METHOD   (LoadingBar, getPercent);

// Statics: with two arguments the float form converts first and so takes
// effect; the form with a type is reached with three.
JSB_UI_OVERLOAD (LoadingBar, create,
                 sig<LoadingBar*(Str, float), 0>,
                 sig<LoadingBar*(Str, Res, float), 0>,
                 sig<LoadingBar*()>);
JSB_UI_METHOD   (LoadingBar, createInstance);
