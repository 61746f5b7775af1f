// cc.PlistParser (the engine's SAX parser)
#include "SAXParser.h"
#include "kit/shapes.h"

using namespace cocos2d;

// cc.PlistParser — prototype table
JSB_METHOD   (SAXParser, init);
