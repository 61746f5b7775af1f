// cc.Camera and the lights: tables, narrowing, the camera's matrices against
// hand-computed ones, projection both ways, the default and visiting cameras.
#include "Director.h"
#include "GLViewImpl.h"
#include "Scene.h"
#include "nodes/Camera.h"
#include "scene_nodes_fixture.h"

namespace {

using namespace cocos2d;
using scenetest::SceneNodesTest;

// The expected strings pin the order of the names as well as the names themselves, so adding,
// moving or renaming a native fails here. The number after a slash is the declared length, not the
// limit on arguments: lookAt is listed with 1 yet takes an optional up vector, and unproject with
// 1 though it also takes a size and a point. The empty left side for AmbientLight shows that its
// setters and getters are inherited from BaseLight.
TEST_F(SceneNodesTest, CameraAndLightTablesInTheirOrder) {
  expectCases({
      {"own(cc.Camera.prototype)",
       "setScene/1,initPerspective/4,getProjectionMatrix/0,getViewProjectionMatrix/0,getViewMatrix/0,"
       "getCameraFlag/0,getType/0,initDefault/0,project/1,getDepthInView/1,lookAt/1,setCameraFlag/1,"
       "initOrthographic/4,setAdditionalProjection/1,getDepth/0,setDepth/1,unproject/1,isVisibleInFrustum/1"},
      {"own(cc.Camera)",
       "create/0,createPerspective/4,createOrthographic/4,getDefaultCamera/0,getVisitingCamera/0"},
      {"own(cc.BaseLight.prototype)",
       "setEnabled/1,getIntensity/0,isEnabled/0,getLightType/0,setLightFlag/1,setIntensity/1,getLightFlag/0"},
      {"own(cc.AmbientLight.prototype) + '|' + own(cc.AmbientLight)", "|create/1"},
      {"own(cc.DirectionLight.prototype) + '|' + own(cc.DirectionLight)",
       "getDirection/0,getDirectionInWorld/0,setDirection/1|create/2"},
      {"own(cc.PointLight.prototype) + '|' + own(cc.PointLight)", "getRange/0,setRange/1|create/3"},
      {"own(cc.SpotLight.prototype) + '|' + own(cc.SpotLight)",
       "getRange/0,setDirection/1,getCosInnerAngle/0,getOuterAngle/0,getInnerAngle/0,getDirection/0,"
       "getCosOuterAngle/0,setOuterAngle/1,setInnerAngle/1,getDirectionInWorld/0,setRange/1|create/6"},
  });
}

// The flag keeps the low 16 bits of the number: 65537 is 0x10001 and reads back as 1, while -1 is
// all ones and reads back as 65535. Depth drops the fraction towards zero, so -2.9 gives -2 where
// rounding down would give -3. NaN is refused with an error rather than stored as zero.
TEST_F(SceneNodesTest, CameraFlagAndDepthNarrowing) {
  // One camera serves all the cases, so each sets a value before reading it. The last case relies
  // on no earlier one changing the type: a camera made without any init call already reports 1.
  evalText("var cam = new cc.Camera();");
  struct Case {
    // Script run as one piece; its last expression is what gets compared.
    const char* set;
    // The value as text or, when the script fails, the error's message.
    const char* got;
  };
  const Case cases[] = {
      {"cam.setCameraFlag(65537); cam.getCameraFlag()", "1"},
      {"cam.setCameraFlag(-1); cam.getCameraFlag()", "65535"},
      {"cam.setCameraFlag(4); cam.getCameraFlag()", "4"},
      {"cam.setCameraFlag(1e12); cam.getCameraFlag()", "0"},  // int32 truncation gives INT32_MIN
      {"cam.setDepth(2.9); cam.getDepth()", "2"},
      {"cam.setDepth(-2.9); cam.getDepth()", "-2"},
      {"cam.setDepth('3'); cam.getDepth()", "3"},
      {"cam.setDepth(NaN)", "js_cocos2dx_Camera_setDepth : Error processing arguments"},
      {"cam.setCameraFlag()", "js_cocos2dx_Camera_setCameraFlag : wrong number of arguments: 0, was expecting 1"},
      {"cam.getType() + ',' + cc.Camera.createOrthographic(1, 1, 0, 1).getType()", "1,2"},
  };
  // A failure comes back from run as its message, so good and bad input go through the same
  // comparison. The script is printed on a mismatch because the expected text alone would not
  // identify the case.
  for (const Case& c : cases) EXPECT_EQ(run(c.set), c.got) << c.set;
}

// The sixteen numbers are in column order, so a translation shows at indices 12 to 14. For the
// perspective case the x scale is 1 / 2 = 0.5, the depth scale is -(3 + 1) / (3 - 1) = -2 and the
// depth offset is -2 * 3 * 1 / (3 - 1) = -3.
TEST_F(SceneNodesTest, ProjectionAndViewMatricesMatchHandComputedOnes) {
  // The cases share script variables and run in order: cam and p are made in one and used in those
  // after it. The combined matrix moves x by -10 * 0.01 - 1 = -1.1 and depth by -30 * -0.2 - 1 =
  // 5. The view is read again after setScale, so a cached matrix that missed the change would
  // fail. Doubling x after the projection turns its offset of -1 into -2; applied before it, the
  // offset would stay -1.
  expectCases({
      // 90 degrees: cot(45) = 1; aspect 2; near 1, far 3
      {"m16(cc.Camera.createPerspective(90, 2, 1, 3).getProjectionMatrix())",
       "16:0.5,0,0,0,0,1,0,0,0,0,-2,-1,0,0,-3,0"},
      // the box (0, 0) to (200, 100), near 0, far 10
      {"m16(cc.Camera.createOrthographic(200, 100, 0, 10).getProjectionMatrix())",
       "16:0.01,0,0,0,0,0.02,0,0,0,0,-0.2,0,-1,-1,-1,1"},
      // the view is the inverse of the camera's transform
      {"var cam = cc.Camera.createOrthographic(200, 100, 0, 10); cam.setPosition3D({x: 10, y: 20, z: 30});"
       " m16(cam.getViewMatrix())",
       "16:1,0,0,0,0,1,0,0,0,0,1,0,-10,-20,-30,1"},
      {"m16(cam.getViewProjectionMatrix())", "16:0.01,0,0,0,0,0.02,0,0,0,0,-0.2,0,-1.1,-1.4,5,1"},
      {"cam.setScale(2); m16(cam.getViewMatrix())", "16:0.5,0,0,0,0,0.5,0,0,0,0,0.5,0,-5,-10,-15,1"},
      // the additional projection applies after the projection
      {"var p = cc.Camera.createOrthographic(2, 2, 0, 2);"
       " p.setAdditionalProjection([2,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]); m16(p.getProjectionMatrix())",
       "16:2,0,0,0,0,1,0,0,0,0,-1,0,-2,-1,-1,1"},
      // the matrix conversion's own message stands
      {"p.setAdditionalProjection([1, 2])", "array length error: 2, was expecting 16"},
      {"m16(new cc.Camera().getProjectionMatrix())", "16:1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1"},
      {"cc.Camera.createPerspective(60, 1.5, 1)", "js_cocos2dx_Camera_createPerspective : wrong number of arguments"},
      {"cc.Camera.createPerspective(60, 'a', 1, 1000)",
       "js_cocos2dx_Camera_createPerspective : Error processing arguments"},
      {"cc.Camera.createPerspective(60, 1.5, 1, 1000) instanceof cc.Camera", "true"},
  });
}

TEST_F(SceneNodesTest, LookAtTurnsTheCameraToFaceThePoint) {
  // ahead builds an identity matrix (every fifth element is 1) with the point as its translation,
  // because getDepthInView takes a transform and not a point.
  evalText("var cam = cc.Camera.createPerspective(60, 1, 1, 100);"
           "var ahead = function (x, y, z) { var m = []; for (var i = 0; i < 16; i++) m.push(i % 5 ? 0 : 1);"
           "  m[12] = x; m[13] = y; m[14] = z; return r(cam.getDepthInView(m)); };");
  // Depth is measured along the line of sight only: from x = 10 facing the origin, (-5, 3, 0) is
  // 15 ahead and its sideways 3 does not count. With +z as up, the top centre of the near plane
  // lies 1 ahead of the eye, at x = 9 and with z above zero. The last case follows two calls that
  // fail, so it also shows that they did not turn the camera away.
  expectCases({
      // from (10, 0, 0) towards the origin: it lies 10 ahead, (10, 0, 0) none
      {"cam.setPosition3D({x: 10, y: 0, z: 0}); cam.lookAt({x: 0, y: 0, z: 0});"
       " [ahead(0, 0, 0), ahead(10, 0, 0), ahead(-5, 3, 0)].join()",
       "10,0,15"},
      // the up vector given: +z appears upwards, so +z projects above the centre
      {"cam.lookAt({x: 0, y: 0, z: 0}, {x: 0, y: 0, z: 1});"
       " var v = cam.unproject({width: 100, height: 100}, {x: 50, y: 100, z: 0}); [r(v.x), v.z > 0].join()",
       "9,true"},
      {"cam.lookAt()", "js_cocos2dx_Camera_lookAt : wrong number of arguments: 0, was expecting 1"},
      {"cam.lookAt({x: 0, y: NaN, z: 0})", "js_cocos2dx_Camera_lookAt : Error processing arguments"},
      // a target at the eye leaves the camera as it was
      {"cam.lookAt({x: 10, y: 0, z: 0}); ahead(0, 0, 0)", "10"},
  });
}

// This form is given the viewport size, so it needs no window. Depth 0 is the near plane and 1 the
// far one: from z = 10 looking down -z, they lie at 10 - 1 = 9 and 10 - 100 = -90.
TEST_F(SceneNodesTest, UnprojectBothFormsAndProjectRoundTrip) {
  evalText("var cam = cc.Camera.createPerspective(60, 1, 1, 100); cam.setPosition3D({x: 0, y: 0, z: 10});"
           "var vp = {width: 100, height: 100};");
  expectCases({
      // the centre of the near and far planes, straight ahead
      {"rs(cam.unproject(vp, {x: 50, y: 50, z: 0}))", "0,0,9"},
      {"rs(cam.unproject(vp, {x: 50, y: 50, z: 1}))", "0,0,-90"},
      {"cam.unproject(vp, {x: 50, y: 50})", "js_cocos2dx_Camera_unproject : Error processing arguments"},
      {"cam.unproject(null, {x: 50, y: 50, z: 0})", "js_cocos2dx_Camera_unproject : Error processing arguments"},
      {"cam.unproject()", "js_cocos2dx_Camera_unproject : wrong number of arguments: 0, was expecting 2"},
      {"cam.unproject(1, 2, 3)", "js_cocos2dx_Camera_unproject : wrong number of arguments: 3, was expecting 2"},
      {"cc.Camera.prototype.unproject.call(new cc.Node(), vp, {x: 0, y: 0, z: 0})",
       "js_cocos2dx_Camera_unproject : Invalid Native Object"},
      {"cam.project(null)", "js_cocos2dx_Camera_project : Error processing arguments"},
  });
}

// The camera sees from z = 9 down to z = -90, and at z = 0 about 5.8 to either side. The box from
// -1000 to 1000 has no corner inside that view and must still count as visible, so testing corners
// alone would not do. The box with min above max is centred in plain view and is still refused.
TEST_F(SceneNodesTest, VisibleInFrustumAgainstABox) {
  evalText("var cam = cc.Camera.createPerspective(60, 1, 1, 100); cam.setPosition3D({x: 0, y: 0, z: 10});"
           "var box = function (x0, y0, z0, x1, y1, z1) {"
           "  return cam.isVisibleInFrustum({min: {x: x0, y: y0, z: z0}, max: {x: x1, y: y1, z: z1}}); };");
  expectCases({
      {"box(-1, -1, -1, 1, 1, 1)", "true"},
      {"box(-1, -1, 20, 1, 1, 30)", "false"},     // behind the camera
      {"box(-1, -1, -200, 1, 1, -150)", "false"}, // beyond the far plane
      {"box(1000, 0, 0, 1001, 1, 1)", "false"},   // beside the view
      {"box(-1000, -1, -1, 1000, 1, 1)", "true"}, // across it
      {"box(1, 1, 1, -1, -1, -1)", "false"},      // empty: min above max
      {"cam.isVisibleInFrustum(5)", "js_cocos2dx_Camera_isVisibleInFrustum : Error processing arguments"},
      {"cam.isVisibleInFrustum({min: {x: 0, y: 0, z: 0}})",
       "js_cocos2dx_Camera_isVisibleInFrustum : Error processing arguments"},
      {"cam.isVisibleInFrustum()",
       "js_cocos2dx_Camera_isVisibleInFrustum : wrong number of arguments: 0, was expecting 1"},
      {"cc.Camera.prototype.isVisibleInFrustum.call({}, {})",
       "js_cocos2dx_Camera_isVisibleInFrustum : Invalid Native Object"},
  });
}

// The director is shared by the whole process, so the test swaps in a window of known size and
// puts the former one back at the end.
TEST_F(SceneNodesTest, ProjectAndOneArgumentUnprojectUseTheWindow) {
  Director* director = Director::getInstance();
  GLView* saved = director->getOpenGLView();
  // Our own reference keeps the former view alive while the director holds another one; there may
  // be no view at all.
  if (saved) saved->retain();
  // 200 by 100 matches the camera's aspect of 2 and puts the centre at (100, 50).
  director->setOpenGLView(GLViewImpl::createWithRect("view", Rect(0, 0, 200, 100), 1.0f));
  evalText("var cam = cc.Camera.createPerspective(60, 2, 1, 100); cam.setPosition3D({x: 0, y: 0, z: 10});");
  // In the last case the point at z = -5 is 15 from the eye and its unprojection is 10 - v.z away,
  // so scaling by the ratio of the two distances must give back x = 2 and y = -1.
  expectCases({
      // straight ahead is the window's centre; screen y grows upwards; a point
      // and its unprojection at another depth lie on one ray from the eye
      {"rs(cam.project({x: 0, y: 0, z: 0}))", "100,50"},
      {"cam.project({x: 0, y: 1, z: 0}).y > 50", "true"},
      {"rs(cam.unproject({x: 100, y: 50, z: 0}))", "0,0,9"},
      {"var s = cam.project({x: 2, y: -1, z: -5}); var v = cam.unproject({x: s.x, y: s.y, z: 0.5});"
       " [r(v.x * (15 / (10 - v.z))), r(v.y * (15 / (10 - v.z)))].join()",
       "2,-1"},
  });
  director->setOpenGLView(saved);
  // Given back only after the director has the view again; releasing it earlier could destroy it.
  if (saved) saved->release();
}

TEST_F(SceneNodesTest, DefaultAndVisitingCameras) {
  expectCases({
      {"cc.Camera.getVisitingCamera()", "null"},
      {"cc.Camera.getVisitingCamera(1)", "js_cocos2dx_Camera_getVisitingCamera : wrong number of arguments"},
      {"var sc = new cc.Scene(); sc.getDefaultCamera() instanceof cc.Camera", "true"},
      {"sc.getDefaultCamera().getCameraFlag()", "1"},
  });
  // A scene left running in the shared director would supply a default camera, so null is expected
  // only without one.
  if (!Director::getInstance()->getRunningScene()) {
    EXPECT_EQ(evalText("cc.Camera.getDefaultCamera()"), "null");
  }
}

// Records the visiting camera while it is visited.
class Probe : public Node {
 public:
  void visit(Renderer* renderer, const Mat4& parentTransform, unsigned int parentFlags) override {
    // Read before the base visit, while the scene's own visit is still under way.
    seen = Camera::getVisitingCamera();
    Node::visit(renderer, parentTransform, parentFlags);
  }
  // Starts null, so a probe that is never visited fails the comparison with the scene's camera. It
  // holds no reference and is only compared while the scene lives.
  Camera* seen = nullptr;
};

// Uses the engine directly, without the script fixture.
TEST(VisitingCamera, SetOnlyWhileTheSceneIsVisitedAndClearedWhenItDies) {
  Scene* scene = new Scene();
  Probe* probe = new Probe();
  scene->addChild(probe);
  EXPECT_EQ(Camera::getVisitingCamera(), nullptr);
  scene->render(nullptr);
  EXPECT_EQ(probe->seen, scene->getDefaultCamera());
  EXPECT_EQ(Camera::getVisitingCamera(), nullptr);

  Camera* camera = new Camera();
  Camera::setVisitingCamera(camera);
  // This drops the only reference, as setting the visiting camera takes none. The destructor has
  // to clear the static pointer, or it would be left dangling.
  camera->release();
  EXPECT_EQ(Camera::getVisitingCamera(), nullptr);
  // The scene took its own reference in addChild, so the probe lives until the scene goes.
  probe->release();
  scene->release();
}

// Cases share amb, pt, spot, s and d, so their order matters. setEnabled follows script
// truthiness: '' is false and the text 'false' is true. Light flags keep their sign, unlike camera
// flags.
TEST_F(SceneNodesTest, LightsKeepWhatScriptsSet) {
  // The inner angle is kept as given, -7 included, and its cosine is held in single precision,
  // hence Math.fround in the comparison. Spot light arguments run direction, position, colour,
  // inner angle, outer angle, range. A parent rotated by 90 turns clockwise, taking +x to -y, and
  // the world direction has unit length: (0, 0, -2) reads as (0, 0, -1).
  expectCases({
      {"var amb = cc.AmbientLight.create({r: 255, g: 0, b: 0}); (amb instanceof cc.AmbientLight) + ':' + rs(amb.getColor())",
       "true:255,0,0"},
      {"cc.AmbientLight.create()", "js_cocos2dx_AmbientLight_create : wrong number of arguments"},
      {"cc.DirectionLight.create({x: 0, y: -1, z: 0})", "js_cocos2dx_DirectionLight_create : wrong number of arguments"},
      {"[amb, cc.DirectionLight.create({x: 0, y: -1, z: 0}, {r: 1, g: 1, b: 1}),"
       " cc.PointLight.create({x: 1, y: 2, z: 3}, {r: 1, g: 1, b: 1}, 50),"
       " new cc.SpotLight()].map(function (l) { return l.getLightType(); }).join()",
       "3,0,1,2"},
      {"var pt = cc.PointLight.create({x: 1, y: 2, z: 3}, {r: 1, g: 1, b: 1}, 50); pt.getRange() + ':' + rs(pt.getPosition3D())",
       "50:1,2,3"},
      {"amb.setEnabled(''); amb.isEnabled()", "false"},
      {"amb.setEnabled('false'); amb.isEnabled()", "true"},
      {"amb.setIntensity(0.5); amb.getIntensity()", "0.5"},
      {"amb.setIntensity('x')", "js_cocos2dx_BaseLight_setIntensity : Error processing arguments"},
      {"amb.getLightFlag()", "1"},
      {"amb.setLightFlag(-5); amb.getLightFlag()", "-5"},
      {"var spot = new cc.SpotLight(); [spot.isEnabled(), spot.getIntensity(), spot.getRange(), spot.getCosInnerAngle()].join()",
       "true,1,0,1"},
      {"spot.setInnerAngle(-7); spot.getInnerAngle() + ':' + (spot.getCosInnerAngle() === Math.fround(Math.cos(-7)))",
       "-7:true"},
      {"spot.setOuterAngle(Math.PI); r(spot.getCosOuterAngle())", "-1"},
      {"spot.setInnerAngle(NaN)", "js_cocos2dx_SpotLight_setInnerAngle : Error processing arguments"},
      {"var s = cc.SpotLight.create({x: 1, y: 0, z: 0}, {x: 0, y: 5, z: 0}, {r: 0, g: 0, b: 0}, 0.1, 0.2, 30);"
       " [rs(s.getDirection()), rs(s.getPosition3D()), r(s.getInnerAngle()), r(s.getOuterAngle()), s.getRange()].join(':')",
       "1,0,0:0,5,0:0.1:0.2:30"},
      // directions turn with the parent's transform into world space
      {"var holder = new cc.Node(); holder.setRotation(90); holder.addChild(s); rs(s.getDirectionInWorld())", "0,-1,0"},
      {"var d = cc.DirectionLight.create({x: 0, y: 0, z: -2}, {r: 0, g: 0, b: 0}); rs(d.getDirectionInWorld())", "0,0,-1"},
      {"d.setDirection({x: 3, y: 4}); ", "js_cocos2dx_DirectionLight_setDirection : Error processing arguments"},
  });
}

}  // namespace
