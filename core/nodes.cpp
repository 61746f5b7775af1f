// Node, layer, scene, clipping-node, grid, camera and sprite natives whose
// script form differs from the engine's signature: setters taking one value
// object or its separate numbers, optional arguments, initialisers scripts
// call from their own constructors, the camera's two-form unproject and
// frustum test, and whether a sprite has its texture.
#include <js/Conversions.h>

#include "Grid.h"
#include "KeepAlive.h"
#include "Node.h"
#include "Scene.h"
#include "convert/conversions.h"
#include "convert/number.h"
#include "core/read_shapes.h"
#include "core/registrar.h"
#include "kit/hand_native.h"
#include "kit/object_arrays.h"
#include "kit/traits.h"
#include "math/AABB.h"
#include "nodes/Camera.h"
#include "nodes/ClippingNode.h"
#include "nodes/Layer.h"
#include "nodes/NodeGrid.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"

using namespace cocos2d;

namespace form = jsb::form;

namespace {

// setPosition, setAnchorPoint and setContentSize: one value object, or its
// two numbers (NaN accepted) narrowed to floats.
template <class V, bool (*fromObject)(JSContext*, JS::HandleValue, V*),
          void (Node::*set)(const V&)>
bool twoFormSetter(const jsb::Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
  // The three setters differ only in the template arguments: the value type, the conversion for a
  // single object and the Node method that takes the result. V must also be constructible from two
  // floats, for the call with separate numbers.
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Node* node = jsb::computedThis<Node>(cx, args, jsb::Bare::InvalidNativeObject);
  if (!node) return false;
  // One or two arguments pass; for other counts the message names 1 as the expected number.
  if (argc != 1 && argc != 2) return jsb::reportCount(cx, argc, 1);
  cocos2d::KeepAlive alive;
  // The node is held only if converting the arguments could run script, such as a getter or a
  // valueOf that removes the node from its parent. Plain numbers skip that cost. The holder is
  // declared outside the test so that it lasts until the setter has run.
  if (jsb::mayRunScript(args)) alive.add(node);
  V value;
  if (argc == 1) {
    // The setter is not reached when the conversion fails, so the node keeps its old value.
    if (!fromObject(cx, args[0], &value)) {
      return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
    }
  } else {
    double a, b;
    // ToNumber follows the script language's own rules: setPosition("3", 4) gives 3 and 4, and
    // undefined gives NaN. The || stops at the first failure, so the second argument is not
    // converted while the error of the first is pending.
    if (!JS::ToNumber(cx, args[0], &a) || !JS::ToNumber(cx, args[1], &b)) {
      return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
    }
    value = V(jsb_double_to_float(a), jsb_double_to_float(b));
  }
  (node->*set)(value);
  return jsb::returnUndefined(args);
}

// convertToWorldSpace and convertToWorldSpaceAR: the point, or the origin.
template <Vec2 (Node::*convert)(const Vec2&) const>
bool worldSpace(const jsb::Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Node* node = jsb::resolveThis<Node>(cx, args, site);
  if (!node) return false;
  // Both accepted counts go into the message, as neither is the only right one.
  if (argc > 1) return jsb::reportCountOneOf(cx, &site, argc, {0, 1});
  cocos2d::KeepAlive alive;
  if (jsb::mayRunScript(args)) alive.add(node);
  // Starts at 0, 0, which is the point used when no argument is given. Only a missing argument
  // gets this default: an explicit undefined counts as one argument and goes through the
  // conversion.
  Vec2 point;
  if (argc == 1 && !jsval_to_Vec2(cx, args[0], &point)) return jsb::reportBadArguments(cx, site);
  return jsb::returnMade(cx, args, Vec2_to_jsval(cx, (node->*convert)(point)));
}

// Layer.init and Scene.init: the node's own (virtual) init.
template <class T>
bool initNative(const jsb::Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  T* node = jsb::resolveThis<T>(cx, args, site);
  if (!node) return false;
  if (argc != 0) return jsb::reportArgCount(cx, site, argc, 0);
  // An init that fails is not a script error: the call completes and returns false, so the script
  // has to look at the result.
  args.rval().setBoolean(node->init());
  return true;
}

}  // namespace

bool js_cocos2dx_CCNode_setPosition(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCNode_setPosition");
  // setPosition({x: 3, y: 4}) goes through jsval_to_Point, while setPosition(3, 4) builds the Vec2
  // from the two numbers; both end in the same Node::setPosition overload.
  return twoFormSetter<Vec2, jsval_to_Point, &Node::setPosition>(site, cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_setPosition,
          form::Named<void(Vec2), "position">,
          form::Named<void(float, float), "x", "y">);

bool js_cocos2dx_CCNode_setAnchorPoint(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCNode_setAnchorPoint");
  return twoFormSetter<Vec2, jsval_to_Point, &Node::setAnchorPoint>(site, cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_setAnchorPoint,
          form::Named<void(Vec2), "point">,
          form::Named<void(float, float), "x", "y">);

bool js_cocos2dx_CCNode_setContentSize(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCNode_setContentSize");
  // Same path as the position, with Size as the value: two separate numbers are width and then
  // height.
  return twoFormSetter<Size, jsval_to_Size, &Node::setContentSize>(site, cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_setContentSize,
          form::Named<void(Size), "size">,
          form::Named<void(float, float), "width", "height">);

bool js_cocos2dx_CCNode_setColor(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("js_cocos2dx_CCNode_setColor", "js_cocos2dx_Node_setColor");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Node* node = jsb::computedThis<Node>(cx, args, site);
  if (!node) return false;
  if (argc != 1) return jsb::reportArgCount(cx, site, argc, 1);
  cocos2d::KeepAlive alive;
  // Reading the colour's fields can run script, so the node is held until setColor is done, as in
  // twoFormSetter.
  if (jsb::mayRunScript(args)) alive.add(node);
  Color3B color;
  if (!jsval_to_Color3B(cx, args[0], &color)) return jsb::reportBadArguments(cx, site);
  node->setColor(color);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCNode_setColor, form::Named<void(Color3B), "color">);

bool js_cocos2dx_CCNode_convertToWorldSpace(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCNode_convertToWorldSpace");
  return worldSpace<&Node::convertToWorldSpace>(site, cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_convertToWorldSpace,
          form::Named<Vec2(form::Optional<Vec2>), "nodePoint">);

bool js_cocos2dx_CCNode_convertToWorldSpaceAR(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCNode_convertToWorldSpaceAR");
  return worldSpace<&Node::convertToWorldSpaceAR>(site, cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_convertToWorldSpaceAR,
          form::Named<Vec2(form::Optional<Vec2>), "nodePoint">);

bool js_cocos2dx_Node_setAdditionalTransform(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_Node_setAdditionalTransform");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Node* node = jsb::resolveThis<Node>(cx, args, site);
  if (!node) return false;
  // A wrong count skips this block and ends in the same "no signature" report as an argument that
  // fits neither form.
  if (argc == 1) {
    cocos2d::KeepAlive alive;
    // One hold covers both attempts below, since each of them reads the argument and may run
    // script.
    if (jsb::mayRunScript(args)) alive.add(node);
    Mat4 matrix;
    // The order decides which form wins: an argument that converts as a matrix is never tried as
    // an affine transform.
    if (jsval_to_Mat4(cx, args[0], &matrix)) {
      node->setAdditionalTransform(matrix);
      return jsb::returnUndefined(args);
    }
    // A matrix the conversion refused gives way to the affine form; what
    // script threw while it was read is the call's error.
    if (jsb::conversionEndedByScript(cx)) return false;
    // The refused matrix may have left an error pending. It has to go before the argument is read
    // again, or a successful affine call would still carry the error of the first attempt.
    JS_ClearPendingException(cx);
    AffineTransform affine;
    if (jsval_to_AffineTransform(cx, args[0], &affine)) {
      node->setAdditionalTransform(affine);
      return jsb::returnUndefined(args);
    }
  }
  // Reached with a count other than 1, or with one argument that neither conversion took.
  return jsb::reportNoSignature(cx, site);
}
JSB_FORMS(js_cocos2dx_Node_setAdditionalTransform,
          form::Named<void(Mat4), "transform">,
          form::Named<void(AffineTransform), "transform">);

bool js_cocos2dx_CCLayer_init(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCLayer_init");
  return initNative<Layer>(site, cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCLayer_init, bool());

bool js_cocos2dx_CCScene_init(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("js_cocos2dx_CCScene_init", "js_cocos2dx_Scene_init");
  return initNative<Scene>(site, cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCScene_init, bool());

bool js_cocos2dx_ClippingNode_init(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_ClippingNode_init");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  ClippingNode* clip = jsb::resolveThis<ClippingNode>(cx, args, site);
  if (!clip) return false;
  // Left unset on purpose of the branches: the first two assign it and the third returns, so a new
  // branch must do one or the other.
  bool ok;
  if (argc == 0) {
    ok = clip->init();
  } else if (argc == 1) {
    Node* stencil = jsb::argumentAs<Node>(cx, args[0], site);
    // Null here means the argument gave no node, and the call fails. A clipping node without a
    // stencil is asked for by passing no argument, so init(stencil) is not called with null.
    if (!stencil) return false;
    ok = clip->init(stencil);
  } else {
    // The message names 1, the larger of the two accepted counts.
    return jsb::reportArgCount(cx, site, argc, 1);
  }
  args.rval().setBoolean(ok);
  return true;
}
JSB_FORMS(js_cocos2dx_ClippingNode_init, form::Named<bool(form::Optional<Node*>), "stencil">);

bool js_cocos2dx_NodeGrid_setGrid(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_NodeGrid_setGrid");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  NodeGrid* node = jsb::computedThis<NodeGrid>(cx, args, site);
  if (!node) return false;
  if (argc != 1) return jsb::reportArgCount(cx, site, argc, 1);
  GridBase* grid = nullptr;
  // Null is a valid value that takes the grid away, so it is sorted out before argumentAs, whose
  // null result means failure. undefined is not null and goes to argumentAs like other values.
  if (!args[0].isNull()) {
    grid = jsb::argumentAs<GridBase>(cx, args[0], site);
    if (!grid) return false;
  }
  node->setGrid(grid);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_NodeGrid_setGrid, form::Named<void(GridBase*), "grid">);

bool js_cocos2dx_Camera_unproject(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_Camera_unproject");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Camera* camera = jsb::resolveThis<Camera>(cx, args, site);
  if (!camera) return false;
  cocos2d::KeepAlive alive;
  // The camera is used after the arguments are converted, and that conversion may run script that
  // lets go of it.
  if (jsb::mayRunScript(args)) alive.add(camera);
  Vec3 source;
  // The argument count alone picks the form. With two arguments the viewport comes first, so the
  // source point is args[1] here but args[0] in the shorter form.
  if (argc == 2) {
    Size viewport;
    bool ok = jsval_to_Size(cx, args[0], &viewport);
    // A viewport that merely does not convert leaves ok false but still lets the point be read;
    // only an ended conversion skips it. The trailing && ok keeps the first failure: with a bad
    // viewport and a good point the result is true && false, so false.
    ok = !jsb::conversionEnded(cx) && jsval_to_Vec3(cx, args[1], &source) && ok;
    if (!ok) return jsb::reportBadArguments(cx, site);
    Vec3 out;
    camera->unproject(viewport, &source, &out);
    return jsb::returnMade(cx, args, Vec3_to_jsval(cx, out));
  }
  if (argc == 1) {
    if (!jsval_to_Vec3(cx, args[0], &source)) return jsb::reportBadArguments(cx, site);
    // This overload is given no viewport, so the choice is left to the camera.
    return jsb::returnMade(cx, args, Vec3_to_jsval(cx, camera->unproject(source)));
  }
  return jsb::reportArgCount(cx, site, argc, 2);
}
JSB_FORMS(js_cocos2dx_Camera_unproject,
          form::Named<Vec3(Size, Vec3), "viewport", "src">,
          form::Named<Vec3(Vec3), "src">);

bool js_cocos2dx_Camera_isVisibleInFrustum(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_Camera_isVisibleInFrustum");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Camera* camera = jsb::resolveThis<Camera>(cx, args, site);
  if (!camera) return false;
  if (argc != 1) return jsb::reportArgCount(cx, site, argc, 1);
  // toObject below requires an object, so numbers, strings, null and undefined are turned away
  // first.
  if (!args[0].isObject()) return jsb::reportBadArguments(cx, site);
  cocos2d::KeepAlive alive(camera);  // the getters below may run script
  // Rooted because the property reads can run script and trigger a collection, which may move or
  // free an object that is held only by a plain pointer.
  JS::RootedObject box(cx, &args[0].toObject());
  // The field names come from the shared shape description rather than from literals here. The
  // binding goes by position: the first entry has to be the minimum corner and the second the
  // maximum.
  const auto& [minField, maxField] = jsb::shapes::kAABB;
  JS::RootedValue min(cx), max(cx);
  Vec3 low, high;
  // Both properties are read before either is converted, so the getters for the two corners run
  // first. A missing property is no failure at this step: it reads as undefined, and the verdict
  // is left to jsval_to_Vec3. As in unproject, each later step runs only while the conversion has
  // not ended, and ok remembers an earlier failure.
  bool ok = JS_GetProperty(cx, box, minField.name, &min);
  ok = !jsb::conversionEnded(cx) && JS_GetProperty(cx, box, maxField.name, &max) && ok;
  ok = !jsb::conversionEnded(cx) && jsval_to_Vec3(cx, min, &low) && ok;
  ok = !jsb::conversionEnded(cx) && jsval_to_Vec3(cx, max, &high) && ok;
  if (!ok) return jsb::reportBadArguments(cx, site);
  // The box lives on this frame; the camera reads it and keeps nothing.
  AABB aabb(low, high);
  args.rval().setBoolean(camera->isVisibleInFrustum(&aabb));
  return true;
}
JSB_FORMS(js_cocos2dx_Camera_isVisibleInFrustum, form::Named<bool(AABB), "aabb">);

bool js_cocos2dx_SpriteBatchNode_getDescendants(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_SpriteBatchNode_getDescendants");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  SpriteBatchNode* batch = jsb::computedThis<SpriteBatchNode>(cx, args, site);
  if (!batch) return false;
  if (argc != 0) return jsb::reportArgCount(cx, site, argc, 0);
  // A copy: binding a sprite may collect, and the list must not move under us.
  std::vector<Sprite*> descendants = batch->getDescendants();
  // The script array is built from the local copy, so adding or removing entries in it leaves the
  // batch as it is.
  args.rval().set(objectList_to_jsval<Sprite>(cx, descendants, JS::NullValue()));
  return true;
}
JSB_FORMS(js_cocos2dx_SpriteBatchNode_getDescendants, Vector<Sprite*>());

// Arguments are not counted, so extra ones are ignored.
bool js_cocos2dx_CCSprite_textureLoaded(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Sprite* sprite = jsb::resolveThis<Sprite>(cx, args, jsb::Bare::InvalidNativeObject);
  if (!sprite) return false;
  // Tests only that the sprite has a texture set; it does not look at the texture's size or
  // contents.
  args.rval().setBoolean(sprite->getTexture() != nullptr);
  return true;
}
JSB_FORMS(js_cocos2dx_CCSprite_textureLoaded, bool());
