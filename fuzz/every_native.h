// Every native the game registers, listed once for the boundary fuzzer and
// for the sweep of native results (tests/fuzz_regressions), and the check
// both make of a call that returned true.
#pragma once

#include <jsapi.h>

namespace every_native {

// Collects the natives. Skipped: those that restart the runtime, end the
// director or run the main loop (the fuzzer would stop or lose its state),
// and `retain`, whose whole point is to keep an object past every release
// (the leak check at exit would report what the fuzzer kept).
inline constexpr const char* kEnumerate = R"JS(
(function () {
  var skip = { end: 'cc.Director', mainLoop: 'cc.Director', run: 'cc.Application' };
  var out = { natives: [], labels: [], owners: [], constructs: [], onPrototype: [], classes: [] };
  // onPrototype: called on an object of the class; construct: its constructor.
  function push(owner, label, fn, onPrototype, construct) {
    out.natives.push(fn);
    out.labels.push(label);
    out.owners.push(owner);
    out.constructs.push(construct);
    out.onPrototype.push(onPrototype);
  }
  // Functions, and the getters and setters of accessor properties.
  function add(owner, className, holder, where) {
    Object.getOwnPropertyNames(holder).forEach(function (key) {
      var d = Object.getOwnPropertyDescriptor(holder, key);
      if (!d || key === 'constructor') return;
      if (/restart/i.test(key) || key === 'retain' || skip[key] === className) return;
      var label = className + where, onPrototype = where === '.prototype.';
      if (typeof d.value === 'function') push(owner, label + key, d.value, onPrototype, false);
      if (typeof d.get === 'function') push(owner, label + 'get ' + key, d.get, onPrototype, false);
      if (typeof d.set === 'function') push(owner, label + 'set ' + key, d.set, onPrototype, false);
    });
  }
  function addClass(ctor, className) {
    if (typeof ctor !== 'function' || !ctor.prototype || typeof ctor.prototype !== 'object') return;
    var owner = out.classes.length;
    out.classes.push(ctor);
    add(owner, className, ctor.prototype, '.prototype.');
    add(owner, className, ctor, '.');
    push(owner, 'new ' + className, ctor, false, true);
  }
  ['cc', 'ccui', 'ccs', 'jsb'].forEach(function (nsName) {
    var ns = globalThis[nsName];
    if (!ns || typeof ns !== 'object') return;
    Object.getOwnPropertyNames(ns).forEach(function (name) {
      var d = Object.getOwnPropertyDescriptor(ns, name);
      addClass(d && d.value, nsName + '.' + name);
    });
  });
  // Classes on the global object.
  ['XMLHttpRequest'].forEach(function (name) { addClass(globalThis[name], name); });
  // Plain functions on the namespaces (cc.registerTargetedDelegate and the
  // like), on the nested cc.math and on sys.localStorage: their engine-object
  // values come from some class, spread by index.
  ['cc', 'ccui', 'ccs', 'jsb', 'cc.math', 'sys.localStorage'].forEach(function (nsName) {
    var ns = nsName.split('.').reduce(function (o, key) {
      return o && typeof o === 'object' ? o[key] : undefined;
    }, globalThis);
    if (!ns || typeof ns !== 'object' || !out.classes.length) return;
    var plain = {};
    Object.getOwnPropertyNames(ns).forEach(function (name) {
      var d = Object.getOwnPropertyDescriptor(ns, name);
      var fn = d && d.value;
      if (typeof fn === 'function' && !(fn.prototype && typeof fn.prototype === 'object')) {
        plain[name] = fn;
      }
    });
    add(out.natives.length % out.classes.length, nsName, plain, '.');
  });
  return out;
})()
)JS";

// A native that succeeded but left its result unset: the result slot starts
// out holding the function called, so the script would get the native itself.
inline bool returnedItself(const JS::Value& result, const JS::Value& fn) {
  return result.isObject() && fn.isObject() && &result.toObject() == &fn.toObject();
}

}  // namespace every_native
