// The extension class table: one row per registration, parents from this
// table or, for cc.Layer, cc.Node, cc.EventCustom and cc.EventListenerCustom,
// from the core classes by engine type. js_cocos2dx_extension_registerAll
// below runs the registrations in their fixed order.
#include <iterator>

#include "EventCustom.h"
#include "EventListenerCustom.h"
#include "Node.h"
#include "extension/cocos-ext.h"
#include "auto/extension/rows.h"
#include "kit/namespace.h"
#include "nodes/Layer.h"

#include "auto/extension/register_all.h"

using namespace cocos2d;
using namespace cocos2d::extension;

//                   script on cc                       engine class                      parent                          constructor

// Roots: no parent prototype. No script makes a manifest.
JSB_EXT_CLASS_ROOT  (AssetsManager,                     AssetsManagerEx,                                                  custom)
JSB_EXT_CLASS_ROOT  (Manifest,                          Manifest,                                                         refuses)

// Children of core classes.
JSB_EXT_CLASS_UNDER (Control,                           Control,                          cocos2d::Layer,                 generated)
JSB_EXT_CLASS_UNDER (ScrollView,                        ScrollView,                       cocos2d::Layer,                 generated)
JSB_EXT_CLASS_UNDER (TableViewCell,                     TableViewCell,                    cocos2d::Node,                  generated)
JSB_EXT_CLASS_UNDER (EventAssetsManager,                EventAssetsManagerEx,             cocos2d::EventCustom,           custom)
JSB_EXT_CLASS_UNDER (EventListenerAssetsManager,        EventListenerAssetsManagerEx,     cocos2d::EventListenerCustom,   generated)

// Children of cc.Control and cc.ScrollView.
JSB_EXT_CLASS       (ControlHuePicker,                  ControlHuePicker,                 Control,                        generated)
JSB_EXT_CLASS       (ControlStepper,                    ControlStepper,                   Control,                        generated)
JSB_EXT_CLASS       (ControlColourPicker,               ControlColourPicker,              Control,                        generated)
JSB_EXT_CLASS       (ControlButton,                     ControlButton,                    Control,                        generated)
JSB_EXT_CLASS       (ControlSlider,                     ControlSlider,                    Control,                        generated)
JSB_EXT_CLASS       (ControlSaturationBrightnessPicker, ControlSaturationBrightnessPicker, Control,                        generated)
JSB_EXT_CLASS       (ControlPotentiometer,              ControlPotentiometer,             Control,                        generated)
JSB_EXT_CLASS       (ControlSwitch,                     ControlSwitch,                    Control,                        generated)
JSB_EXT_CLASS       (TableView,                         TableView,                        ScrollView,                     generated)

// The constructors with arguments: (manifest URL, storage path) and (event
// name, manager, event code); the event's other fields start empty.
JSB_EXT_CONVERTING_CTOR(AssetsManagerEx, std::string, std::string);
JSB_EXT_CONVERTING_CTOR(EventAssetsManagerEx, jsb::KeptText, AssetsManagerEx*, EventAssetsManagerEx::EventCode);

// "ctor": the last entry of each prototype table that has one. cc.Control,
// cc.ControlHuePicker and cc.ControlSaturationBrightnessPicker have none, so
// classes derived from them in script reach cc.Layer's.
JSB_EXT_CTOR (ControlButton);
JSB_EXT_CTOR (ControlColourPicker);
JSB_EXT_CTOR (ControlPotentiometer);
JSB_EXT_CTOR (ControlSlider);
JSB_EXT_CTOR (ControlStepper);
JSB_EXT_CTOR (ControlSwitch);
JSB_EXT_CTOR (ScrollView);
JSB_EXT_CTOR (TableViewCell);
JSB_EXT_CTOR (TableView);

void js_cocos2dx_extension_registerAll(JSContext* cx, JS::HandleObject global) {
#define R(Name) js_cocos2dx_extension_##Name##_register
  // Each registration reads its parent's prototype, so the order is fixed.
  static void (*const registrations[])(JSContext*, JS::HandleObject) = {
    /*  1 */ R(AssetsManagerEx), R(Control), R(ControlHuePicker), R(TableViewCell),
    /*  5 */ R(ControlStepper), R(ControlColourPicker), R(ControlButton), R(ControlSlider),
    /*  9 */ R(ControlSaturationBrightnessPicker), R(ScrollView), R(Manifest),
    /* 12 */ R(ControlPotentiometer), R(EventAssetsManagerEx), R(TableView),
    /* 15 */ R(EventListenerAssetsManagerEx), R(ControlSwitch),
  };
#undef R
  static_assert(std::size(registrations) == 16);

  JS::RootedObject cc(cx);
  getOrCreateObjectProperty(cx, global, "cc", &cc);
  if (!cc) return;
  for (auto registration : registrations) registration(cx, cc);
}
