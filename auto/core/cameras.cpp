// cc.Camera, cc.BaseLight, cc.AmbientLight, cc.DirectionLight, cc.PointLight,
// cc.SpotLight
#include "Scene.h"
#include "kit/shapes.h"
#include "nodes/Camera.h"
#include "nodes/Light.h"

using namespace cocos2d;

// cc.Camera — prototype table
JSB_METHOD   (Camera, setScene);
JSB_METHOD   (Camera, initPerspective);
JSB_METHOD   (Camera, getProjectionMatrix);
JSB_METHOD   (Camera, getViewProjectionMatrix);
JSB_METHOD   (Camera, getViewMatrix);
JSB_METHOD   (Camera, getCameraFlag);
JSB_METHOD   (Camera, getType);
JSB_METHOD   (Camera, initDefault);
JSB_METHOD   (Camera, project);
JSB_METHOD   (Camera, getDepthInView);
JSB_DEFAULTS (Camera, lookAt, void(const Vec3&, const Vec3&), /*up*/ [] { return Vec3::UNIT_Y; });
JSB_METHOD   (Camera, setCameraFlag);
JSB_METHOD   (Camera, initOrthographic);
JSB_METHOD   (Camera, setAdditionalProjection);
JSB_METHOD   (Camera, getDepth);
JSB_METHOD   (Camera, setDepth);

// cc.Camera — static table. The visiting camera is the engine's static
// field, read through its getter.
JSB_METHOD   (Camera, create);
JSB_METHOD   (Camera, createPerspective);
JSB_METHOD   (Camera, createOrthographic);
JSB_METHOD   (Camera, getDefaultCamera);
JSB_METHOD   (Camera, getVisitingCamera);

// cc.BaseLight — prototype table
JSB_METHOD   (BaseLight, setEnabled);
JSB_METHOD   (BaseLight, getIntensity);
JSB_METHOD   (BaseLight, isEnabled);
JSB_METHOD   (BaseLight, getLightType);
JSB_METHOD   (BaseLight, setLightFlag);
JSB_METHOD   (BaseLight, setIntensity);
JSB_METHOD   (BaseLight, getLightFlag);

// cc.AmbientLight — static table
JSB_METHOD   (AmbientLight, create);

// cc.DirectionLight — prototype and static tables
JSB_METHOD   (DirectionLight, getDirection);
JSB_METHOD   (DirectionLight, getDirectionInWorld);
JSB_METHOD   (DirectionLight, setDirection);
JSB_METHOD   (DirectionLight, create);

// cc.PointLight — prototype and static tables
JSB_METHOD   (PointLight, getRange);
JSB_METHOD   (PointLight, setRange);
JSB_METHOD   (PointLight, create);

// cc.SpotLight — prototype and static tables
JSB_METHOD   (SpotLight, getRange);
JSB_METHOD   (SpotLight, setDirection);
JSB_METHOD   (SpotLight, getCosInnerAngle);
JSB_METHOD   (SpotLight, getOuterAngle);
JSB_METHOD   (SpotLight, getInnerAngle);
JSB_METHOD   (SpotLight, getDirection);
JSB_METHOD   (SpotLight, getCosOuterAngle);
JSB_METHOD   (SpotLight, setOuterAngle);
JSB_METHOD   (SpotLight, setInnerAngle);
JSB_METHOD   (SpotLight, getDirectionInWorld);
JSB_METHOD   (SpotLight, setRange);
JSB_METHOD   (SpotLight, create);
