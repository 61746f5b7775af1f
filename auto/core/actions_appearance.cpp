// cc.FadeTo, cc.FadeIn, cc.FadeOut, cc.TintBy, cc.TintTo, cc.Blink. Opacity and
// TintTo components reach the engine's bytes as the low 8 bits of the 16-bit
// read, TintBy deltas its shorts as the low 16 bits of the int read.
#include "Node.h"
#include "actions/ActionAppearance.h"
#include "kit/shapes.h"

using namespace cocos2d;
using jsb::sig;

// cc.FadeTo, cc.FadeIn, cc.FadeOut (the fades in and out reach initWithDuration of cc.FadeTo)
JSB_METHOD   (FadeTo, initWithDuration);
JSB_METHOD   (FadeTo, create);
JSB_METHOD   (FadeIn, setReverseAction);
JSB_METHOD   (FadeIn, create);
JSB_METHOD   (FadeOut, setReverseAction);
JSB_METHOD   (FadeOut, create);

// cc.TintBy
JSB_METHOD   (TintBy, initWithDuration);
JSB_METHOD   (TintBy, create);

// cc.TintTo — create takes a colour or three components
JSB_METHOD   (TintTo, initWithDuration);
JSB_OVERLOAD (TintTo, create,
              sig<TintTo*(float, const Color3B&)>, sig<TintTo*(float, uint8_t, uint8_t, uint8_t)>);

// cc.Blink
JSB_METHOD   (Blink, initWithDuration);
JSB_METHOD   (Blink, create);
