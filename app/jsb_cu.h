// Registrar of the script namespace cu: the game's platform services.
#pragma once

#include <jsapi.h>

// Gets or makes the global's "cu" and defines its seven natives on it.
void js_cu_register(JSContext* cx, JS::HandleObject global);

bool js_cu_getMacAddress(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cu_getLocalCountryCode(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cu_setAchievement(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cu_resetAllStats(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cu_indicateAchievementProgress(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cu_gotoUrl(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cu_getSteamUserID(JSContext* cx, unsigned argc, JS::Value* vp);
