// The hand-written core bindings: their registrar and the natives it defines
// on cc, on cc classes' constructors and prototypes, on console and on the
// global object.
#pragma once

#include <jsapi.h>

namespace cocos2d {
// A declaration is enough, since this header just passes a pointer to it; users of the registrar
// need not include the engine's Ref.h.
class Ref;
}  // namespace cocos2d

// Runs after the core class registrations, at every runtime start.
void registerSpecificsBindings(JSContext* cx, JS::HandleObject global);

// ---- timers and per-frame updates on cc.Node.prototype
bool js_CCNode_schedule(JSContext* cx, unsigned argc, JS::Value* vp);
// Takes the function and at most one number, where schedule takes up to three. Like the other
// natives here it has the engine's JSNative signature: argc is the count the script really passed,
// which can be below the declared one, and a false return tells the engine that the call failed.
bool js_CCNode_scheduleOnce(JSContext* cx, unsigned argc, JS::Value* vp);
// Names the timer by its function alone; its form has no key, unlike the Scheduler's unschedule.
bool js_CCNode_unschedule(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_scheduleUpdate(JSContext* cx, unsigned argc, JS::Value* vp);
// The int is required here; scheduleUpdate is the variant without one.
bool js_cocos2dx_CCNode_scheduleUpdateWithPriority(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_unscheduleUpdate(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_unscheduleAllCallbacks(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_pause(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_resume(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- the same on cc.Scheduler.prototype, for any target object
bool js_CCScheduler_schedule(JSContext* cx, unsigned argc, JS::Value* vp);
// Mind the argument order: this one takes the target first and the function second, while
// js_CCScheduler_schedule takes the function first and can end with a key text.
bool js_CCScheduler_scheduleCallbackForTarget(JSContext* cx, unsigned argc, JS::Value* vp);
// Only the target is required; an int and a bool may follow.
bool js_CCScheduler_scheduleUpdateForTarget(JSContext* cx, unsigned argc, JS::Value* vp);
// Serves two script names and two forms: a key text then the target, or the target then the
// function. Both have two arguments, so the type of the first is what separates them.
bool js_CCScheduler_unscheduleCallbackForTarget(JSContext* cx, unsigned argc, JS::Value* vp);
// Scripts call this one as unscheduleUpdate on the scheduler, with the target as its argument.
bool js_cocos2dx_CCScheduler_unscheduleUpdateForTarget(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCScheduler_unscheduleAllForTarget(JSContext* cx, unsigned argc, JS::Value* vp);
// Known to scripts as unscheduleAllCallbacks, the same name cc.Node.prototype has for its own
// native.
bool js_cocos2dx_CCScheduler_unscheduleAll(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCScheduler_unscheduleAllCallbacksWithMinPriority(JSContext* cx, unsigned argc,
                                                                   JS::Value* vp);
bool js_cocos2dx_CCScheduler_pauseTarget(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCScheduler_resumeTarget(JSContext* cx, unsigned argc, JS::Value* vp);
// The one scheduler native here whose form returns a value, a bool.
bool js_cocos2dx_CCScheduler_isTargetPaused(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- references and diagnostics
bool js_cocos2dx_retain(JSContext* cx, unsigned argc, JS::Value* vp);
// Shared, like retain, by prototypes of unrelated classes, from cc.Node to cc.SpriteFrame, so it
// works on whatever bound object is this and may not assume a class.
bool js_cocos2dx_release(JSContext* cx, unsigned argc, JS::Value* vp);
// Drops the script-taken references recorded for a destroyed object, or all
// of them (null) when a host begins or ends.
void jsb_forget_script_references(const cocos2d::Ref* native);
// Collects before it returns, so finalizers can run inside the call. Arguments are ignored.
bool js_forceGC(JSContext* cx, unsigned argc, JS::Value* vp);
// Accepts exactly one argument: console.log() and console.log(1, 2) both report a wrong count, and
// a value that cannot be turned into text reports bad arguments.
bool js_console_log(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- node, layer, scene, clipping-node, grid, camera and sprite overrides (core/nodes.cpp)
bool js_cocos2dx_CCNode_setPosition(JSContext* cx, unsigned argc, JS::Value* vp);
// Like setPosition, takes one point or two numbers, so both setAnchorPoint(p) and
// setAnchorPoint(0.5, 0.5) arrive here.
bool js_cocos2dx_CCNode_setAnchorPoint(JSContext* cx, unsigned argc, JS::Value* vp);
// One size or two numbers, in the same way.
bool js_cocos2dx_CCNode_setContentSize(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_setColor(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_convertToWorldSpace(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_convertToWorldSpaceAR(JSContext* cx, unsigned argc, JS::Value* vp);
// Takes a Mat4 or an AffineTransform. Each form has a single argument, so the count cannot tell
// them apart and the value's own shape has to.
bool js_cocos2dx_Node_setAdditionalTransform(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCLayer_init(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCScene_init(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ClippingNode_init(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_NodeGrid_setGrid(JSContext* cx, unsigned argc, JS::Value* vp);
// Two forms: a size and a point, or the point alone. Both return a Vec3.
bool js_cocos2dx_Camera_unproject(JSContext* cx, unsigned argc, JS::Value* vp);
// The box is read in the script shape that core/read_shapes.h names for AABB.
bool js_cocos2dx_Camera_isVisibleInFrustum(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCSprite_textureLoaded(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_SpriteBatchNode_getDescendants(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- input: listener create natives, touch delegates, cc.EventKeyboard, and
// the touch list of cc.EventTouch
bool js_cocos2dx_EventListenerTouchOneByOne_create(JSContext* cx, unsigned argc, JS::Value* vp);
// The five create natives go on the constructors, not the prototypes, and take no arguments.
bool js_cocos2dx_EventListenerTouchAllAtOnce_create(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_EventListenerMouse_create(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_EventListenerKeyboard_create(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_EventListenerFocus_create(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_JSTouchDelegate_registerStandardDelegate(JSContext* cx, unsigned argc,
                                                          JS::Value* vp);
// The delegate object comes last here, after an int and a bool, but first in
// registerStandardDelegate, where the int after it is optional.
bool js_cocos2dx_JSTouchDelegate_registerTargetedDelegate(JSContext* cx, unsigned argc,
                                                          JS::Value* vp);
bool js_cocos2dx_JSTouchDelegate_unregisterTouchDelegate(JSContext* cx, unsigned argc,
                                                         JS::Value* vp);
bool js_cocos2dx_EventTouch_getTouches(JSContext* cx, unsigned argc, JS::Value* vp);
// Takes the whole list of touches, the counterpart of what getTouches returns.
bool js_cocos2dx_EventTouch_setTouches(JSContext* cx, unsigned argc, JS::Value* vp);
// Not in the registrar's table, unlike the other natives here; the class comes from the register
// function below, which a row of its own carries.
bool js_cocos2dx_EventKeyboard_constructor(JSContext* cx, unsigned argc, JS::Value* vp);
// Makes the class cc.EventKeyboard on cc (a child of cc.Event).
void js_cocos2dx_EventKeyboard_register(JSContext* cx, JS::HandleObject cc);

// ---- cc.PlistParser (core/plist.cpp)
bool js_PlistParser_getInstance(JSContext* cx, unsigned argc, JS::Value* vp);
// Sits on the prototype, while getInstance sits on the constructor: a script first gets the parser
// object, then calls parse on it with one string.
bool js_PlistParser_parse(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- file utilities, tile layer and label (core/files.cpp)
bool js_cocos2dx_CCFileUtils_getDataFromFile(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCFileUtils_getSearchPaths(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCFileUtils_getSearchResolutionsOrder(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCFileUtils_setSearchPaths(JSContext* cx, unsigned argc, JS::Value* vp);
// This, setSearchPaths and their two getters are the functions defined with kPermanent. Each
// setter takes a complete list of strings.
bool js_cocos2dx_CCFileUtils_setSearchResolutionsOrder(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_FileUtils_createDictionaryWithContentsOfFile(JSContext* cx, unsigned argc,
                                                              JS::Value* vp);
// This is the native scripts reach as getTileFlagsAt; the next one is defined under the same name
// earlier in the table and is then replaced.
bool js_cocos2dx_CCTMXLayer_getTileFlags(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCTMXLayer_getTileFlagsAt(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCTMXLayer_getTiles(JSContext* cx, unsigned argc, JS::Value* vp);
// The configuration and the text are required, the two ints after them optional. The configuration
// is typed by the tag TTFConfigFields, as in setTTFConfig, because the engine type has no
// conversion of its own.
bool js_cocos2dx_Label_createWithTTF(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_Label_setTTFConfig(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- point functions on cc and cc.math (core/math.cpp)
bool js_cocos2dx_ccpAdd(JSContext* cx, unsigned argc, JS::Value* vp);
// Scripts see these as cc.pAdd, cc.pSub and so on. Their table entries list no forms, so a change
// to their arguments belongs with the operations in core/math.cpp.
bool js_cocos2dx_ccpSub(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpNeg(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpMult(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpMidpoint(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpDot(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpCross(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpPerp(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpRPerp(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpProject(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpRotate(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpNormalize(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpClamp(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpLength(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpLengthSQ(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpDistance(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccpDistanceSQ(JSContext* cx, unsigned argc, JS::Value* vp);
// From here to the end of the group the functions go on cc.math instead of cc, and drop the cc of
// their native names: this one is cc.math.mat4CreateRotation.
bool js_cocos2dx_ccmat4CreateRotation(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccmat4CreateTranslation(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccmat4Multiply(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccmat4MultiplyVec3(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccquatMultiply(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccobbGetCorners(JSContext* cx, unsigned argc, JS::Value* vp);
// Its script name is longer than the native's: obbIntersectsObb.
bool js_cocos2dx_ccobbIntersects(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccrayIntersectsObb(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- GL programs, program states, texture parameters and polygons (core/gl_natives.cpp)
bool js_cocos2dx_CCGLProgram_create(JSContext* cx, unsigned argc, JS::Value* vp);
// Has the same form as create, two strings, so the argument types cannot show a script that it
// called the wrong one.
bool js_cocos2dx_CCGLProgram_createWithString(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCGLProgram_getProgram(JSContext* cx, unsigned argc, JS::Value* vp);
// Scripts call it setUniformLocationF32. After the int come one to four floats, so a call has two
// to five arguments.
bool js_cocos2dx_CCGLProgram_setUniformLocationWith4f(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_GLProgramState_setUniformVec4(JSContext* cx, unsigned argc, JS::Value* vp);
// All six arguments are required, the first a string and the rest numbers.
bool js_cocos2dx_GLProgramState_setVertexAttribPointer(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ccGLEnableVertexAttribs(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCTexture2D_setTexParameters(JSContext* cx, unsigned argc, JS::Value* vp);
// Defined as drawPoly over the generated function of that name; its first argument is an array of
// points.
bool js_cocos2dx_CCDrawNode_drawPolygon(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- actions: the wrapping natives of cc.ActionInterval.prototype and the
// curve actions made from point arrays (core/action_wrappers.cpp); each
// template is instantiated for the By and To classes of its family
bool js_cocos2dx_ActionInterval_repeat(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_ActionInterval_repeatForever(JSContext* cx, unsigned argc, JS::Value* vp);
// Defined with a leading underscore, as _speed.
bool js_cocos2dx_ActionInterval_speed(JSContext* cx, unsigned argc, JS::Value* vp);
// Takes any number of easing objects, including none.
bool js_cocos2dx_ActionInterval_easing(JSContext* cx, unsigned argc, JS::Value* vp);
// Only declared here, as are the templates below, so a class without an instantiation in
// core/action_wrappers.cpp compiles in the table and then fails to link.
template <class T>
bool js_BezierActions_create(JSContext* cx, unsigned argc, JS::Value* vp);
template <class T>
bool js_BezierActions_initWithDuration(JSContext* cx, unsigned argc, JS::Value* vp);
template <class T>
bool js_CardinalSplineActions_create(JSContext* cx, unsigned argc, JS::Value* vp);
// No template: the table defines it for cc.CardinalSplineTo alone, and cc.CardinalSplineBy gets
// just its create.
bool js_cocos2dx_CardinalSplineTo_initWithDuration(JSContext* cx, unsigned argc, JS::Value* vp);
template <class T>
bool js_CatmullRomActions_create(JSContext* cx, unsigned argc, JS::Value* vp);
template <class T>
bool js_CatmullRomActions_initWithDuration(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- sequences, spawns, layer multiplexers and menus from lists, and the
// menu layouts by counts (core/lists.cpp)
bool js_cocos2dx_CCSequence_create(JSContext* cx, unsigned argc, JS::Value* vp);
// Like the sequence's create, accepts one array of actions or the actions as separate arguments.
bool js_cocos2dx_CCSpawn_create(JSContext* cx, unsigned argc, JS::Value* vp);
// Takes the layers as separate arguments only; it has no array form.
bool js_cocos2dx_CCLayerMultiplex_create(JSContext* cx, unsigned argc, JS::Value* vp);
// Reaches scripts as Menu._create, with the items as separate arguments.
bool js_cocos2dx_CCMenu_create(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCMenu_alignItemsInColumns(JSContext* cx, unsigned argc, JS::Value* vp);
// Takes any number of ints as separate arguments, as the columns version does.
bool js_cocos2dx_CCMenu_alignItemsInRows(JSContext* cx, unsigned argc, JS::Value* vp);

// ---- natives that keep a script callback: cc.CallFunc, menu-item callbacks
// and the menu-item create natives (core/callback_natives.cpp)
bool js_cocos2dx_CCCallFunc_create(JSContext* cx, unsigned argc, JS::Value* vp);
// Takes the same three arguments as create, with only the function required, but on an existing
// object.
bool js_cocos2dx_CallFunc_initWithFunction(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_MenuItem_setCallback(JSContext* cx, unsigned argc, JS::Value* vp);
// The function is required here; in the label, atlas-font and font versions below it is optional.
bool js_cocos2dx_CCMenuItem_create(JSContext* cx, unsigned argc, JS::Value* vp);
// Two nodes come first in both forms. The third argument decides: a function selects the short
// form, a node the long one with its own optional function after it.
bool js_cocos2dx_CCMenuItemSprite_create(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCMenuItemLabel_create(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCMenuItemAtlasFont_create(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCMenuItemFont_create(JSContext* cx, unsigned argc, JS::Value* vp);
// Defined as MenuItemToggle._create. At least one item is required, and its form has no place for
// a callback.
bool js_cocos2dx_CCMenuItemToggle_create(JSContext* cx, unsigned argc, JS::Value* vp);
// The second argument separates the forms: an int may be followed by a bool and a callback, while
// a bool is followed by the callback directly.
bool js_cocos2dx_RenderTexture_saveToFile(JSContext* cx, unsigned argc, JS::Value* vp);
