// cc.LabelTTF, cc.LabelBMFont, cc.LabelAtlas
#include "kit/shapes.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

// cc.LabelTTF — static table. create fills in centre alignment, where
// initWithString fills in left.
JSB_OVERLOAD (LabelTTF, create,
              sig<LabelTTF*()>,
              sig<LabelTTF*(const std::string&, const std::string&, float, const Size&, TextHAlignment, TextVAlignment),
                  /*dimensions*/ [] { return Size::ZERO; }, /*hAlignment*/ TextHAlignment::CENTER,
                  /*vAlignment*/ TextVAlignment::TOP>);
// The font definition carries font, size, dimensions and alignment in one object, so no defaults
// are filled in here.
JSB_METHOD   (LabelTTF, createWithFontDefinition);

// cc.LabelTTF — prototype table.
JSB_METHOD   (LabelTTF, getString);
JSB_METHOD   (LabelTTF, getFontName);
JSB_METHOD   (LabelTTF, getFontSize);
JSB_METHOD   (LabelTTF, getHorizontalAlignment);
JSB_METHOD   (LabelTTF, getVerticalAlignment);
JSB_METHOD   (LabelTTF, getDimensions);
JSB_METHOD   (LabelTTF, getBlendFunc);
JSB_METHOD   (LabelTTF, getTextDefinition);
JSB_METHOD   (LabelTTF, setString);
JSB_METHOD   (LabelTTF, setFontName);
JSB_METHOD   (LabelTTF, setFontSize);
JSB_METHOD   (LabelTTF, setHorizontalAlignment);
JSB_METHOD   (LabelTTF, setVerticalAlignment);
JSB_METHOD   (LabelTTF, setDimensions);
JSB_METHOD   (LabelTTF, setFlippedX);
JSB_METHOD   (LabelTTF, setFlippedY);
JSB_METHOD   (LabelTTF, setBlendFunc);
JSB_METHOD   (LabelTTF, setTextDefinition);
JSB_METHOD   (LabelTTF, initWithStringAndTextDefinition);
// Text, font name and size are required. A fourth argument replaces only the zero dimensions,
// which mean that the label takes its size from the text; the alignments still come from the
// defaults.
JSB_DEFAULTS (LabelTTF, initWithString,
              bool(const std::string&, const std::string&, float, const Size&, TextHAlignment, TextVAlignment),
              /*dimensions*/ [] { return Size::ZERO; }, /*hAlignment*/ TextHAlignment::LEFT,
              /*vAlignment*/ TextVAlignment::TOP);
// Only the last flag may be omitted, here and in the four rows below. So enableShadow needs three
// arguments, enableStroke two, setFontFillColor one, and the two disable calls none.
JSB_DEFAULTS (LabelTTF, enableShadow, void(const Size&, float, float, bool), /*mustUpdateTexture*/ true);
JSB_DEFAULTS (LabelTTF, enableStroke, void(const Color3B&, float, bool), /*mustUpdateTexture*/ true);
JSB_DEFAULTS (LabelTTF, setFontFillColor, void(const Color3B&, bool), /*mustUpdateTexture*/ true);
JSB_DEFAULTS (LabelTTF, disableShadow, void(bool), /*mustUpdateTexture*/ true);
JSB_DEFAULTS (LabelTTF, disableStroke, void(bool), /*mustUpdateTexture*/ true);

// cc.LabelBMFont — static table.
JSB_OVERLOAD (LabelBMFont, create,
              sig<LabelBMFont*()>,
              sig<LabelBMFont*(const std::string&, const std::string&, float, TextHAlignment, const Vec2&),
                  /*width*/ [] { return 0.0f; }, /*alignment*/ TextHAlignment::LEFT,
                  /*imageOffset*/ [] { return Vec2::ZERO; }>);

// cc.LabelBMFont — prototype table.
JSB_METHOD   (LabelBMFont, getString);
JSB_METHOD   (LabelBMFont, getFntFile);
JSB_METHOD   (LabelBMFont, getBlendFunc);
JSB_METHOD   (LabelBMFont, getLetter);
JSB_METHOD   (LabelBMFont, setString);
JSB_METHOD   (LabelBMFont, setWidth);
JSB_METHOD   (LabelBMFont, setAlignment);
JSB_METHOD   (LabelBMFont, setLineBreakWithoutSpace);
JSB_METHOD   (LabelBMFont, setBlendFunc);
// These defaults repeat those of create and must be changed together with them, or the two ways to
// build a label would differ. A call with text, font file and 120 sets the width and keeps left
// alignment and a zero offset. The width sits in a lambda because not every C++20 compiler takes a
// floating-point template argument.
JSB_DEFAULTS (LabelBMFont, initWithString, bool(const std::string&, const std::string&, float, TextHAlignment, const Vec2&),
              /*width*/ [] { return 0.0f; }, /*alignment*/ TextHAlignment::LEFT, /*imageOffset*/ [] { return Vec2::ZERO; });
// Leaving out the offset sets it to zero; it does not keep the one given at creation.
JSB_DEFAULTS (LabelBMFont, setFntFile, void(const std::string&, const Vec2&), /*imageOffset*/ [] { return Vec2::ZERO; });

// cc.LabelAtlas — static table: the engine's create is "_create" in script
// (script code defines create over it).
JSB_OVERLOAD_AS(LabelAtlas, "_create", create,
                sig<LabelAtlas*(const std::string&, const std::string&, int, int, int)>,
                sig<LabelAtlas*()>,
                sig<LabelAtlas*(const std::string&, const std::string&)>);

// cc.LabelAtlas — prototype table.
JSB_METHOD   (LabelAtlas, getString);
JSB_METHOD   (LabelAtlas, setString);
// Two arguments select the first form, text and a property list. Five arguments fit two forms,
// told apart by the second argument, a path or a texture; three or four fit none. The last integer
// is the code of the first character in the image: with 48, the code of "0", the character "3"
// (51) uses cell 51 - 48 = 3.
JSB_OVERLOAD (LabelAtlas, initWithString,
              sig<bool(const std::string&, const std::string&)>,
              sig<bool(const std::string&, const std::string&, int, int, int)>,
              sig<bool(const std::string&, Texture2D*, int, int, int)>);
