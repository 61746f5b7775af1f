#include "app/registrars.h"

#include "app/CommonUtils.h"
#include "app/jsb_cu.h"
#include "auto/core/register_all.h"
#include "auto/extension/register_all.h"
#include "auto/ui/register_all.h"
#include "core/registrar.h"
#include "extension/extension_manual.h"
#include "network/xml_http_request.h"
#include "storage/system_functions.h"
#include "ui/registrar.h"

// Registrars join this list, in this order, as their bindings land: core
// classes, hand-written core bindings, sys and local storage, extension
// classes and their hand-written natives, UI classes and theirs,
// XMLHttpRequest, and the game's own cu natives.
const std::vector<sc_register_sth>& mv_app_registrars() {
  static const std::vector<sc_register_sth> registrars = {
      js_cocos2dx_registerAll,
      registerSpecificsBindings,
      js_system_register,
      js_cocos2dx_extension_registerAll,
      js_cocos2dx_extension_manual_registerAll,
      js_cocos2dx_ui_registerAll,
      js_cocos2dx_ui_manual_registerAll,
      js_MinXmlHttpRequest_register,
      js_cu_register,
  };
  return registrars;
}

// Starts Steam once per process (an acting cu native may have done so).
void mv_app_after_launch() { CommonUtils::getInstance(); }
