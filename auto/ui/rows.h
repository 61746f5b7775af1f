// The ccui forms of the class rows and native shapes: namespace
// cocos2d::ui, natives js_cocos2dx_ui_<Class>_<member>. Every UI table and
// the UI class table declare through these.
#pragma once

#include "kit/class_rows.h"
#include "kit/names.h"
#include "kit/shapes.h"

// Rows: a parent in the UI table, a parent of another table found by its
// engine type, or no parent.
#define JSB_UI_CLASS(Name, Parent, Kind) \
  JSB_CLASS_T(js_cocos2dx_ui_, #Name, cocos2d::ui::Name, Name, Parent, Kind)
#define JSB_UI_CLASS_UNDER(Name, ParentType, Kind) \
  JSB_CLASS_UNDER(js_cocos2dx_ui_, #Name, cocos2d::ui::Name, Name, ParentType, Kind)
#define JSB_UI_CLASS_ROOT(Name, Kind) \
  JSB_CLASS_ROOT(js_cocos2dx_ui_, #Name, cocos2d::ui::Name, Name, Kind)

// Natives.
#define JSB_UI_METHOD(Class, method) \
  JSB_METHOD_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, #method, method)
#define JSB_UI_METHOD_AS(Class, script, method) \
  JSB_METHOD_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, script, method)
#define JSB_UI_METHOD_SIG(Class, method, Sig) \
  JSB_DEFAULTS_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, #method, method, Sig)
#define JSB_UI_DEFAULTS(Class, method, Sig, ...) \
  JSB_DEFAULTS_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, #method, method, Sig, __VA_ARGS__)
#define JSB_UI_DEFAULTS_AS(Class, script, method, Sig, ...) \
  JSB_DEFAULTS_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, script, method, Sig, __VA_ARGS__)
#define JSB_UI_OVERLOAD(Class, method, ...) \
  JSB_OVERLOAD_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, #method, method, __VA_ARGS__)
#define JSB_UI_OVERLOAD_AS(Class, script, method, ...) \
  JSB_OVERLOAD_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, script, method, __VA_ARGS__)
// Natives whose texts are names (kit/names.h).
#define JSB_UI_NAMES(Class, method) \
  JSB_NAMES_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, #method, method)
#define JSB_UI_NAMES_OVERLOAD(Class, method, ...) \
  JSB_NAMES_OVERLOAD_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, #method, method, __VA_ARGS__)
#define JSB_UI_CTOR(Class, ...) \
  JSB_CTOR_T(js_cocos2dx_ui_, cocos2d::ui::Class, Class, __VA_ARGS__)
