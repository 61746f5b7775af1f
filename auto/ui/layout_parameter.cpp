// ccui.LayoutParameter, ccui.LinearLayoutParameter and
// ccui.RelativeLayoutParameter: prototype tables, then statics.
#include "ui/LayoutParameter.h"
#include "auto/ui/rows.h"

// Declares the script natives of the cocos2d-x layout parameters. The linear and relative classes
// have LayoutParameter as their parent in the class table, so scripts reach clone and
// getLayoutType on them through its prototype. Members whose texts are widget names use the NAMES
// form.
JSB_UI_METHOD (LayoutParameter, clone);
JSB_UI_METHOD (LayoutParameter, getLayoutType);
JSB_UI_METHOD (LayoutParameter, createCloneInstance);
JSB_UI_METHOD (LayoutParameter, copyProperties);
JSB_UI_METHOD (LayoutParameter, create);

JSB_UI_METHOD (LinearLayoutParameter, setGravity);
JSB_UI_METHOD (LinearLayoutParameter, getGravity);
JSB_UI_METHOD (LinearLayoutParameter, create);

JSB_UI_METHOD (RelativeLayoutParameter, setAlign);
JSB_UI_NAMES  (RelativeLayoutParameter, setRelativeToWidgetName);
JSB_UI_NAMES  (RelativeLayoutParameter, getRelativeName);
JSB_UI_NAMES  (RelativeLayoutParameter, getRelativeToWidgetName);
JSB_UI_NAMES  (RelativeLayoutParameter, setRelativeName);
JSB_UI_METHOD (RelativeLayoutParameter, getAlign);
JSB_UI_METHOD (RelativeLayoutParameter, create);
