// Every parameter of a generated native carries the name the engine's header
// gives it: tools/param_names.py reads them from clang's parse of the
// headers, and the compiler matches each form to the member it calls.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kit/shapes.h"

namespace {

const jsb::GeneratedNative* generatedNative(const std::string& name) {
  for (const jsb::GeneratedNative* n = jsb::firstGeneratedNative(); n; n = n->next) {
    if (name == n->name) return n;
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
    const jsb::GeneratedNative* n = generatedNative(c.native);
    ASSERT_NE(n, nullptr) << c.native;
    std::vector<std::string> forms;
    for (unsigned f = 0; f < n->forms->count; ++f) forms.push_back(namesOf(n->forms->forms[f]));
    EXPECT_EQ(forms, c.forms) << c.native;
  }
}

// Each form of a generated native with parameters has its declaration's
// names: a form without them is one whose engine member the names were not
// matched to.
TEST(ParamNames, EveryGeneratedFormNamesItsParameters) {
  size_t natives = 0, params = 0, unnamed = 0;
  for (const jsb::GeneratedNative* n = jsb::firstGeneratedNative(); n; n = n->next) {
    ++natives;
    for (unsigned f = 0; f < n->forms->count; ++f) {
      const jsb::Form& form = n->forms->forms[f];
      if (form.count == 0) continue;
      EXPECT_NE(form.names, nullptr) << n->name << ", form " << f + 1 << " of " << n->forms->count
                                     << ": no declaration of the engine's names its parameters";
      params += form.count;
      for (unsigned i = 0; form.names && i < form.count; ++i) {
        if (form.names[i]) EXPECT_GT(std::strlen(form.names[i]), 0u) << n->name;
        else ++unnamed;
      }
    }
  }
  EXPECT_GT(natives, 2000u);
  std::printf("%zu generated natives, %zu parameters, %zu unnamed in the engine's headers\n", natives,
              params, unnamed);
}

}  // namespace
