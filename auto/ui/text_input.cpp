// ccui.EditBox, ccui.TextField and ccui.UICCTextField: prototype tables, then
// the statics.
#include <algorithm>
#include <string>

#include "ui/EditBox.h"
#include "ui/Scale9Sprite.h"
#include "ui/TextField.h"
#include "ui/UICCTextField.h"
#include "kit/adapted.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using jsb::sig;

namespace {

// Rows whose byte count goes with a text: the count is held to the text's
// UTF-8 length, so the engine never reads past what the script gave.
size_t bytesOf(const std::string& text, size_t count) { return std::min(count, text.size()); }

// The count is in bytes, not characters. For "é", which is 2 bytes long, a count of 5 is cut to 2,
// while a count of 1 passes through and ends inside the character. The pointer from c_str() is
// good only while text lives, that is, for the length of this call.
void insertText(UICCTextField* self, const std::string& text, size_t count) {
  self->insertText(text.c_str(), bytesOf(text, count));
}
// The count is cut as in insertText. The result goes back to script unchanged; in the engine's
// delegate contract, true means that the insertion is refused.
bool onTextFieldInsertText(UICCTextField* self, TextFieldTTF* sender, const std::string& text, size_t count) {
  return self->onTextFieldInsertText(sender, text.c_str(), bytesOf(text, count));
}
// Here the text is what is about to be deleted and the count its length in bytes. As with
// insertion, true asks the sender not to go ahead.
bool onTextFieldDeleteBackward(UICCTextField* self, TextFieldTTF* sender, const std::string& text, size_t count) {
  return self->onTextFieldDeleteBackward(sender, text.c_str(), bytesOf(text, count));
}

}  // namespace

// Pairs a function of this file with the engine method of the same name. &method must find exactly
// one function by that bare name, so the adapter has to be declared above its row and must not be
// overloaded. Class is pasted into the native's identifier and so must be a plain name without a
// namespace.
#define JSB_UI_ADAPTED(Class, method)                             \
  JSB_DEFINE_NATIVE(js_cocos2dx_ui_##Class##_##method, Class, #method, \
                    jsb::Native<Class, jsb::Adapted<&method, &Class::method>{}>)

// ccui.EditBox: getString and setString are the engine's getText and
// setText, and report under those names. Colours try Color4B first, which
// takes any object.
JSB_UI_METHOD_AS (EditBox, "getString", getText);
JSB_UI_METHOD    (EditBox, setFontSize);
JSB_UI_METHOD    (EditBox, setPlaceholderFontName);
JSB_UI_METHOD    (EditBox, getPlaceHolder);
JSB_UI_METHOD    (EditBox, setFontName);
JSB_UI_METHOD_AS (EditBox, "setString", setText);
JSB_UI_METHOD    (EditBox, setPlaceholderFontSize);
JSB_UI_METHOD    (EditBox, setInputMode);
// Both forms take one argument, so the count cannot tell them apart and the order of the
// signatures decides. Swapping them would change which form is given an object.
JSB_UI_OVERLOAD  (EditBox, setPlaceholderFontColor, sig<void(const Color4B&)>, sig<void(const Color3B&)>);
JSB_UI_OVERLOAD  (EditBox, setFontColor, sig<void(const Color4B&)>, sig<void(const Color3B&)>);
JSB_UI_METHOD    (EditBox, setPlaceholderFont);
// With two arguments both forms fit by count, so the sprite is tried first and a string background
// is left to the second form, with type LOCAL. With three arguments the second form alone fits.
JSB_UI_OVERLOAD  (EditBox, initWithSizeAndBackgroundSprite,
                  sig<bool(const Size&, Scale9Sprite*)>,
                  sig<bool(const Size&, const std::string&, Widget::TextureResType), Widget::TextureResType::LOCAL>);
JSB_UI_METHOD    (EditBox, setPlaceHolder);
JSB_UI_METHOD    (EditBox, setReturnType);
JSB_UI_METHOD    (EditBox, setInputFlag);
JSB_UI_METHOD    (EditBox, getMaxLength);
JSB_UI_METHOD    (EditBox, setMaxLength);
JSB_UI_METHOD    (EditBox, setFont);

// By count: a string background (type 0 when left out) before sprites, the
// sprites missing from the end null.
JSB_UI_OVERLOAD  (EditBox, create,
                  sig<EditBox*(const Size&, const std::string&, Widget::TextureResType), Widget::TextureResType::LOCAL>,
                  sig<EditBox*(const Size&, Scale9Sprite*)>,
                  sig<EditBox*(const Size&, Scale9Sprite*, Scale9Sprite*)>,
                  sig<EditBox*(const Size&, Scale9Sprite*, Scale9Sprite*, Scale9Sprite*)>);

// ccui.TextField
JSB_UI_METHOD    (TextField, setAttachWithIME);
JSB_UI_METHOD    (TextField, getFontSize);
JSB_UI_METHOD    (TextField, getString);
JSB_UI_METHOD    (TextField, setPasswordStyleText);
JSB_UI_METHOD    (TextField, getDeleteBackward);
JSB_UI_METHOD    (TextField, getPlaceHolder);
JSB_UI_METHOD    (TextField, getAttachWithIME);
JSB_UI_METHOD    (TextField, setFontName);
JSB_UI_METHOD    (TextField, getInsertText);
JSB_UI_METHOD    (TextField, setInsertText);
JSB_UI_METHOD    (TextField, setString);
JSB_UI_METHOD    (TextField, getDetachWithIME);
JSB_UI_METHOD    (TextField, setTextVerticalAlignment);
// In the engine this detaches the field from the keyboard. It is the counterpart of attachWithIME
// below, as the table has no detachWithIME.
JSB_UI_METHOD    (TextField, didNotSelectSelf);
JSB_UI_METHOD    (TextField, getFontName);
JSB_UI_METHOD    (TextField, setTextAreaSize);
// Opens the keyboard at once, whereas setAttachWithIME merely sets the flag that the engine's
// update reads and clears to report the event.
JSB_UI_METHOD    (TextField, attachWithIME);
JSB_UI_METHOD    (TextField, getStringLength);
JSB_UI_METHOD    (TextField, getAutoRenderSize);
JSB_UI_METHOD    (TextField, setPasswordEnabled);
JSB_UI_METHOD    (TextField, getPlaceHolderColor);
JSB_UI_METHOD    (TextField, getPasswordStyleText);
JSB_UI_METHOD    (TextField, setMaxLengthEnabled);
JSB_UI_METHOD    (TextField, isPasswordEnabled);
JSB_UI_METHOD    (TextField, setDeleteBackward);
JSB_UI_METHOD    (TextField, setFontSize);
JSB_UI_METHOD    (TextField, setPlaceHolder);
// Told apart by order and not by count, like EditBox's colours: an object goes to the Color4B
// form.
JSB_UI_OVERLOAD  (TextField, setPlaceHolderColor, sig<void(const Color4B&)>, sig<void(const Color3B&)>);
JSB_UI_METHOD    (TextField, setTextHorizontalAlignment);
JSB_UI_METHOD    (TextField, setTextColor);
JSB_UI_METHOD    (TextField, getMaxLength);
JSB_UI_METHOD    (TextField, isMaxLengthEnabled);
JSB_UI_METHOD    (TextField, setDetachWithIME);
JSB_UI_METHOD    (TextField, setTouchAreaEnabled);
// The limit takes effect only while setMaxLengthEnabled(true) holds; until then the number is just
// stored.
JSB_UI_METHOD    (TextField, setMaxLength);
// Used in hit tests only after setTouchAreaEnabled(true); otherwise the widget's own bounds
// decide.
JSB_UI_METHOD    (TextField, setTouchSize);
JSB_UI_METHOD    (TextField, getTouchSize);

JSB_UI_OVERLOAD  (TextField, create,
                  sig<TextField*(const std::string&, const std::string&, int)>, sig<TextField*()>);
JSB_UI_METHOD    (TextField, createInstance);

// ccui.UICCTextField: no "ctor" of its own (cc.TextFieldTTF's answers).
JSB_UI_METHOD    (UICCTextField, onTextFieldAttachWithIME);
JSB_UI_METHOD    (UICCTextField, setPasswordText);
JSB_UI_METHOD    (UICCTextField, setAttachWithIME);
JSB_UI_METHOD    (UICCTextField, getDeleteBackward);
JSB_UI_METHOD    (UICCTextField, getAttachWithIME);
// Goes through the function above because the engine method takes a character pointer and a
// length, which must agree. The same holds for insertText and onTextFieldInsertText below;
// deleteBackward takes no text and needs no adapter.
JSB_UI_ADAPTED   (UICCTextField, onTextFieldDeleteBackward);
JSB_UI_METHOD    (UICCTextField, getInsertText);
JSB_UI_METHOD    (UICCTextField, deleteBackward);
JSB_UI_METHOD    (UICCTextField, setInsertText);
JSB_UI_METHOD    (UICCTextField, getDetachWithIME);
JSB_UI_METHOD    (UICCTextField, getCharCount);
JSB_UI_METHOD    (UICCTextField, closeIME);
JSB_UI_METHOD    (UICCTextField, setPasswordEnabled);
JSB_UI_METHOD    (UICCTextField, setMaxLengthEnabled);
JSB_UI_METHOD    (UICCTextField, isPasswordEnabled);
JSB_UI_ADAPTED   (UICCTextField, insertText);
JSB_UI_METHOD    (UICCTextField, setPasswordStyleText);
JSB_UI_ADAPTED   (UICCTextField, onTextFieldInsertText);
JSB_UI_METHOD    (UICCTextField, onTextFieldDetachWithIME);
JSB_UI_METHOD    (UICCTextField, getMaxLength);
JSB_UI_METHOD    (UICCTextField, isMaxLengthEnabled);
JSB_UI_METHOD    (UICCTextField, openIME);
JSB_UI_METHOD    (UICCTextField, setDetachWithIME);
JSB_UI_METHOD    (UICCTextField, setMaxLength);
JSB_UI_METHOD    (UICCTextField, setDeleteBackward);

// The signature selects the form with placeholder, font name and size from the engine's overloads.
// Unlike TextField's create, it offers no empty call, and the size is a float instead of an int.
JSB_UI_METHOD_SIG(UICCTextField, create, UICCTextField*(const std::string&, const std::string&, float));
