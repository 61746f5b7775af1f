// Per-call cost of the engine's calls into script: a timer tick, a per-frame
// update, a widget listener, a callable closure with a result, and a table
// data source's typed answers. Each operation is one call made as the engine
// makes it; the ratio is to an empty native called from a script loop.
#include <functional>

#include "bench/bench_support.h"
#include "core/schedule_wrapper.h"
#include "extension/TableView.h"
#include "host/proxy.h"
#include "kit/callbacks.h"
#include "ui/Widget.h"
#include "ui/listeners.h"

namespace {

constexpr int kOps = 1000;

ScriptingCore* callHost() {
  static ScriptingCore* const core = bench::hostWith(
      "var benchTicks = 0;"
      "var benchTimerNode = new cc.Node();"
      "benchTimerNode.schedule(function (dt) { benchTicks += dt; }, 1);"
      "var benchUpdateNode = new cc.Node(); benchUpdateNode.update = function (dt) { benchTicks += dt; };"
      "benchUpdateNode.scheduleUpdate();"
      "var benchWidget = new ccui.Widget(); var benchTarget = {};"
      "benchWidget.addTouchEventListener(function (sender, type) { benchTicks += type; }, benchTarget);"
      "var benchClosure = function (n) { return n > 0; };"
      "var benchTable = cc.TableView.create({ numberOfCellsInTableView: function () { return 0; },"
      "  tableCellSizeForIndex: function () { return { width: 10, height: 20 }; } }, { width: 100, height: 100 });");
  return core;
}

cocos2d::Ref* nativeOf(const char* name) {
  ScriptingCore* core = callHost();
  JSContext* cx = core->getGlobalContext();
  JS::RootedValue v(cx);
  if (!core->evalString(name, &v) || !v.isObject()) return nullptr;
  JSProxyEntry* entry = jsb_find_proxy_by_object(&v.toObject());
  return entry ? entry->ptr : nullptr;
}

// The one wrapper of the node held by the global `name` (a timer or an update).
JSScheduleWrapper* wrapperOf(const char* name) {
  ScriptingCore* core = callHost();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  JS::RootedValue v(cx);
  if (!core->evalString(name, &v) || !v.isObject()) return nullptr;
  JSScheduleWrapperArray* all = JSScheduleWrapper::wrappersForTarget(&v.toObject());
  return all && !all->empty() ? all->at(0) : nullptr;
}

void BM_TimerTick(benchmark::State& state) {
  JSScheduleWrapper* w = wrapperOf("benchTimerNode");
  if (!w) return state.SkipWithError("no timer wrapper");
  bench::alternate(state, kOps, [&] {
    for (int i = 0; i < kOps; ++i) w->onScheduleTick(0.016f);
    return true;
  });
}

void BM_ScheduledUpdate(benchmark::State& state) {
  JSScheduleWrapper* w = wrapperOf("benchUpdateNode");
  if (!w) return state.SkipWithError("no update wrapper");
  bench::alternate(state, kOps, [&] {
    for (int i = 0; i < kOps; ++i) w->update(0.016f);
    return true;
  });
}

void BM_WidgetListener(benchmark::State& state) {
  auto* widget = dynamic_cast<cocos2d::ui::Widget*>(nativeOf("benchWidget"));
  auto* component = widget ? dynamic_cast<CallbacksComponent*>(widget->getComponent(CallbacksComponent::kName)) : nullptr;
  JSStudioEventListenerWrapper* w = component ? component->find("widgetTouchEvent") : nullptr;
  if (!w) return state.SkipWithError("no listener wrapper");
  bench::alternate(state, kOps, [&] {
    for (int i = 0; i < kOps; ++i) w->onWidgetEvent(widget, 1);
    return true;
  });
}

// A script function as a std::function<bool(int)>, its answer used.
void BM_ClosureWithResult(benchmark::State& state) {
  ScriptingCore* core = callHost();
  JSContext* cx = core->getGlobalContext();
  std::function<bool(int)> closure;
  {
    JSAutoRealm realm(cx, core->getGlobalObject());
    JS::RootedValue fn(cx);
    if (!core->evalString("benchClosure", &fn)) return state.SkipWithError("no closure");
    if (jsb::Convert<std::function<bool(int)>>::load(jsb::Load{cx, JS::UndefinedHandleValue}, fn, closure) !=
        jsb::Conv::Ok) {
      return state.SkipWithError("the closure did not convert");
    }
  }
  bench::alternate(state, kOps, [&] {
    int yes = 0;
    for (int i = 0; i < kOps; ++i) yes += closure(i) ? 1 : 0;
    return yes == kOps - 1;
  });
}

// The size (a value object) and the count (a number), converted from script.
void BM_DataSourceAnswers(benchmark::State& state) {
  auto* table = dynamic_cast<cocos2d::extension::TableView*>(nativeOf("benchTable"));
  cocos2d::extension::TableViewDataSource* source = table ? table->getDataSource() : nullptr;
  if (!source) return state.SkipWithError("no data source");
  bench::alternate(state, kOps, [&] {
    float height = 0;
    for (int i = 0; i < kOps / 2; ++i) {
      height += source->tableCellSizeForIndex(table, i).height;
      height += float(source->numberOfCellsInTableView(table));
    }
    return height == 20.0f * (kOps / 2);
  });
}

BENCHMARK(BM_TimerTick);
BENCHMARK(BM_ScheduledUpdate);
BENCHMARK(BM_WidgetListener);
BENCHMARK(BM_ClosureWithResult);
BENCHMARK(BM_DataSourceAnswers);

}  // namespace
