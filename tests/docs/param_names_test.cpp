// Every parameter of a generated native carries the name the engine's header
// gives it: tools/param_names.py reads them from clang's parse of the
// headers, and the linker matches each form to the member it calls.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/forms.h"

namespace {

// The forms of the native of that name in C++, from its one declaration.
const jsb::FormList* formsOfNative(const std::string& name) {
  for (const jsb::FormsEntry* e = jsb::firstFormsEntry(); e; e = e->next()) {
    if (e->name() && name == e->name()) return e->forms();
  }
  return nullptr;
}

// "x, y"; "?" for a parameter without a name; "(none)" for a form whose
// declaration was not found.
std::string namesOf(const jsb::Form& form) {
  if (form.count == 0) return "";
  if (!form.names) return "(none)";
  std::string text;
  for (unsigned i = 0; i < form.count; ++i) {
    if (i) text += ", ";
    text += form.names[i] ? form.names[i] : "?";
  }
  return text;
}

// Every shape names its forms from the declaration of the member it calls,
// each overload from its own, defaults included.
TEST(ParamNames, EachFormHasTheNamesOfTheMemberItCalls) {
  struct Case {
    const char* native;
    std::vector<std::string> forms;  // each form's names, in the native's order
  };
  const Case cases[] = {
      {"js_cocos2dx_Lens3D_setPosition", {"position"}},  // a member of one signature
      {"js_cocos2dx_Texture2D_drawAtPoint", {"?"}},       // the header names none
      // A base's member a public using-declaration makes public.
      {"js_cocos2dx_FadeIn_setReverseAction", {"action"}},
      {"js_cocos2dx_Node_removeChild", {"child, cleanup"}},  // a default the binding gives
      {"js_cocos2dx_SimpleAudioEngine_playEffect", {"filePath, loop, pitch, pan, gain"}},
      // Overloads of one arity apart and of one name: each its own.
      {"js_cocos2dx_Node_addChild",
       {"child, localZOrder", "child", "child, localZOrder, tag", "child, localZOrder, name"}},
      {"js_cocos2dx_Sprite_create", {"filename", "", "filename, rect"}},  // static
      // Two members under one script name.
      {"js_cocos2dx_Node_removeAllChildrenWithCleanup", {"cleanup", ""}},
      {"js_cocos2dx_EventDispatcher_removeEventListenersForTarget", {"target, recursive", "type"}},
      {"js_cocos2dx_ui_Helper_seekWidgetByName", {"root, name"}},  // a names native
      {"js_cocos2dx_ui_EditBox_create",
       {"size, normalImage, texType", "size, normalSprite", "size, normalSprite, pressedSprite",
        "size, normalSprite, pressedSprite, disabledSprite"}},
      {"js_cocos2dx_extension_ControlButton_create",
       {"sprite", "", "label, backgroundSprite", "title, fontName, fontSize"}},
      // Adapted calls: the member they stand for.
      {"js_cocos2dx_ui_UICCTextField_insertText", {"text, len"}},
      {"js_cocos2dx_FileUtils_writeToFile", {"dict, fullPath"}},
      // Converting constructors: a name's text, an argument by value where the
      // engine takes a reference, the leading parameters of one with defaults.
      {"js_cocos2dx_EventCustom_constructor", {"eventName"}},
      {"js_cocos2dx_extension_AssetsManagerEx_constructor", {"manifestUrl, storagePath"}},
      {"js_cocos2dx_extension_EventAssetsManagerEx_constructor", {"eventName, manager, code"}},
  };
  for (const Case& c : cases) {
    const jsb::FormList* list = formsOfNative(c.native);
    ASSERT_NE(list, nullptr) << c.native;
    std::vector<std::string> forms;
    for (unsigned f = 0; f < list->count; ++f) forms.push_back(namesOf(list->forms[f]));
    EXPECT_EQ(forms, c.forms) << c.native;
  }
}

// Each form with parameters, of every native linked in, has names: a
// generated native's from its member's declaration, a hand-written one's
// from its own.
TEST(ParamNames, EveryFormNamesItsParameters) {
  size_t natives = 0, params = 0, unnamed = 0;
  for (const jsb::FormsEntry* e = jsb::firstFormsEntry(); e; e = e->next()) {
    if (!e->forms()) continue;
    ++natives;
    const char* native = e->name() ? e->name() : "a constructor checked by its class's row";
    for (unsigned f = 0; f < e->forms()->count; ++f) {
      const jsb::Form& form = e->forms()->forms[f];
      if (form.count == 0) continue;
      EXPECT_NE(form.names, nullptr) << native << ", form " << f + 1 << " of " << e->forms()->count
                                     << ": its parameters have no names";
      params += form.count;
      for (unsigned i = 0; form.names && i < form.count; ++i) {
        if (form.names[i]) EXPECT_GT(std::strlen(form.names[i]), 0u) << native;
        else ++unnamed;
      }
    }
  }
  EXPECT_GT(natives, 2000u);
  std::printf("%zu natives, %zu parameters, %zu unnamed in the engine's headers\n", natives, params,
              unnamed);
}

}  // namespace
