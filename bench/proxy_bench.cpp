// Proxy lookups on already-bound objects, at 100 and 100,000 bindings.
#include <js/Object.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "Node.h"
#include "bench/bench_support.h"
#include "host/class_registry.h"
#include "host/proxy.h"
#include "host/script_object.h"

namespace {

struct Bound : cocos2d::Ref {};

void emptyFinalize(JS::GCContext*, JSObject*) {}
const JSClassOps ops = {nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, emptyFinalize, nullptr, nullptr, nullptr};
const JSClass boundClass = {"Bound", JSCLASS_HAS_RESERVED_SLOTS(2) | JSCLASS_FOREGROUND_FINALIZE,
                            &ops, nullptr, nullptr, nullptr};

// N engine objects bound to script objects. The lookups visit the same 100
// objects, spread over the table, in a scattered order: the comparison of
// table sizes then shows the table's own cost, not the cache misses of a
// larger working set (BM_*Scattered shows those).
struct Population {
  std::vector<std::unique_ptr<Bound>> natives;
  std::vector<JSObject*> objects;  // tenured after the GC below; compacting is off
  std::vector<size_t> order;      // the 100 objects looked up
  std::vector<size_t> scattered;  // every object, shuffled

  explicit Population(size_t n) {
    ScriptingCore* core = bench::host();
    JSContext* cx = core->getGlobalContext();
    JSAutoRealm realm(cx, core->getGlobalObject());
    if (!jsb_class_record_of<Bound>()) {
      auto* cls = static_cast<JSClass*>(calloc(1, sizeof(JSClass)));
      *cls = boundClass;
      JS::RootedObject proto(cx, JS_NewPlainObject(cx));
      jsb_class_registry_insert(jsb_type_name(typeid(Bound)), cls, proto, nullptr);
    }
    for (size_t i = 0; i < n; ++i) {
      natives.push_back(std::make_unique<Bound>());
      jsb_script_object_for(cx, natives.back().get());
    }
    JS_GC(cx);
    for (auto& b : natives) objects.push_back(jsb_find_proxy_by_native(b.get())->obj.get());
    std::mt19937 random(42);
    std::vector<size_t> all(n);
    for (size_t i = 0; i < n; ++i) all[i] = i;
    std::shuffle(all.begin(), all.end(), random);
    order.assign(all.begin(), all.begin() + std::min<size_t>(n, 100));
    scattered = all;
  }
  ~Population() {
    for (auto& b : natives) jsb_forget_native(b.get());
  }
};

// Rounds of kLookups lookups, cycling through a list of the population.
constexpr int kLookups = 1000;

template <class Lookup>
void lookups(benchmark::State& state, const std::vector<size_t>& which, Lookup&& lookup) {
  size_t i = 0;
  bench::alternate(state, kLookups, [&] {
    for (int n = 0; n < kLookups; ++n) {
      benchmark::DoNotOptimize(lookup(which[i]));
      if (++i == which.size()) i = 0;
    }
    return true;
  });
}

void BM_FindProxyByObject(benchmark::State& state) {
  Population pop(size_t(state.range(0)));
  lookups(state, pop.order, [&](size_t k) { return jsb_find_proxy_by_object(pop.objects[k]); });
}
BENCHMARK(BM_FindProxyByObject)->Arg(100)->Arg(100000);

void BM_ScriptObjectForBound(benchmark::State& state) {
  Population pop(size_t(state.range(0)));
  JSContext* cx = ScriptingCore::getInstance()->getGlobalContext();
  lookups(state, pop.order, [&](size_t k) { return jsb_script_object_for(cx, pop.natives[k].get()); });
}
BENCHMARK(BM_ScriptObjectForBound)->Arg(100)->Arg(100000);

void BM_FindProxyByObjectScattered(benchmark::State& state) {
  Population pop(size_t(state.range(0)));
  lookups(state, pop.scattered, [&](size_t k) { return jsb_find_proxy_by_object(pop.objects[k]); });
}
BENCHMARK(BM_FindProxyByObjectScattered)->Arg(100)->Arg(100000);

// Binding on demand: 1,000 engine children of a parent get their script
// objects (made, bound, rooted), which are then forgotten for the next
// round. Per child.
void BM_BindChildrenOnDemand1000(benchmark::State& state) {
  ScriptingCore* core = bench::host();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  auto* parent = new cocos2d::Node();
  for (int i = 0; i < 1000; ++i) {
    auto* child = new cocos2d::Node();
    parent->addChild(child);
    child->release();
  }
  bench::alternate(state, 1000, [&] {
    for (cocos2d::Node* child : parent->getChildren()) {
      benchmark::DoNotOptimize(jsb_script_object_for(cx, child));
    }
    for (cocos2d::Node* child : parent->getChildren()) jsb_forget_native(child);
    return true;
  });
  parent->release();
}
BENCHMARK(BM_BindChildrenOnDemand1000);

bench::RatioPair r1("BM_FindProxyByObject/100000", "BM_FindProxyByObject/100");
bench::RatioPair r2("BM_ScriptObjectForBound/100000", "BM_ScriptObjectForBound/100");
bench::RatioPair r3("BM_FindProxyByObjectScattered/100000", "BM_FindProxyByObjectScattered/100");

}  // namespace
