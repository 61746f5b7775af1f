// The extension forms of the class rows and native shapes: namespace
// cocos2d::extension, natives js_cocos2dx_extension_<Class>_<member>. Every
// extension table and the extension class table declare through these.
#pragma once

#include "kit/class_rows.h"
#include "kit/shapes.h"

// Rows: a parent in the extension table, a parent of another table found by
// its engine type, or no parent. Script is the name on cc where it differs
// from the engine class's.
#define JSB_EXT_CLASS(Script, Name, Parent, Kind) \
  JSB_CLASS_T(js_cocos2dx_extension_, #Script, cocos2d::extension::Name, Name, Parent, Kind)
#define JSB_EXT_CLASS_UNDER(Script, Name, ParentType, Kind)                           \
  JSB_CLASS_UNDER(js_cocos2dx_extension_, #Script, cocos2d::extension::Name, Name, \
                  ParentType, Kind)
#define JSB_EXT_CLASS_ROOT(Script, Name, Kind) \
  JSB_CLASS_ROOT(js_cocos2dx_extension_, #Script, cocos2d::extension::Name, Name, Kind)

// Natives.
#define JSB_EXT_METHOD(Class, method) \
  JSB_METHOD_T(js_cocos2dx_extension_, cocos2d::extension::Class, Class, #method, method)
#define JSB_EXT_METHOD_AS(Class, script, method) \
  JSB_METHOD_T(js_cocos2dx_extension_, cocos2d::extension::Class, Class, script, method)
#define JSB_EXT_DEFAULTS(Class, method, Sig, ...)                                            \
  JSB_DEFAULTS_T(js_cocos2dx_extension_, cocos2d::extension::Class, Class, #method, method, \
                 Sig, __VA_ARGS__)
#define JSB_EXT_OVERLOAD(Class, method, ...)                                                 \
  JSB_OVERLOAD_T(js_cocos2dx_extension_, cocos2d::extension::Class, Class, #method, method, \
                 __VA_ARGS__)
#define JSB_EXT_CTOR(Class, ...) \
  JSB_CTOR_T(js_cocos2dx_extension_, cocos2d::extension::Class, Class, __VA_ARGS__)
#define JSB_EXT_CONVERTING_CTOR(Class, ...) \
  JSB_CONVERTING_CTOR_T(js_cocos2dx_extension_, cocos2d::extension::Class, Class, __VA_ARGS__)
