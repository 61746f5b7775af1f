// The XML SAX parser; script knows it as cc.PlistParser.
#pragma once

#include "Ref.h"

namespace cocos2d {

class SAXParser : public Ref {};

}  // namespace cocos2d
