// Umbrella header of the stand-in engine.
#pragma once

// --- value types ---
#include "AffineTransform.h"
#include "Color.h"
#include "Data.h"
#include "FontDefinition.h"
#include "Geometry.h"
#include "Value.h"
#include "Vector.h"
#include "math/Acceleration.h"
#include "math/Mat4.h"
#include "math/OBB.h"
#include "math/Quaternion.h"
#include "math/Ray.h"
#include "math/Vec3.h"
#include "math/Vec4.h"
// --- end value types ---

// --- engine runtime ---
#include "Application.h"
#include "AutoreleasePool.h"
#include "Director.h"
#include "Event.h"
#include "EventCustom.h"
#include "EventDispatcher.h"
#include "EventListener.h"
#include "EventListenerCustom.h"
#include "FileUtils.h"
#include "GLView.h"
#include "LocalStorage.h"
#include "Log.h"
#include "Node.h"
#include "Ref.h"
#include "Scene.h"
#include "Scheduler.h"
#include "ScriptSupport.h"
#include "SimpleAudioEngine.h"
#include "Utf8.h"
#include "Version.h"
#include "ZipUtils.h"
// --- end engine runtime ---
