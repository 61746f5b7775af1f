// ccui.RichElement and its three kinds, and ccui.RichText: the prototype
// tables, then the statics of each class.
#include "ui/RichText.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using jsb::sig;

// Declares the script natives of the cocos2d-x rich text widget and its elements. The init and
// create rows spell out one exact signature and give no defaults, so every argument is required.
// Each element kind repeats the tag, color and opacity of RichElement's init and adds its own
// content after them. A script creates elements first and then hands them to a RichText through
// pushBackElement or insertElement.
JSB_UI_METHOD_SIG(RichElement, init, bool(int, const Color3B&, uint8_t));

JSB_UI_METHOD_SIG(RichElementText, init,
                  bool(int, const Color3B&, uint8_t, const std::string&, const std::string&, float));
JSB_UI_METHOD_SIG(RichElementText, create,
                  RichElementText*(int, const Color3B&, uint8_t, const std::string&, const std::string&, float));

JSB_UI_METHOD_SIG(RichElementImage, init, bool(int, const Color3B&, uint8_t, const std::string&));
JSB_UI_METHOD_SIG(RichElementImage, create, RichElementImage*(int, const Color3B&, uint8_t, const std::string&));

JSB_UI_METHOD_SIG(RichElementCustomNode, init, bool(int, const Color3B&, uint8_t, Node*));
JSB_UI_METHOD_SIG(RichElementCustomNode, create, RichElementCustomNode*(int, const Color3B&, uint8_t, Node*));

JSB_UI_METHOD    (RichText, insertElement);
JSB_UI_METHOD    (RichText, pushBackElement);
JSB_UI_METHOD    (RichText, setVerticalSpace);
JSB_UI_METHOD    (RichText, formatText);
// Both signatures take one argument, so the types decide: an element object fits the first, while
// a number is no element and goes on to the index form.
JSB_UI_OVERLOAD  (RichText, removeElement, sig<void(RichElement*)>, sig<void(int)>);
JSB_UI_METHOD_SIG(RichText, create, RichText*());
