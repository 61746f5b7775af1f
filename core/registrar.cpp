// The registrar of the hand-written core bindings. Its table lists every
// definition in the order scripts see them made; a definition replaces any
// function of the same name that a class registration put there.
#include "core/registrar.h"

#include <js/PropertyAndElement.h>
#include <js/PropertyDescriptor.h>

#include <typeinfo>
#include <vector>

#include "Log.h"
#include "cocos2d.h"
#include "core/lifecycle.h"
#include "host/class_registry.h"
#include "kit/namespace.h"

namespace {

// Read-only and permanent: constructors, namespaces, the global object.
constexpr unsigned kFixed = JSPROP_READONLY | JSPROP_PERMANENT;
// Enumerable and permanent: prototypes.
constexpr unsigned kProto = JSPROP_ENUMERATE | JSPROP_PERMANENT;
// Permanent only: the four search-path functions of cc.FileUtils.
constexpr unsigned kPermanent = JSPROP_PERMANENT;

enum class On {
  Constructor,  // cc's property `name`
  Prototype,    // the class registration's prototype
  Cc,
  CcMath,       // made here when absent
  Console,      // made here when absent
  Global,
};

struct Fn {
  const char* name;
  JSNative native;
  unsigned nargs;  // the function's declared length
};

struct Row {
  On on;
  const char* name;  // constructors: cc's property; otherwise the target's name for log lines
  const std::type_info* type;  // prototypes: the engine class whose prototype it is
  unsigned attrs;
  std::vector<Fn> fns;
  // A class registered by hand on the target, after the row's functions.
  void (*registerClass)(JSContext* cx, JS::HandleObject target) = nullptr;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {On::Constructor, "PlistParser", nullptr, kFixed,
       {{"getInstance", js_PlistParser_getInstance, 0}}},
      // Read-only on a prototype: the one exception to the prototypes' rule.
      {On::Prototype, "cc.PlistParser.prototype", &typeid(cocos2d::SAXParser), kFixed,
       {{"parse", js_PlistParser_parse, 1}}},
      {On::Constructor, "Label", nullptr, kFixed,
       {{"createWithTTF", js_cocos2dx_Label_createWithTTF, 4}}},
      {On::Prototype, "cc.Label.prototype", &typeid(cocos2d::Label), kProto,
       {{"setTTFConfig", js_cocos2dx_Label_setTTFConfig, 1}}},
      {On::Prototype, "cc.NodeGrid.prototype", &typeid(cocos2d::NodeGrid), kProto,
       {{"setGrid", js_cocos2dx_NodeGrid_setGrid, 1}}},
      {On::Prototype, "cc.Node.prototype", &typeid(cocos2d::Node), kProto,
       {{"retain", js_cocos2dx_retain, 0},
        {"release", js_cocos2dx_release, 0},
        {"onEnter", js_cocos2dx_CCNode_onEnter, 0},
        {"onExit", js_cocos2dx_CCNode_onExit, 0},
        {"onEnterTransitionDidFinish", js_cocos2dx_CCNode_onEnterTransitionDidFinish, 0},
        {"onExitTransitionDidStart", js_cocos2dx_CCNode_onExitTransitionDidStart, 0},
        {"schedule", js_CCNode_schedule, 1},
        {"scheduleOnce", js_CCNode_scheduleOnce, 1},
        {"scheduleUpdateWithPriority", js_cocos2dx_CCNode_scheduleUpdateWithPriority, 1},
        {"unscheduleUpdate", js_cocos2dx_CCNode_unscheduleUpdate, 0},
        {"scheduleUpdate", js_cocos2dx_CCNode_scheduleUpdate, 0},
        {"unschedule", js_CCNode_unschedule, 1},
        {"unscheduleAllCallbacks", js_cocos2dx_CCNode_unscheduleAllCallbacks, 0},
        {"setPosition", js_cocos2dx_CCNode_setPosition, 1},
        {"setContentSize", js_cocos2dx_CCNode_setContentSize, 1},
        {"setAnchorPoint", js_cocos2dx_CCNode_setAnchorPoint, 1},
        {"setColor", js_cocos2dx_CCNode_setColor, 1},
        {"pause", js_cocos2dx_CCNode_pause, 0},
        {"resume", js_cocos2dx_CCNode_resume, 0},
        {"convertToWorldSpace", js_cocos2dx_CCNode_convertToWorldSpace, 0},
        {"convertToWorldSpaceAR", js_cocos2dx_CCNode_convertToWorldSpaceAR, 0},
        {"setAdditionalTransform", js_cocos2dx_Node_setAdditionalTransform, 1}}},
      {On::Prototype, "cc.EventListener.prototype", &typeid(cocos2d::EventListener), kProto,
       {{"retain", js_cocos2dx_retain, 0}, {"release", js_cocos2dx_release, 0}}},
      {On::Prototype, "cc.Touch.prototype", &typeid(cocos2d::Touch), kProto,
       {{"retain", js_cocos2dx_retain, 0}, {"release", js_cocos2dx_release, 0}}},
      {On::Prototype, "cc.EventTouch.prototype", &typeid(cocos2d::EventTouch), kProto,
       {{"getTouches", js_cocos2dx_EventTouch_getTouches, 0},
        {"setTouches", js_cocos2dx_EventTouch_setTouches, 0}}},
      {On::Prototype, "cc.GLProgram.prototype", &typeid(cocos2d::GLProgram), kProto,
       {{"retain", js_cocos2dx_retain, 0},
        {"release", js_cocos2dx_release, 0},
        {"setUniformLocationF32", js_cocos2dx_CCGLProgram_setUniformLocationWith4f, 1},
        {"getProgram", js_cocos2dx_CCGLProgram_getProgram, 1}}},
      {On::Prototype, "cc.GLProgramState.prototype", &typeid(cocos2d::GLProgramState), kProto,
       {{"setVertexAttribPointer", js_cocos2dx_GLProgramState_setVertexAttribPointer, 6},
        {"setUniformVec4", js_cocos2dx_GLProgramState_setUniformVec4, 2}}},
      {On::Prototype, "cc.Component.prototype", &typeid(cocos2d::Component), kProto,
       {{"onEnter", js_cocos2dx_Component_onEnter, 0},
        {"onExit", js_cocos2dx_Component_onExit, 0}}},
      {On::Prototype, "cc.Scheduler.prototype", &typeid(cocos2d::Scheduler), kProto,
       {{"retain", js_cocos2dx_retain, 0},
        {"release", js_cocos2dx_release, 0},
        {"resumeTarget", js_cocos2dx_CCScheduler_resumeTarget, 1},
        {"pauseTarget", js_cocos2dx_CCScheduler_pauseTarget, 1},
        {"scheduleUpdateForTarget", js_CCScheduler_scheduleUpdateForTarget, 1},
        {"unscheduleUpdate", js_cocos2dx_CCScheduler_unscheduleUpdateForTarget, 1},
        {"schedule", js_CCScheduler_schedule, 2},
        {"scheduleCallbackForTarget", js_CCScheduler_scheduleCallbackForTarget, 2},
        {"unschedule", js_CCScheduler_unscheduleCallbackForTarget, 2},
        {"unscheduleCallbackForTarget", js_CCScheduler_unscheduleCallbackForTarget, 2},
        {"unscheduleAllForTarget", js_cocos2dx_CCScheduler_unscheduleAllForTarget, 1},
        {"unscheduleAllCallbacks", js_cocos2dx_CCScheduler_unscheduleAll, 1},
        {"unscheduleAllCallbacksWithMinPriority",
         js_cocos2dx_CCScheduler_unscheduleAllCallbacksWithMinPriority, 1},
        {"isTargetPaused", js_cocos2dx_CCScheduler_isTargetPaused, 1}}},
      {On::Prototype, "cc.ActionManager.prototype", &typeid(cocos2d::ActionManager), kProto,
       {{"retain", js_cocos2dx_retain, 0}, {"release", js_cocos2dx_release, 0}}},
      // Replaced by the second definition below, which scripts reach.
      {On::Prototype, "cc.TMXLayer.prototype", &typeid(cocos2d::TMXLayer), kProto,
       {{"getTileFlagsAt", js_cocos2dx_CCTMXLayer_getTileFlagsAt, 1}}},
      // Replaces the generated drawPoly: this one reads an array of points.
      {On::Prototype, "cc.DrawNode.prototype", &typeid(cocos2d::DrawNode), kProto,
       {{"drawPoly", js_cocos2dx_CCDrawNode_drawPolygon, 4}}},
      {On::Prototype, "cc.Texture2D.prototype", &typeid(cocos2d::Texture2D), kProto,
       {{"setTexParameters", js_cocos2dx_CCTexture2D_setTexParameters, 4}}},
      {On::Prototype, "cc.Menu.prototype", &typeid(cocos2d::Menu), kProto,
       {{"alignItemsInRows", js_cocos2dx_CCMenu_alignItemsInRows, 1},
        {"alignItemsInColumns", js_cocos2dx_CCMenu_alignItemsInColumns, 1}}},
      {On::Prototype, "cc.Layer.prototype", &typeid(cocos2d::Layer), kProto,
       {{"init", js_cocos2dx_CCLayer_init, 0}}},
      {On::Prototype, "cc.FileUtils.prototype", &typeid(cocos2d::FileUtils), kPermanent,
       {{"setSearchResolutionsOrder", js_cocos2dx_CCFileUtils_setSearchResolutionsOrder, 1},
        {"setSearchPaths", js_cocos2dx_CCFileUtils_setSearchPaths, 1},
        {"getSearchPaths", js_cocos2dx_CCFileUtils_getSearchPaths, 0},
        {"getSearchResolutionsOrder", js_cocos2dx_CCFileUtils_getSearchResolutionsOrder, 0}}},
      {On::Prototype, "cc.FileUtils.prototype", &typeid(cocos2d::FileUtils), kProto,
       {{"createDictionaryWithContentsOfFile",
         js_cocos2dx_FileUtils_createDictionaryWithContentsOfFile, 1},
        {"getDataFromFile", js_cocos2dx_CCFileUtils_getDataFromFile, 1}}},
      {On::Constructor, "EventListenerTouchOneByOne", nullptr, kFixed,
       {{"create", js_cocos2dx_EventListenerTouchOneByOne_create, 0}}},
      {On::Constructor, "EventListenerTouchAllAtOnce", nullptr, kFixed,
       {{"create", js_cocos2dx_EventListenerTouchAllAtOnce_create, 0}}},
      {On::Constructor, "EventListenerMouse", nullptr, kFixed,
       {{"create", js_cocos2dx_EventListenerMouse_create, 0}}},
      {On::Constructor, "EventListenerKeyboard", nullptr, kFixed,
       {{"create", js_cocos2dx_EventListenerKeyboard_create, 0}}},
      {On::Constructor, "EventListenerFocus", nullptr, kFixed,
       {{"create", js_cocos2dx_EventListenerFocus_create, 0}}},
      {On::Constructor, "BezierBy", nullptr, kFixed,
       {{"create", js_BezierActions_create<cocos2d::BezierBy>, 2}}},
      {On::Prototype, "cc.BezierBy.prototype", &typeid(cocos2d::BezierBy), kProto,
       {{"initWithDuration", js_BezierActions_initWithDuration<cocos2d::BezierBy>, 2}}},
      {On::Constructor, "BezierTo", nullptr, kFixed,
       {{"create", js_BezierActions_create<cocos2d::BezierTo>, 2}}},
      {On::Prototype, "cc.BezierTo.prototype", &typeid(cocos2d::BezierTo), kProto,
       {{"initWithDuration", js_BezierActions_initWithDuration<cocos2d::BezierTo>, 2}}},
      {On::Constructor, "CardinalSplineBy", nullptr, kFixed,
       {{"create", js_CardinalSplineActions_create<cocos2d::CardinalSplineBy>, 2}}},
      {On::Constructor, "CardinalSplineTo", nullptr, kFixed,
       {{"create", js_CardinalSplineActions_create<cocos2d::CardinalSplineTo>, 2}}},
      {On::Prototype, "cc.CardinalSplineTo.prototype", &typeid(cocos2d::CardinalSplineTo), kProto,
       {{"initWithDuration", js_cocos2dx_CardinalSplineTo_initWithDuration, 3}}},
      {On::Constructor, "CatmullRomBy", nullptr, kFixed,
       {{"create", js_CatmullRomActions_create<cocos2d::CatmullRomBy>, 2}}},
      {On::Prototype, "cc.CatmullRomBy.prototype", &typeid(cocos2d::CatmullRomBy), kProto,
       {{"initWithDuration", js_CatmullRomActions_initWithDuration<cocos2d::CatmullRomBy>, 2}}},
      {On::Constructor, "CatmullRomTo", nullptr, kFixed,
       {{"create", js_CatmullRomActions_create<cocos2d::CatmullRomTo>, 2}}},
      {On::Prototype, "cc.CatmullRomTo.prototype", &typeid(cocos2d::CatmullRomTo), kProto,
       {{"initWithDuration", js_CatmullRomActions_initWithDuration<cocos2d::CatmullRomTo>, 2}}},
      {On::Prototype, "cc.Sprite.prototype", &typeid(cocos2d::Sprite), kProto,
       {{"textureLoaded", js_cocos2dx_CCSprite_textureLoaded, 0}}},
      {On::Prototype, "cc.SpriteBatchNode.prototype", &typeid(cocos2d::SpriteBatchNode), kProto,
       {{"getDescendants", js_cocos2dx_SpriteBatchNode_getDescendants, 0}}},
      {On::Prototype, "cc.Action.prototype", &typeid(cocos2d::Action), kProto,
       {{"retain", js_cocos2dx_retain, 0}, {"release", js_cocos2dx_release, 0}}},
      {On::Prototype, "cc.Animation.prototype", &typeid(cocos2d::Animation), kProto,
       {{"retain", js_cocos2dx_retain, 0}, {"release", js_cocos2dx_release, 0}}},
      {On::Prototype, "cc.SpriteFrame.prototype", &typeid(cocos2d::SpriteFrame), kProto,
       {{"retain", js_cocos2dx_retain, 0}, {"release", js_cocos2dx_release, 0}}},
      {On::Prototype, "cc.MenuItem.prototype", &typeid(cocos2d::MenuItem), kProto,
       {{"setCallback", js_cocos2dx_MenuItem_setCallback, 2}}},
      {On::Prototype, "cc.TMXLayer.prototype", &typeid(cocos2d::TMXLayer), kProto,
       {{"getTileFlagsAt", js_cocos2dx_CCTMXLayer_getTileFlags, 2},
        {"getTiles", js_cocos2dx_CCTMXLayer_getTiles, 0}}},
      {On::Prototype, "cc.ActionInterval.prototype", &typeid(cocos2d::ActionInterval), kProto,
       {{"repeat", js_cocos2dx_ActionInterval_repeat, 1},
        {"repeatForever", js_cocos2dx_ActionInterval_repeatForever, 0},
        {"_speed", js_cocos2dx_ActionInterval_speed, 1},
        {"easing", js_cocos2dx_ActionInterval_easing, 0}}},
      {On::Prototype, "cc.RenderTexture.prototype", &typeid(cocos2d::RenderTexture), kProto,
       {{"saveToFile", js_cocos2dx_RenderTexture_saveToFile, 4}}},
      {On::Constructor, "Menu", nullptr, kFixed, {{"_create", js_cocos2dx_CCMenu_create, 0}}},
      {On::Constructor, "MenuItem", nullptr, kFixed, {{"create", js_cocos2dx_CCMenuItem_create, 1}}},
      {On::Constructor, "MenuItemSprite", nullptr, kFixed,
       {{"create", js_cocos2dx_CCMenuItemSprite_create, 1}}},
      {On::Constructor, "MenuItemLabel", nullptr, kFixed,
       {{"create", js_cocos2dx_CCMenuItemLabel_create, 1}}},
      {On::Constructor, "MenuItemAtlasFont", nullptr, kFixed,
       {{"create", js_cocos2dx_CCMenuItemAtlasFont_create, 1}}},
      {On::Constructor, "MenuItemFont", nullptr, kFixed,
       {{"create", js_cocos2dx_CCMenuItemFont_create, 1}}},
      {On::Constructor, "MenuItemToggle", nullptr, kFixed,
       {{"_create", js_cocos2dx_CCMenuItemToggle_create, 1}}},
      {On::Constructor, "Sequence", nullptr, kFixed, {{"create", js_cocos2dx_CCSequence_create, 0}}},
      {On::Constructor, "Spawn", nullptr, kFixed, {{"create", js_cocos2dx_CCSpawn_create, 0}}},
      {On::Prototype, "cc.Scene.prototype", &typeid(cocos2d::Scene), kProto,
       {{"init", js_cocos2dx_CCScene_init, 0}}},
      {On::Constructor, "LayerMultiplex", nullptr, kFixed,
       {{"create", js_cocos2dx_CCLayerMultiplex_create, 0}}},
      {On::Constructor, "CallFunc", nullptr, kFixed, {{"create", js_cocos2dx_CCCallFunc_create, 1}}},
      {On::Prototype, "cc.CallFunc.prototype", &typeid(cocos2d::CallFuncN), kProto,
       {{"initWithFunction", js_cocos2dx_CallFunc_initWithFunction, 1}}},
      {On::Constructor, "GLProgram", nullptr, kFixed,
       {{"create", js_cocos2dx_CCGLProgram_create, 1},
        {"createWithString", js_cocos2dx_CCGLProgram_createWithString, 1}}},
      {On::Global, "the global object", nullptr, kFixed, {{"garbageCollect", js_forceGC, 1}}},
      {On::Prototype, "cc.Camera.prototype", &typeid(cocos2d::Camera), kProto,
       {{"unproject", js_cocos2dx_Camera_unproject, 1},
        {"isVisibleInFrustum", js_cocos2dx_Camera_isVisibleInFrustum, 1}}},
      {On::Prototype, "cc.ClippingNode.prototype", &typeid(cocos2d::ClippingNode), kProto,
       {{"init", js_cocos2dx_ClippingNode_init, 0}}},
      {On::Cc, "cc", nullptr, kFixed,
       {{"glEnableVertexAttribs", js_cocos2dx_ccGLEnableVertexAttribs, 1},
        {"pAdd", js_cocos2dx_ccpAdd, 1},
        {"pDistanceSQ", js_cocos2dx_ccpDistanceSQ, 1},
        {"pDistance", js_cocos2dx_ccpDistance, 1},
        {"pSub", js_cocos2dx_ccpSub, 0},
        {"pNeg", js_cocos2dx_ccpNeg, 0},
        {"pMult", js_cocos2dx_ccpMult, 0},
        {"pMidpoint", js_cocos2dx_ccpMidpoint, 0},
        {"pDot", js_cocos2dx_ccpDot, 0},
        {"pCross", js_cocos2dx_ccpCross, 0},
        {"pPerp", js_cocos2dx_ccpPerp, 0},
        {"pRPerp", js_cocos2dx_ccpRPerp, 0},
        {"pProject", js_cocos2dx_ccpProject, 0},
        {"pRotate", js_cocos2dx_ccpRotate, 0},
        {"pNormalize", js_cocos2dx_ccpNormalize, 0},
        {"pClamp", js_cocos2dx_ccpClamp, 2},
        {"pLengthSQ", js_cocos2dx_ccpLengthSQ, 1},
        {"pLength", js_cocos2dx_ccpLength, 1},
        {"registerTargetedDelegate", js_cocos2dx_JSTouchDelegate_registerTargetedDelegate, 1},
        {"registerStandardDelegate", js_cocos2dx_JSTouchDelegate_registerStandardDelegate, 1},
        {"unregisterTouchDelegate", js_cocos2dx_JSTouchDelegate_unregisterTouchDelegate, 1}}},
      {On::CcMath, "cc.math", nullptr, kFixed,
       {{"obbGetCorners", js_cocos2dx_ccobbGetCorners, 1},
        {"obbIntersectsObb", js_cocos2dx_ccobbIntersects, 1},
        {"rayIntersectsObb", js_cocos2dx_ccrayIntersectsObb, 1},
        {"mat4CreateTranslation", js_cocos2dx_ccmat4CreateTranslation, 1},
        {"mat4CreateRotation", js_cocos2dx_ccmat4CreateRotation, 1},
        {"mat4Multiply", js_cocos2dx_ccmat4Multiply, 2},
        {"mat4MultiplyVec3", js_cocos2dx_ccmat4MultiplyVec3, 2},
        {"quatMultiply", js_cocos2dx_ccquatMultiply, 2}}},
      {On::Cc, "cc", nullptr, kFixed, {}, js_cocos2dx_EventKeyboard_register},
      {On::Console, "console", nullptr, kFixed, {{"log", js_console_log, 1}}},
  };
  return table;
}

// Where the row's functions go; null (logged) when that is not an object, so
// nothing is defined on a value that a script or an earlier registrar put
// under the name.
JSObject* targetOf(JSContext* cx, const Row& row, JS::HandleObject global, JS::HandleObject cc) {
  JS::RootedObject target(cx);
  switch (row.on) {
    case On::Global:
      target = global;
      break;
    case On::Cc:
      target = cc;
      break;
    case On::CcMath:
      if (cc) getOrCreateObjectProperty(cx, cc, "math", &target);
      break;
    case On::Console:
      getOrCreateObjectProperty(cx, global, "console", &target);
      break;
    case On::Prototype:
      if (JSClassRecord* record = jsb_class_registry_find(jsb_type_name(*row.type))) {
        target = record->proto;
      }
      break;
    case On::Constructor: {
      JS::RootedValue ctor(cx);
      if (cc && JS_GetProperty(cx, cc, row.name, &ctor) && ctor.isObject()) {
        target = &ctor.toObject();
      }
      JS_ClearPendingException(cx);
      break;
    }
  }
  if (!target) {
    cocos2d::log("jsb: %s%s is not an object; its functions are not defined",
                 row.on == On::Constructor ? "cc." : "", row.name);
  }
  return target;
}

// A class registration may already have put a permanent function under the
// name. Its attributes cannot change, but a writable one can take the new
// function: it is replaced keeping them.
void defineFunction(JSContext* cx, JS::HandleObject target, const Fn& fn, unsigned attrs) {
  if (JS_DefineFunction(cx, target, fn.name, fn.native, fn.nargs, attrs)) return;
  JS_ClearPendingException(cx);
  JS::Rooted<mozilla::Maybe<JS::PropertyDescriptor>> existing(cx);
  if (JS_GetOwnPropertyDescriptor(cx, target, fn.name, &existing) && existing.isSome() &&
      existing->hasWritable() && existing->writable()) {
    unsigned kept = JSPROP_PERMANENT | (existing->enumerable() ? JSPROP_ENUMERATE : 0);
    JS_DefineFunction(cx, target, fn.name, fn.native, fn.nargs, kept);
  }
  JS_ClearPendingException(cx);
}

}  // namespace

void registerSpecificsBindings(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject cc(cx);
  getOrCreateObjectProperty(cx, global, "cc", &cc);
  if (!cc) cocos2d::log("jsb: %s is not an object; its functions are not defined", "cc");

  for (const Row& row : rows()) {
    JS::RootedObject target(cx, targetOf(cx, row, global, cc));
    if (!target) continue;
    for (const Fn& fn : row.fns) defineFunction(cx, target, fn, row.attrs);
    if (row.registerClass) row.registerClass(cx, target);
  }
}
