// The registrar of the hand-written core bindings. Its table lists every
// definition in the order scripts see them made; a definition replaces any
// function of the same name that a class registration put there.
#include "core/registrar.h"

#include <typeinfo>
#include <vector>

#include "Log.h"
#include "cocos2d.h"
#include "core/lifecycle.h"
#include "core/read_shapes.h"
#include "host/class_registry.h"
#include "kit/callbacks.h"
#include "kit/registrar_rows.h"
#include "kit/traits.h"

namespace {

using jsb::fn;
using jsb::On;
using jsb::Row;
namespace form = jsb::form;
using form::Optional;
using form::Rest;
using namespace cocos2d;

// A timer's function, called with the seconds since its last call.
using TimerTick = form::Callback<void(float)>;
// cc.CallFunc's function: the action's target, and the extra value where one was given.
using CallFuncCallback = form::Callback<void(Node*, Optional<form::Any>)>;
using ControlPoints = form::ListOf<Vec2>;
// A Bezier curve's first and second control points and its end; more are not read.
using BezierPoints = form::ListOf<Vec2, 3>;

// The flags of the rows for constructors, for cc, cc.math and console, and for the global object.
// A row has one flags value for all its functions, so functions that need different flags must
// stand in separate rows even when their target is the same. cc.FileUtils.prototype shows this:
// one row holds the four search-path functions with kPermanent, and the next holds
// createDictionaryWithContentsOfFile and getDataFromFile with kProto.
constexpr unsigned kFixed = jsb::kRowFixed;
// The usual flags of prototype rows, which must leave the functions writable. In JavaScript a
// read-only property on a prototype also blocks plain assignment of that name on every object that
// inherits from it: the assignment is ignored, or throws in strict mode. A script object that sets
// its own onEnter over the one from cc.Node.prototype depends on this. The two definitions of
// getTileFlagsAt need it as well, since a property both permanent and read-only refuses a second,
// different function.
constexpr unsigned kProto = jsb::kRowProto;
// Permanent only: the four search-path functions of cc.FileUtils.
constexpr unsigned kPermanent = JSPROP_PERMANENT;

// Each row gives the kind of target, its name, the engine class for a prototype (null otherwise),
// the flags and the functions. Constructor rows use the bare class name, as in "Label", while
// prototype rows spell out the path, as in "cc.Label.prototype". The script name and the engine
// class can differ: cc.CallFunc.prototype goes with CallFuncN. An fn entry names the native, then
// the forms of its call, then the script name and a number. That number is set apart from the
// forms and need not match them: getProgram has 1 though its form takes nothing.
const std::vector<Row>& rows() {
  // Built on the first call and then kept, so later runtime starts reuse it. That works because
  // the rows hold nothing of a runtime: no context and no script object, just names, flags, native
  // functions and type_info addresses, which stay valid until the program ends. Order counts where
  // a name comes twice on one target. For getTileFlagsAt the later row, with
  // js_cocos2dx_CCTMXLayer_getTileFlags, must stay below the earlier one, or scripts would get the
  // other native. A native may also serve several entries: retain and release appear on nine
  // prototypes, and one Scheduler native is both unschedule and unscheduleCallbackForTarget.
  static const std::vector<Row> table = {
      {On::Constructor, "PlistParser", nullptr, kFixed,
       {fn<js_PlistParser_getInstance, SAXParser*()>("getInstance", 0)}},
      // Read-only on a prototype: the one exception to the prototypes' rule.
      {On::Prototype, "cc.PlistParser.prototype", &typeid(cocos2d::SAXParser), kFixed,
       {fn<js_PlistParser_parse, form::Any(const std::string&)>("parse", 1)}},
      {On::Constructor, "Label", nullptr, kFixed,
       {fn<js_cocos2dx_Label_createWithTTF,
           Label*(jsb::TTFConfigFields, const std::string&, Optional<int>, Optional<int>)>(
            "createWithTTF", 4)}},
      {On::Prototype, "cc.Label.prototype", &typeid(cocos2d::Label), kProto,
       {fn<js_cocos2dx_Label_setTTFConfig, void(jsb::TTFConfigFields)>("setTTFConfig", 1)}},
      {On::Prototype, "cc.NodeGrid.prototype", &typeid(cocos2d::NodeGrid), kProto,
       {fn<js_cocos2dx_NodeGrid_setGrid, void(GridBase*)>("setGrid", 1)}},
      {On::Prototype, "cc.Node.prototype", &typeid(cocos2d::Node), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0),
        fn<js_cocos2dx_CCNode_onEnter, void()>("onEnter", 0),
        fn<js_cocos2dx_CCNode_onExit, void()>("onExit", 0),
        fn<js_cocos2dx_CCNode_onEnterTransitionDidFinish, void()>("onEnterTransitionDidFinish", 0),
        fn<js_cocos2dx_CCNode_onExitTransitionDidStart, void()>("onExitTransitionDidStart", 0),
        fn<js_CCNode_schedule,
           void(TimerTick, Optional<float>, Optional<unsigned>, Optional<float>)>("schedule", 1),
        fn<js_CCNode_scheduleOnce, void(TimerTick, Optional<float>)>("scheduleOnce", 1),
        fn<js_cocos2dx_CCNode_scheduleUpdateWithPriority,
           void(int)>("scheduleUpdateWithPriority", 1),
        fn<js_cocos2dx_CCNode_unscheduleUpdate, void()>("unscheduleUpdate", 0),
        fn<js_cocos2dx_CCNode_scheduleUpdate, void()>("scheduleUpdate", 0),
        fn<js_CCNode_unschedule, void(form::Function)>("unschedule", 1),
        fn<js_cocos2dx_CCNode_unscheduleAllCallbacks, void()>("unscheduleAllCallbacks", 0),
        fn<js_cocos2dx_CCNode_setPosition, void(Vec2), void(float, float)>("setPosition", 1),
        fn<js_cocos2dx_CCNode_setContentSize, void(Size), void(float, float)>("setContentSize", 1),
        fn<js_cocos2dx_CCNode_setAnchorPoint, void(Vec2), void(float, float)>("setAnchorPoint", 1),
        fn<js_cocos2dx_CCNode_setColor, void(Color3B)>("setColor", 1),
        fn<js_cocos2dx_CCNode_pause, void()>("pause", 0),
        fn<js_cocos2dx_CCNode_resume, void()>("resume", 0),
        fn<js_cocos2dx_CCNode_convertToWorldSpace, Vec2(Optional<Vec2>)>("convertToWorldSpace", 0),
        fn<js_cocos2dx_CCNode_convertToWorldSpaceAR,
           Vec2(Optional<Vec2>)>("convertToWorldSpaceAR", 0),
        fn<js_cocos2dx_Node_setAdditionalTransform, void(Mat4), void(AffineTransform)>(
            "setAdditionalTransform", 1)}},
      {On::Prototype, "cc.EventListener.prototype", &typeid(cocos2d::EventListener), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0)}},
      {On::Prototype, "cc.Touch.prototype", &typeid(cocos2d::Touch), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0)}},
      {On::Prototype, "cc.EventTouch.prototype", &typeid(cocos2d::EventTouch), kProto,
       {fn<js_cocos2dx_EventTouch_getTouches, Vector<Touch*>()>("getTouches", 0),
        fn<js_cocos2dx_EventTouch_setTouches, void(Vector<Touch*>)>("setTouches", 0)}},
      {On::Prototype, "cc.GLProgram.prototype", &typeid(cocos2d::GLProgram), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0),
        fn<js_cocos2dx_CCGLProgram_setUniformLocationWith4f,
           void(int, float, Optional<float>, Optional<float>, Optional<float>)>(
            "setUniformLocationF32", 1),
        fn<js_cocos2dx_CCGLProgram_getProgram, unsigned()>("getProgram", 1)}},
      {On::Prototype, "cc.GLProgramState.prototype", &typeid(cocos2d::GLProgramState), kProto,
       {fn<js_cocos2dx_GLProgramState_setVertexAttribPointer,
           void(const std::string&, int, unsigned, uint16_t, int, form::Number)>(
            "setVertexAttribPointer", 6),
        fn<js_cocos2dx_GLProgramState_setUniformVec4,
           void(const std::string&, Vec4)>("setUniformVec4", 2)}},
      {On::Prototype, "cc.Component.prototype", &typeid(cocos2d::Component), kProto,
       {fn<js_cocos2dx_Component_onEnter, void()>("onEnter", 0),
        fn<js_cocos2dx_Component_onExit, void()>("onExit", 0)}},
      {On::Prototype, "cc.Scheduler.prototype", &typeid(cocos2d::Scheduler), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0),
        fn<js_cocos2dx_CCScheduler_resumeTarget, void(form::Object)>("resumeTarget", 1),
        fn<js_cocos2dx_CCScheduler_pauseTarget, void(form::Object)>("pauseTarget", 1),
        fn<js_CCScheduler_scheduleUpdateForTarget,
           void(form::Object, Optional<int>, Optional<bool>)>("scheduleUpdateForTarget", 1),
        fn<js_cocos2dx_CCScheduler_unscheduleUpdateForTarget, void(form::Object)>(
            "unscheduleUpdate", 1),
        fn<js_CCScheduler_schedule,
           void(TimerTick, form::Object, Optional<float>, Optional<unsigned>, Optional<float>,
                Optional<bool>, Optional<jsb::KeptText>)>("schedule", 2),
        fn<js_CCScheduler_scheduleCallbackForTarget,
           void(form::Object, TimerTick, Optional<float>, Optional<unsigned>, Optional<float>,
                Optional<bool>)>("scheduleCallbackForTarget", 2),
        fn<js_CCScheduler_unscheduleCallbackForTarget,
           void(jsb::KeptText, form::Object), void(form::Object, form::Function)>("unschedule", 2),
        fn<js_CCScheduler_unscheduleCallbackForTarget,
           void(jsb::KeptText, form::Object), void(form::Object, form::Function)>(
            "unscheduleCallbackForTarget", 2),
        fn<js_cocos2dx_CCScheduler_unscheduleAllForTarget,
           void(form::Object)>("unscheduleAllForTarget", 1),
        fn<js_cocos2dx_CCScheduler_unscheduleAll, void()>("unscheduleAllCallbacks", 1),
        fn<js_cocos2dx_CCScheduler_unscheduleAllCallbacksWithMinPriority, void(int)>(
            "unscheduleAllCallbacksWithMinPriority", 1),
        fn<js_cocos2dx_CCScheduler_isTargetPaused, bool(form::Object)>("isTargetPaused", 1)}},
      {On::Prototype, "cc.ActionManager.prototype", &typeid(cocos2d::ActionManager), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0)}},
      // Replaced by the second definition below, which scripts reach.
      {On::Prototype, "cc.TMXLayer.prototype", &typeid(cocos2d::TMXLayer), kProto,
       {fn<js_cocos2dx_CCTMXLayer_getTileFlagsAt, unsigned(Vec2)>("getTileFlagsAt", 1)}},
      // Replaces the generated drawPoly: this one reads an array of points.
      {On::Prototype, "cc.DrawNode.prototype", &typeid(cocos2d::DrawNode), kProto,
       {fn<js_cocos2dx_CCDrawNode_drawPolygon,
           void(ControlPoints, Color4F, float, Color4F)>("drawPoly", 4)}},
      {On::Prototype, "cc.Texture2D.prototype", &typeid(cocos2d::Texture2D), kProto,
       {fn<js_cocos2dx_CCTexture2D_setTexParameters,
           void(unsigned, unsigned, unsigned, unsigned)>("setTexParameters", 4)}},
      {On::Prototype, "cc.Menu.prototype", &typeid(cocos2d::Menu), kProto,
       {fn<js_cocos2dx_CCMenu_alignItemsInRows, void(Rest<int>)>("alignItemsInRows", 1),
        fn<js_cocos2dx_CCMenu_alignItemsInColumns, void(Rest<int>)>("alignItemsInColumns", 1)}},
      {On::Prototype, "cc.Layer.prototype", &typeid(cocos2d::Layer), kProto,
       {fn<js_cocos2dx_CCLayer_init, bool()>("init", 0)}},
      {On::Prototype, "cc.FileUtils.prototype", &typeid(cocos2d::FileUtils), kPermanent,
       {fn<js_cocos2dx_CCFileUtils_setSearchResolutionsOrder, void(std::vector<std::string>)>(
            "setSearchResolutionsOrder", 1),
        fn<js_cocos2dx_CCFileUtils_setSearchPaths,
           void(std::vector<std::string>)>("setSearchPaths", 1),
        fn<js_cocos2dx_CCFileUtils_getSearchPaths, std::vector<std::string>()>("getSearchPaths", 0),
        fn<js_cocos2dx_CCFileUtils_getSearchResolutionsOrder, std::vector<std::string>()>(
            "getSearchResolutionsOrder", 0)}},
      {On::Prototype, "cc.FileUtils.prototype", &typeid(cocos2d::FileUtils), kProto,
       {fn<js_cocos2dx_FileUtils_createDictionaryWithContentsOfFile, ValueMap(const std::string&)>(
            "createDictionaryWithContentsOfFile", 1),
        fn<js_cocos2dx_CCFileUtils_getDataFromFile,
           form::Uint8Array(const std::string&)>("getDataFromFile", 1)}},
      {On::Constructor, "EventListenerTouchOneByOne", nullptr, kFixed,
       {fn<js_cocos2dx_EventListenerTouchOneByOne_create,
           EventListenerTouchOneByOne*()>("create", 0)}},
      {On::Constructor, "EventListenerTouchAllAtOnce", nullptr, kFixed,
       {fn<js_cocos2dx_EventListenerTouchAllAtOnce_create,
           EventListenerTouchAllAtOnce*()>("create", 0)}},
      {On::Constructor, "EventListenerMouse", nullptr, kFixed,
       {fn<js_cocos2dx_EventListenerMouse_create, EventListenerMouse*()>("create", 0)}},
      {On::Constructor, "EventListenerKeyboard", nullptr, kFixed,
       {fn<js_cocos2dx_EventListenerKeyboard_create, EventListenerKeyboard*()>("create", 0)}},
      {On::Constructor, "EventListenerFocus", nullptr, kFixed,
       {fn<js_cocos2dx_EventListenerFocus_create, EventListenerFocus*()>("create", 0)}},
      {On::Constructor, "BezierBy", nullptr, kFixed,
       {fn<js_BezierActions_create<BezierBy>, BezierBy*(float, BezierPoints)>("create", 2)}},
      {On::Prototype, "cc.BezierBy.prototype", &typeid(cocos2d::BezierBy), kProto,
       {fn<js_BezierActions_initWithDuration<BezierBy>,
           bool(float, BezierPoints)>("initWithDuration", 2)}},
      {On::Constructor, "BezierTo", nullptr, kFixed,
       {fn<js_BezierActions_create<BezierTo>, BezierTo*(float, BezierPoints)>("create", 2)}},
      {On::Prototype, "cc.BezierTo.prototype", &typeid(cocos2d::BezierTo), kProto,
       {fn<js_BezierActions_initWithDuration<BezierTo>,
           bool(float, BezierPoints)>("initWithDuration", 2)}},
      {On::Constructor, "CardinalSplineBy", nullptr, kFixed,
       {fn<js_CardinalSplineActions_create<CardinalSplineBy>,
           CardinalSplineBy*(float, ControlPoints, float)>("create", 2)}},
      {On::Constructor, "CardinalSplineTo", nullptr, kFixed,
       {fn<js_CardinalSplineActions_create<CardinalSplineTo>,
           CardinalSplineTo*(float, ControlPoints, float)>("create", 2)}},
      {On::Prototype, "cc.CardinalSplineTo.prototype", &typeid(cocos2d::CardinalSplineTo), kProto,
       {fn<js_cocos2dx_CardinalSplineTo_initWithDuration,
           bool(float, ControlPoints, float)>("initWithDuration", 3)}},
      {On::Constructor, "CatmullRomBy", nullptr, kFixed,
       {fn<js_CatmullRomActions_create<CatmullRomBy>,
           CatmullRomBy*(float, ControlPoints)>("create", 2)}},
      {On::Prototype, "cc.CatmullRomBy.prototype", &typeid(cocos2d::CatmullRomBy), kProto,
       {fn<js_CatmullRomActions_initWithDuration<CatmullRomBy>,
           bool(float, ControlPoints)>("initWithDuration", 2)}},
      {On::Constructor, "CatmullRomTo", nullptr, kFixed,
       {fn<js_CatmullRomActions_create<CatmullRomTo>,
           CatmullRomTo*(float, ControlPoints)>("create", 2)}},
      {On::Prototype, "cc.CatmullRomTo.prototype", &typeid(cocos2d::CatmullRomTo), kProto,
       {fn<js_CatmullRomActions_initWithDuration<CatmullRomTo>,
           bool(float, ControlPoints)>("initWithDuration", 2)}},
      {On::Prototype, "cc.Sprite.prototype", &typeid(cocos2d::Sprite), kProto,
       {fn<js_cocos2dx_CCSprite_textureLoaded, bool()>("textureLoaded", 0)}},
      {On::Prototype, "cc.SpriteBatchNode.prototype", &typeid(cocos2d::SpriteBatchNode), kProto,
       {fn<js_cocos2dx_SpriteBatchNode_getDescendants, Vector<Sprite*>()>("getDescendants", 0)}},
      {On::Prototype, "cc.Action.prototype", &typeid(cocos2d::Action), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0)}},
      {On::Prototype, "cc.Animation.prototype", &typeid(cocos2d::Animation), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0)}},
      {On::Prototype, "cc.SpriteFrame.prototype", &typeid(cocos2d::SpriteFrame), kProto,
       {fn<js_cocos2dx_retain, void()>("retain", 0),
        fn<js_cocos2dx_release, void()>("release", 0)}},
      {On::Prototype, "cc.MenuItem.prototype", &typeid(cocos2d::MenuItem), kProto,
       {fn<js_cocos2dx_MenuItem_setCallback,
           void(ccMenuCallback, Optional<form::Object>)>("setCallback", 2)}},
      {On::Prototype, "cc.TMXLayer.prototype", &typeid(cocos2d::TMXLayer), kProto,
       {fn<js_cocos2dx_CCTMXLayer_getTileFlags, unsigned(Vec2)>("getTileFlagsAt", 2),
        fn<js_cocos2dx_CCTMXLayer_getTiles, form::Uint32Array()>("getTiles", 0)}},
      {On::Prototype, "cc.ActionInterval.prototype", &typeid(cocos2d::ActionInterval), kProto,
       {fn<js_cocos2dx_ActionInterval_repeat, ActionInterval*(unsigned)>("repeat", 1),
        fn<js_cocos2dx_ActionInterval_repeatForever, ActionInterval*()>("repeatForever", 0),
        fn<js_cocos2dx_ActionInterval_speed, ActionInterval*(float)>("_speed", 1),
        fn<js_cocos2dx_ActionInterval_easing, ActionInterval*(Rest<form::Object>)>("easing", 0)}},
      {On::Prototype, "cc.RenderTexture.prototype", &typeid(cocos2d::RenderTexture), kProto,
       {fn<js_cocos2dx_RenderTexture_saveToFile,
           bool(const std::string&, Optional<int>, Optional<bool>,
                Optional<RenderTexture::SaveCallback>),
           bool(const std::string&, bool, Optional<RenderTexture::SaveCallback>)>(
            "saveToFile", 4)}},
      {On::Constructor, "Menu", nullptr, kFixed,
       {fn<js_cocos2dx_CCMenu_create, Menu*(Rest<MenuItem*>)>("_create", 0)}},
      {On::Constructor, "MenuItem", nullptr, kFixed,
       {fn<js_cocos2dx_CCMenuItem_create,
           MenuItem*(form::Function, Optional<form::Object>)>("create", 1)}},
      {On::Constructor, "MenuItemSprite", nullptr, kFixed,
       {fn<js_cocos2dx_CCMenuItemSprite_create,
           MenuItemSprite*(Node*, Node*, form::Function, Optional<form::Object>),
           MenuItemSprite*(Node*, Node*, Optional<Node*>, Optional<form::Function>,
                           Optional<form::Object>)>("create", 1)}},
      {On::Constructor, "MenuItemLabel", nullptr, kFixed,
       {fn<js_cocos2dx_CCMenuItemLabel_create,
           MenuItemLabel*(Node*, Optional<form::Function>, Optional<form::Object>)>("create", 1)}},
      {On::Constructor, "MenuItemAtlasFont", nullptr, kFixed,
       {fn<js_cocos2dx_CCMenuItemAtlasFont_create,
           MenuItemAtlasFont*(const std::string&, const std::string&, int, int, int,
                              Optional<form::Function>, Optional<form::Object>)>("create", 1)}},
      {On::Constructor, "MenuItemFont", nullptr, kFixed,
       {fn<js_cocos2dx_CCMenuItemFont_create,
           MenuItemFont*(const std::string&, Optional<form::Function>, Optional<form::Object>)>(
            "create", 1)}},
      {On::Constructor, "MenuItemToggle", nullptr, kFixed,
       {fn<js_cocos2dx_CCMenuItemToggle_create,
           MenuItemToggle*(MenuItem*, Rest<MenuItem*>)>("_create", 1)}},
      {On::Constructor, "Sequence", nullptr, kFixed,
       {fn<js_cocos2dx_CCSequence_create, Sequence*(Vector<FiniteTimeAction*>),
           Sequence*(FiniteTimeAction*, Rest<FiniteTimeAction*>)>("create", 0)}},
      {On::Constructor, "Spawn", nullptr, kFixed,
       {fn<js_cocos2dx_CCSpawn_create, Spawn*(Vector<FiniteTimeAction*>),
           Spawn*(FiniteTimeAction*, Rest<FiniteTimeAction*>)>("create", 0)}},
      {On::Prototype, "cc.Scene.prototype", &typeid(cocos2d::Scene), kProto,
       {fn<js_cocos2dx_CCScene_init, bool()>("init", 0)}},
      {On::Constructor, "LayerMultiplex", nullptr, kFixed,
       {fn<js_cocos2dx_CCLayerMultiplex_create, LayerMultiplex*(Rest<Layer*>)>("create", 0)}},
      {On::Constructor, "CallFunc", nullptr, kFixed,
       {fn<js_cocos2dx_CCCallFunc_create,
           CallFuncN*(CallFuncCallback, Optional<form::Object>, Optional<form::Any>)>("create", 1)}},
      {On::Prototype, "cc.CallFunc.prototype", &typeid(cocos2d::CallFuncN), kProto,
       {fn<js_cocos2dx_CallFunc_initWithFunction,
           void(CallFuncCallback, Optional<form::Object>, Optional<form::Any>)>(
            "initWithFunction", 1)}},
      {On::Constructor, "GLProgram", nullptr, kFixed,
       {fn<js_cocos2dx_CCGLProgram_create,
           GLProgram*(const std::string&, const std::string&)>("create", 1),
        fn<js_cocos2dx_CCGLProgram_createWithString,
           GLProgram*(const std::string&, const std::string&)>("createWithString", 1)}},
      {On::Global, "the global object", nullptr, kFixed,
       {fn<js_forceGC, void()>("garbageCollect", 1)}},
      {On::Prototype, "cc.Camera.prototype", &typeid(cocos2d::Camera), kProto,
       {fn<js_cocos2dx_Camera_unproject, Vec3(Size, Vec3), Vec3(Vec3)>("unproject", 1),
        fn<js_cocos2dx_Camera_isVisibleInFrustum, bool(AABB)>("isVisibleInFrustum", 1)}},
      {On::Prototype, "cc.ClippingNode.prototype", &typeid(cocos2d::ClippingNode), kProto,
       {fn<js_cocos2dx_ClippingNode_init, bool(Optional<Node*>)>("init", 0)}},
      {On::Namespace, "cc", nullptr, kFixed,
       {fn<js_cocos2dx_ccGLEnableVertexAttribs, void(unsigned)>("glEnableVertexAttribs", 1),
        // The point functions take their operations' forms (core/math.cpp).
        fn<js_cocos2dx_ccpAdd>("pAdd", 1),
        fn<js_cocos2dx_ccpDistanceSQ>("pDistanceSQ", 1),
        fn<js_cocos2dx_ccpDistance>("pDistance", 1),
        fn<js_cocos2dx_ccpSub>("pSub", 0),
        fn<js_cocos2dx_ccpNeg>("pNeg", 0),
        fn<js_cocos2dx_ccpMult>("pMult", 0),
        fn<js_cocos2dx_ccpMidpoint>("pMidpoint", 0),
        fn<js_cocos2dx_ccpDot>("pDot", 0),
        fn<js_cocos2dx_ccpCross>("pCross", 0),
        fn<js_cocos2dx_ccpPerp>("pPerp", 0),
        fn<js_cocos2dx_ccpRPerp>("pRPerp", 0),
        fn<js_cocos2dx_ccpProject>("pProject", 0),
        fn<js_cocos2dx_ccpRotate>("pRotate", 0),
        fn<js_cocos2dx_ccpNormalize>("pNormalize", 0),
        fn<js_cocos2dx_ccpClamp>("pClamp", 2),
        fn<js_cocos2dx_ccpLengthSQ>("pLengthSQ", 1),
        fn<js_cocos2dx_ccpLength>("pLength", 1),
        fn<js_cocos2dx_JSTouchDelegate_registerTargetedDelegate, void(int, bool, form::Object)>(
            "registerTargetedDelegate", 1),
        fn<js_cocos2dx_JSTouchDelegate_registerStandardDelegate,
           void(form::Object, Optional<int>)>("registerStandardDelegate", 1),
        fn<js_cocos2dx_JSTouchDelegate_unregisterTouchDelegate,
           void(form::Object)>("unregisterTouchDelegate", 1)}},
      // As do the maths functions.
      {On::Object, "cc.math", nullptr, kFixed,
       {fn<js_cocos2dx_ccobbGetCorners>("obbGetCorners", 1),
        fn<js_cocos2dx_ccobbIntersects>("obbIntersectsObb", 1),
        fn<js_cocos2dx_ccrayIntersectsObb>("rayIntersectsObb", 1),
        fn<js_cocos2dx_ccmat4CreateTranslation>("mat4CreateTranslation", 1),
        fn<js_cocos2dx_ccmat4CreateRotation>("mat4CreateRotation", 1),
        fn<js_cocos2dx_ccmat4Multiply>("mat4Multiply", 2),
        fn<js_cocos2dx_ccmat4MultiplyVec3>("mat4MultiplyVec3", 2),
        fn<js_cocos2dx_ccquatMultiply>("quatMultiply", 2)}},
      {On::Namespace, "cc", nullptr, kFixed, {}, js_cocos2dx_EventKeyboard_register},
      {On::Object, "console", nullptr, kFixed,
       {fn<js_console_log, void(const std::string&)>("log", 1)}},
  };
  // Handed out by reference, so no call copies the table. The reference stays good for the rest of
  // the program, and being const it keeps callers from changing rows that the next runtime start
  // will read again.
  return table;
}

}  // namespace

// Defines the whole table on the runtime behind cx. A new runtime has a new global object with
// none of these functions on it, so the call has to be repeated for each one even though the table
// itself is built once. The rows add to constructors and prototypes that must already exist, which
// is why the class registrations come first; running before them would also let a generated
// function overwrite a hand-written one, such as drawPoly on cc.DrawNode.prototype.
// cc.EventKeyboard is the exception: its row has no functions and carries a register function that
// makes the class.
void registerSpecificsBindings(JSContext* cx, JS::HandleObject global) {
  jsb::defineRows(cx, global, "cc", rows());
}
