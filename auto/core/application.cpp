// cc.Application, cc.Device, cc.Configuration, cc.AsyncTaskPool
#include "Application.h"
#include "AsyncTaskPool.h"
#include "Configuration.h"
#include "Device.h"
#include "kit/shapes.h"

using namespace cocos2d;

// cc.Application — prototype table
JSB_METHOD   (Application, getCurrentLanguage);
JSB_METHOD   (Application, getTargetPlatform);
JSB_METHOD   (Application, openURL);

// cc.Application — static table
JSB_METHOD   (Application, getInstance);

// cc.Device — static table (no prototype functions)
JSB_METHOD   (Device, setAccelerometerEnabled);
JSB_METHOD   (Device, setKeepScreenOn);
JSB_METHOD   (Device, setAccelerometerInterval);
JSB_METHOD   (Device, getDPI);

// cc.Configuration — prototype table
JSB_METHOD   (Configuration, checkForGLExtension);
// Scripts say dumpInfo where the engine says getInfo, hence the form with a separate name. The
// string is what scripts depend on; the second name must match the engine method.
JSB_METHOD_AS(Configuration, "dumpInfo", getInfo);
JSB_METHOD   (Configuration, gatherGPUInfo);
JSB_METHOD   (Configuration, getAnimate3DQuality);
JSB_METHOD   (Configuration, getMaxModelviewStackDepth);
JSB_METHOD   (Configuration, getMaxSupportDirLightInShader);
JSB_METHOD   (Configuration, getMaxSupportPointLightInShader);
JSB_METHOD   (Configuration, getMaxSupportSpotLightInShader);
JSB_METHOD   (Configuration, getMaxTextureSize);
JSB_METHOD   (Configuration, getMaxTextureUnits);
// The engine hands back a reference, and for an unknown key that reference is the default argument
// itself. The Value made by the lambda must therefore live until the result has been converted for
// the script. It is a lambda because a Value object cannot be a template argument.
JSB_DEFAULTS (Configuration, getValue, const Value&(const std::string&, const Value&) const,
              /*defaultValue*/ [] { return Value(); });
JSB_METHOD   (Configuration, init);
JSB_METHOD   (Configuration, loadConfigFile);
JSB_METHOD   (Configuration, setValue);
JSB_METHOD   (Configuration, supportsATITC);
JSB_METHOD   (Configuration, supportsBGRA8888);
JSB_METHOD   (Configuration, supportsDiscardFramebuffer);
JSB_METHOD   (Configuration, supportsETC);
JSB_METHOD   (Configuration, supportsNPOT);
JSB_METHOD   (Configuration, supportsPVRTC);
JSB_METHOD   (Configuration, supportsS3TC);
JSB_METHOD   (Configuration, supportsShareableVAO);

// cc.Configuration — static table
JSB_METHOD   (Configuration, destroyInstance);
// The class row refuses construction, so this is how scripts get the object. The engine creates it
// on first use, so a call after destroyInstance gives a new one without the values set before.
JSB_METHOD   (Configuration, getInstance);

// cc.AsyncTaskPool — prototype table
JSB_METHOD   (AsyncTaskPool, stopTasks);

// cc.AsyncTaskPool — static table
JSB_METHOD   (AsyncTaskPool, destoryInstance);
// The pool's row refuses construction too; scripts take the shared instance from here and call
// stopTasks on it.
JSB_METHOD   (AsyncTaskPool, getInstance);
