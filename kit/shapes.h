// The kit of generated-native shapes. A generated native is one declaration:
//
//   JSB_METHOD   (Node, getTag);                       // instance or static
//   JSB_METHOD_AS(Node, "getShaderProgram", getGLProgram);
//   JSB_DEFAULTS (Node, removeChild, void(Node*, bool), /*cleanup*/ true);
//   JSB_OVERLOAD (Node, addChild, sig<void(Node*, int)>, sig<void(Node*)>);
//   JSB_CTOR     (Node);                               // "ctor", last row
//
// Each defines the real function js_cocos2dx_<Class>_<method> and appends its
// row to the class's prototype or static table. Resolving `this`, counting,
// converting, reporting and making the result are written once, here.
//
// How a table row maps onto the shapes:
// - A member the engine has in a constant and a non-constant form reports
//   the plain count message: a getter without arguments is a one-signature
//   JSB_OVERLOAD (cc.Node's getChildren). One that takes arguments needs a
//   shape of its own (one list, plain count message): an overload would turn
//   a failed conversion into the count message.
// - Stubs need nothing new. A parameter whose type has no conversion
//   (jsb::NoConversion) fails its block after the other arguments convert
//   (initWithMipmaps); a result without one is null (getTextureAtlas: no
//   class is registered for it, and the engine getter is still called,
//   harmlessly). An engine-object argument that is not an object, or is
//   bound to another class, fails the block; one unbound ends the native
//   with the bare "Invalid Native Object".
// - A native's name comes from the class of its declaration: declare each
//   row in the table its class lists it under, with that native name
//   (JSB_METHOD_AS where the script name differs).
#pragma once

#include <js/CallArgs.h>
#include <js/PropertySpec.h>
#include <jsapi.h>

#include <algorithm>
#include <array>
#include <new>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/class_registry.h"
#include "kit/callbacks.h"
#include "kit/construction.h"
#include "kit/hand_native.h"
#include "kit/param_names.h"
#include "kit/traits.h"

namespace jsb {

// ---- method traits ----------------------------------------------------------

template <class M>
struct Method;
template <class C, class R, class... A>
struct Method<R (C::*)(A...)> {
  using Class = C;
  using Ret = R;
  using Args = std::tuple<A...>;
  static constexpr bool isStatic = false;
  static constexpr unsigned arity = sizeof...(A);
};
template <class C, class R, class... A>
struct Method<R (C::*)(A...) const> : Method<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Method<R (C::*)(A...) noexcept> : Method<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Method<R (C::*)(A...) const noexcept> : Method<R (C::*)(A...)> {};
template <class R, class... A>
struct Method<R (*)(A...)> {
  using Class = void;
  using Ret = R;
  using Args = std::tuple<A...>;
  static constexpr bool isStatic = true;
  static constexpr unsigned arity = sizeof...(A);
};
template <class R, class... A>
struct Method<R (*)(A...) noexcept> : Method<R (*)(A...)> {};

// The names are defined in the one source the build makes (kit/param_names.h);
// clang would warn at every use that their definition is not in sight.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wundefined-var-template"
#endif

// The names the engine's declaration gives the parameters of the member a
// shape calls: a wrapper of an engine call (a names native, an adapted call)
// gives the member it stands for as its Method's `engine`.
template <auto method>
constexpr const char* const* paramNamesOf() {
  using M = Method<decltype(method)>;
  if constexpr (requires { M::engine; }) {
    return paramNamesOf<M::engine>();
  } else if constexpr (M::arity == 0) {
    return nullptr;  // nothing to name, and no names are made for it
  } else {
    return ParamNamesOf<method>::names;
  }
}

// The names of the constructor T(P...).
template <class T, class... P>
constexpr const char* const* constructorParamNamesOf() {
  if constexpr (sizeof...(P) == 0) {
    return nullptr;
  } else {
    return ConstructorParamNamesOf<PlainSignature<T(P...)>>::names;
  }
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

// One overload of a method by its signature: pick<void(Node*, int)>(&Node::addChild).
template <class Sig, class C>
constexpr Sig C::*pick(Sig C::*m) {
  return m;
}
template <class Sig>
constexpr Sig* pick(Sig* f) {
  return f;
}

template <class Storage, class D>
void setDefault(Storage& out, const D& d) {
  if constexpr (std::is_null_pointer_v<D> && !std::is_assignable_v<Storage&, D>) {
    // An engine-object parameter defaulting to null: its storage starts empty.
  } else if constexpr (std::is_invocable_v<const D&>) {
    out = d();
  } else if constexpr (requires { d.text; }) {
    out = d.text;  // a FixedText
  } else {
    out = static_cast<Storage>(d);
  }
}

// What a shape's conversions need: the context, the call and the site.
struct CallInfo {
  JSContext* cx;
  const JS::CallArgs& args;
  const Site& site;
};

// One argument through its trait. An object with no engine object behind it
// is reported here and ends the native, as does a
// conversion the end stopped: no other argument, signature or engine call
// follows it. A failed conversion that ended the conversions
// (conversionEnded: a getter, valueOf or proxy trap threw, or the conversion
// raised its own message) converts nothing more, since script would run under
// a pending error, and tries no other signature; nor does a malformed value
// (Conv::Malformed), which every shape reports as "Error processing
// arguments". The shape's report follows.
template <class Trait>
Conv convertArgument(const CallInfo& ci, JS::HandleValue v, typename Trait::Storage& out) {
  Conv c = Trait::load(Load{ci.cx, ci.args.thisv()}, v, out);
  if (c == Conv::Ok) [[likely]] {
    return c;
  }
  if (c == Conv::Unbound) {
    reportInvalidArgument(ci.cx, ci.site);
    return Conv::Abort;
  }
  return jsb_end_interrupt_stopped() ? Conv::Abort : c;
}

// `this` held through the call when converting an argument may run script;
// a native whose arguments are all primitives pays one test per argument.
class KeepThis {
 public:
  template <class C>
  KeepThis(C* self, const JS::CallArgs& args) {
    if (self && mayRunScript(args)) {
      // A `this` resolved as an interface beside the Ref base is cross-cast back.
      if constexpr (std::is_base_of_v<cocos2d::Ref, C>) held_ = self;
      else held_ = dynamic_cast<cocos2d::Ref*>(self);
      if (held_) held_->retain();
    }
  }
  ~KeepThis() {
    if (held_) held_->release();
  }
  KeepThis(const KeepThis&) = delete;
  KeepThis& operator=(const KeepThis&) = delete;

 private:
  cocos2d::Ref* held_ = nullptr;
};

// ---- one engine signature -----------------------------------------------------

template <auto method, auto... defaults>
struct Block {
  using M = Method<decltype(method)>;
  using Args = typename M::Args;
  static_assert(sizeof...(defaults) <= M::arity, "more defaults than parameters");
  static constexpr unsigned maxArgs = M::arity;
  static constexpr unsigned minArgs = M::arity - sizeof...(defaults);

  static constexpr bool accepts(unsigned argc) { return argc >= minArgs && argc <= maxArgs; }

  // The form it takes in script terms, each parameter named as the engine's
  // declaration names it: a defaulted argument may be left out.
  template <size_t... I>
  static constexpr std::array<FormParam, M::arity> paramsOf(std::index_sequence<I...>) {
    return {FormParam{ScriptTypeOf<std::tuple_element_t<I, Args>>::value,
                      I >= minArgs ? Arity::Optional : Arity::One}...};
  }
  static constexpr std::array<FormParam, M::arity> params =
      paramsOf(std::make_index_sequence<M::arity>());
  static constexpr Form form =
      formReturning<typename M::Ret>(params.data(), M::arity, paramNamesOf<method>());

  // Converts the arguments (all of them, or up to the first failure) and
  // calls the engine method with them and the defaults of missing ones. A
  // failure is the weightiest of the arguments' outcomes.
  template <bool convertAll, class Self>
  static Conv run(const CallInfo& ci, Self* self, JS::MutableHandleValue rval) {
    return runWith<convertAll>(ci, self, rval, std::make_index_sequence<M::arity>());
  }

 private:
  template <size_t K>
  using A = ConvertArg<std::tuple_element_t<K, Args>>;

  template <bool convertAll, class Self, size_t... I>
  static Conv runWith(const CallInfo& ci, Self* self, JS::MutableHandleValue rval,
                      std::index_sequence<I...>) {
    std::tuple<typename A<I>::Storage...> storage{};
    const unsigned argc = ci.args.length();
    Conv failure = Conv::Ok;
    bool threw = false;
    [[maybe_unused]] auto convertOne = [&]<size_t K>(std::integral_constant<size_t, K>) {
      if (threw || failure == Conv::Abort || (failure != Conv::Ok && !convertAll)) return;
      if (K < argc) {
        Conv c = convertArgument<A<K>>(ci, ci.args[K], std::get<K>(storage));
        if (c != Conv::Ok) [[unlikely]] {
          failure = std::max(failure, c);
          threw = c == Conv::Fail && conversionEnded(ci.cx);
        }
      } else if constexpr (K >= minArgs) {
        setDefault(std::get<K>(storage), std::get<K - minArgs>(std::make_tuple(defaults...)));
      }
    };
    (convertOne(std::integral_constant<size_t, I>{}), ...);
    if (failure != Conv::Ok) return failure;

    auto invoke = [&]() -> decltype(auto) {
      if constexpr (M::isStatic) return method(A<I>::get(std::get<I>(storage))...);
      else return (self->*method)(A<I>::get(std::get<I>(storage))...);
    };
    if constexpr (std::is_void_v<typename M::Ret>) {
      invoke();
      rval.setUndefined();
    } else {
      decltype(auto) result = invoke();
      rval.set(toScript(ci.cx, result));
      // A result that could not be made (out of memory, or given up for the
      // end's stop) fails the native.
      if (rval.isNull() && conversionEnded(ci.cx)) return Conv::Abort;
    }
    return Conv::Ok;
  }
};

// ---- the shapes ---------------------------------------------------------------

// The end of a single-block native: a failed conversion is its error report.
inline bool finish(Conv outcome, JSContext* cx, const Site& site) {
  if (outcome == Conv::Ok) [[likely]] return true;
  if (outcome == Conv::Abort) return false;
  return reportBadArguments(cx, site);
}

// Instance and default-argument natives of engine class C.
template <class C, auto method, auto... defaults>
struct Instance {
  using B = Block<method, defaults...>;
  static constexpr bool isStatic = false;
  static constexpr unsigned nargs = B::minArgs;
  static constexpr FormList forms{&B::form, 1};

  static bool call(const Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    C* self = resolveThis<C>(cx, args, site);
    if (!self) return false;
    if (!B::accepts(argc)) return reportArgCount(cx, site, argc, B::minArgs);
    KeepThis keep(self, args);
    CallInfo ci{cx, args, site};
    // The result slot is written only when the engine call was made.
    return finish(B::template run<true>(ci, self, args.rval()), cx, site);
  }
};

// Static natives, with or without defaults.
template <auto function, auto... defaults>
struct Static {
  using B = Block<function, defaults...>;
  static constexpr bool isStatic = true;
  static constexpr unsigned nargs = B::minArgs;
  static constexpr FormList forms{&B::form, 1};

  static bool call(const Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (!B::accepts(argc)) return reportArgCount(cx, site);
    CallInfo ci{cx, args, site};
    return finish(B::template run<true>(ci, static_cast<void*>(nullptr), args.rval()), cx, site);
  }
};

// Instance or static, as the engine method is.
template <class C, auto method, auto... defaults>
using Native = std::conditional_t<Method<decltype(method)>::isStatic, Static<method, defaults...>,
                                  Instance<C, method, defaults...>>;

// One signature of an overloaded native, with its defaults.
template <class Sig, auto... defaults>
struct sig {
  using type = Sig;
};

template <class Selector, class Sig>
struct BlockOf;
template <class Selector, class S, auto... defaults>
struct BlockOf<Selector, sig<S, defaults...>> {
  using type = Block<Selector{}(std::type_identity<S>{}), defaults...>;
};

// `this` of a native that may be static: nothing for a static one; false
// (reported) when an instance native's `this` is not a C.
template <class C, bool isStatic>
JSB_ALWAYS_INLINE bool selfFor(JSContext* cx, const JS::CallArgs& args, const Site& site, C*& self) {
  if constexpr (!isStatic) {
    self = resolveThis<C>(cx, args, site);
    return self != nullptr;
  }
  return true;
}

// Overloaded natives: blocks in order, entered by count, abandoned at the
// first failed conversion; an unbound object argument ends the native, and
// a malformed one ends it as it ends a native of one signature.
template <class C, class Selector, class... Sigs>
struct Overloaded {
  static constexpr bool isStatic = (BlockOf<Selector, Sigs>::type::M::isStatic && ...);
  static constexpr unsigned nargs = std::min({BlockOf<Selector, Sigs>::type::minArgs...});
  static constexpr std::array<Form, sizeof...(Sigs)> all{BlockOf<Selector, Sigs>::type::form...};
  static constexpr FormList forms{all.data(), sizeof...(Sigs)};

  static bool call(const Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    C* self = nullptr;
    if (!selfFor<C, isStatic>(cx, args, site, self)) return false;
    KeepThis keep(self, args);
    CallInfo ci{cx, args, site};
    JS::RootedValue rval(cx);
    Conv outcome = Conv::Fail;
    ((outcome == Conv::Fail && !conversionEnded(cx) && BlockOf<Selector, Sigs>::type::accepts(argc)
          ? (void)(outcome = BlockOf<Selector, Sigs>::type::template run<false>(ci, self, &rval))
          : (void)0),
     ...);
    if (outcome == Conv::Ok) {
      args.rval().set(rval);
      return true;
    }
    if (outcome == Conv::Abort) return false;
    if (outcome == Conv::Malformed) return reportBadArguments(cx, site);
    return reportNoSignature(cx, site);
  }
};

// One signature reports as several do (a value it does not accept reads as
// a wrong count), without the dispatch: a block that fails writes no
// result, so the call's own slot takes it.
template <class C, class Selector, class Sig>
struct Overloaded<C, Selector, Sig> {
  using B = typename BlockOf<Selector, Sig>::type;
  static constexpr bool isStatic = B::M::isStatic;
  static constexpr unsigned nargs = B::minArgs;
  static constexpr FormList forms{&B::form, 1};

  static bool call(const Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    C* self = nullptr;
    if (!selfFor<C, isStatic>(cx, args, site, self)) return false;
    if (!B::accepts(argc)) return reportArgCount(cx, site);
    KeepThis keep(self, args);
    CallInfo ci{cx, args, site};
    Conv outcome = B::template run<false>(ci, self, args.rval());
    if (outcome == Conv::Fail) return reportNoSignature(cx, site);
    if (outcome == Conv::Malformed) return reportBadArguments(cx, site);
    return outcome == Conv::Ok;
  }
};

// ---- constructors ---------------------------------------------------------------

// How a script reached an engine object's construction: `new` of the class's
// constructor, the constructor for another new.target (`super()` in a
// subclass), or the class's "ctor".
enum class Reached : unsigned char { New, Subclass, Ctor };

// New or Subclass; read before the result is written (the callee shares its slot).
inline Reached constructorReached(const JS::CallArgs& args) {
  return args.isConstructing() && &args.newTarget().toObject() != &args.callee() ? Reached::Subclass
                                                                                  : Reached::New;
}

// An engine object just made for a script, for "_ctor" and the line about
// arguments nobody took: of engineType, whose constructor took the first
// `taken` arguments.
struct Construction {
  const std::type_info& engineType;
  unsigned taken;
  Reached via;
};

// Calls obj._ctor(args) when obj has it. False when "_ctor" threw (the
// exception stays pending, so the script's `new` or "ctor" call throws it).
// Without one, arguments past made.taken went nowhere: one line says so,
// once per class and call site.
JSB_MUST_CHECK bool callUnderscoreCtor(JSContext* cx, JS::HandleObject obj,
                                       const JS::CallArgs& args, const Construction& made);

template <class T>
T* makeEngineObject() {
  return new (std::nothrow) T();
}

// A new object of record's class with proto (prototypeForConstruction's),
// bound to native (just made, not yet autoreleased; null when its allocation
// failed) and rooted under the engine class's name. Null, with an error
// pending, when it cannot be made.
template <class T>
JSObject* bindConstructed(JSContext* cx, JSClassRecord* record, JS::HandleObject proto, T* native) {
  if (!native) {
    JS_ReportOutOfMemory(cx);
    return nullptr;
  }
  native->autorelease();
  JS::RootedObject obj(cx, JS_NewObjectWithGivenProto(cx, record->jsclass, proto));
  if (!obj) return nullptr;
  if (!jsb_bind_and_root_proxy(native, obj, jsb_type_name(typeid(T)).c_str())) {
    JS_ReportOutOfMemory(cx);
    return nullptr;
  }
  return obj;
}

// The form of a constructor that takes nothing: `new X()`.
template <class T>
using MadeBare = Forms<T*()>;

// The script constructor: a new engine object, autoreleased, bound to a new
// object of the class (or of the subclass constructed) and rooted under the
// engine class's name; then "_ctor".
template <class T, T* (*make)() = makeEngineObject<T>>
bool construct(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  JSClassRecord* record = jsb_class_record_of<T>();
  if (!record) {
    return reportPlain(cx, Bare::InvalidNativeObject);
  }
  JS::RootedObject proto(cx, record->proto);
  if (!prototypeForConstruction(cx, args, &proto)) return false;
  const Reached via = constructorReached(args);
  JS::RootedObject obj(cx, bindConstructed<T>(cx, record, proto, make()));
  if (!obj) return false;
  args.rval().setObject(*obj);
  return callUnderscoreCtor(cx, obj, args, {typeid(T), 0, via});
}

// The engine constructor's parameter type for the argument type P a
// converting constructor declares: a name is the engine's text.
template <class P>
struct EngineParamOf {
  using type = P;
};
template <>
struct EngineParamOf<KeptText> {
  using type = std::string;
};
template <class P>
using EngineParam = typename EngineParamOf<P>::type;

// The script constructor of an engine class without a default constructor:
// the arguments (missing ones read as undefined, extra ones ignored) are
// converted for the engine constructor T(P...), all of them even after one
// failed; a failure is "<constructor> : Error processing arguments" and makes
// nothing. The prototype is read before them: script its getter runs cannot
// release an engine-object argument already converted (and not retained).
// Then as the plain constructor: bind, root, "_ctor".
template <class T, class... P>
struct Converting {
  // Its form is the engine constructor's signature, every argument given,
  // named as the constructor's declaration names them.
  static constexpr Form form = formReturning<T*>(FormOf<T*(P...)>::params.data(), sizeof...(P),
                                                  constructorParamNamesOf<T, EngineParam<P>...>());
  static constexpr FormList forms{&form, 1};

  static bool call(const Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JSClassRecord* record = jsb_class_record_of<T>();
    if (!record) {
      return reportPlain(cx, Bare::InvalidNativeObject);
    }
    JS::RootedObject proto(cx, record->proto);
    if (!prototypeForConstruction(cx, args, &proto)) return false;
    CallInfo ci{cx, args, site};
    return run(ci, record, proto, std::index_sequence_for<P...>());
  }

 private:
  template <size_t K>
  using A = ConvertArg<std::tuple_element_t<K, std::tuple<P...>>>;

  template <size_t... I>
  static bool run(const CallInfo& ci, JSClassRecord* record, JS::HandleObject proto,
                  std::index_sequence<I...>) {
    std::tuple<typename A<I>::Storage...> storage{};
    bool failed = false, aborted = false, threw = false;
    [[maybe_unused]] auto convertOne = [&]<size_t K>(std::integral_constant<size_t, K>) {
      if (aborted || threw) return;
      Conv c = convertArgument<A<K>>(ci, ci.args.get(K), std::get<K>(storage));
      if (c == Conv::Abort) aborted = true;
      else if (c != Conv::Ok) failed = true, threw = conversionEnded(ci.cx);
    };
    (convertOne(std::integral_constant<size_t, I>{}), ...);
    if (aborted) return false;
    if (failed) return reportBadArguments(ci.cx, ci.site);
    const Reached via = constructorReached(ci.args);
    T* native = new (std::nothrow) T(A<I>::get(std::get<I>(storage))...);
    JS::RootedObject obj(ci.cx, bindConstructed<T>(ci.cx, record, proto, native));
    if (!obj) return false;
    ci.args.rval().setObject(*obj);
    return callUnderscoreCtor(ci.cx, obj, ci.args, {typeid(T), unsigned(sizeof...(P)), via});
  }
};

// "ctor": gives the script object under construction (`this`) its engine object.
template <class T, T* (*make)() = makeEngineObject<T>>
bool ctorNative(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (!args.thisv().isObject()) {
    return reportPlain(cx, Bare::InvalidNativeObject);
  }
  JS::RootedObject obj(cx, &args.thisv().toObject());
  T* native = make();
  if (!native) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  native->autorelease();
  if (!jsb_bind_and_root_proxy(native, obj, jsb_type_name(typeid(T)).c_str())) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  if (!callUnderscoreCtor(cx, obj, args, {typeid(T), 0, Reached::Ctor})) return false;
  args.rval().setUndefined();
  return true;
}

// The refusing constructors. The silent one fails without a message, noted
// as "<prefix>noConstructor (new <namespace>.<scriptName>)".
bool refuseConstructor(const char* prefix, const char* scriptName);
bool unavailableConstructor(JSContext* cx, const JS::CallArgs& args, JSClassRecord* record);
template <class T>
bool unavailableConstructorFor(JSContext* cx, unsigned argc, JS::Value* vp) {
  return unavailableConstructor(cx, JS::CallArgsFromVp(argc, vp), jsb_class_record_of<T>());
}

// ---- method tables ----------------------------------------------------------------

// A class's prototype or static table, filled by the rows' declarations.
class Table {
 public:
  void add(const char* name, CheckedNative native, unsigned nargs);
  // "ctor" always comes last, whichever file declares it.
  void setCtor(CheckedNative native);
  // Null-terminated, for JS_InitClass; null when the table has no rows.
  const JSFunctionSpec* specs();
  size_t size() const { return rows_.size(); }
  bool contains(const char* name) const;

 private:
  std::vector<JSFunctionSpec> rows_;
  std::vector<JSFunctionSpec> terminated_;
  JSNative ctor_ = nullptr;  // a CheckedNative's
};

template <class C, bool isStatic>
Table& tableFor() {
  static Table table;
  return table;
}

// A native's entry in a class's table, made as a static object.
struct TableRow {
  TableRow(Table& table, const char* name, CheckedNative native, unsigned nargs) {
    table.add(name, native, nargs);
  }
};

}  // namespace jsb

// ---- declarations -------------------------------------------------------------------

#define JSB_CONCAT_(a, b) a##b
#define JSB_CONCAT(a, b) JSB_CONCAT_(a, b)

// Defines native fn of engine type Type from a shape, declares the shape's
// forms as a hand-written native's are, and appends its row.
#define JSB_DEFINE_NATIVE(fn, Type, script, ...)                                           \
  bool fn(JSContext* cx, unsigned argc, JS::Value* vp) {                                   \
    static constexpr jsb::Site site{#fn, __FILE__, __LINE__};                              \
    return __VA_ARGS__::call(site, cx, argc, vp);                                          \
  }                                                                                        \
  JSB_FORMS(fn, __VA_ARGS__);                                                              \
  static const jsb::TableRow JSB_CONCAT(jsb_row_, __COUNTER__)(                            \
      jsb::tableFor<Type, __VA_ARGS__::isStatic>(), script, jsb::checked<fn>, __VA_ARGS__::nargs)

// Selects the overload of Type::method whose signature is given.
#define JSB_SELECTOR(Type, method) \
  decltype([]<class S>(std::type_identity<S>) constexpr { return jsb::pick<S>(&Type::method); })

// Generic forms: Type is the qualified engine class, Name its native-name part.
#define JSB_METHOD_T(prefix, Type, Name, script, method) \
  JSB_DEFINE_NATIVE(prefix##Name##_##method, Type, script, jsb::Native<Type, &Type::method>)
#define JSB_DEFAULTS_T(prefix, Type, Name, script, method, Sig, ...)       \
  JSB_DEFINE_NATIVE(prefix##Name##_##method, Type, script,                 \
                    jsb::Native<Type, jsb::pick<Sig>(&Type::method) __VA_OPT__(, ) __VA_ARGS__>)
#define JSB_OVERLOAD_T(prefix, Type, Name, script, method, ...) \
  JSB_DEFINE_NATIVE(prefix##Name##_##method, Type, script,      \
                    jsb::Overloaded<Type, JSB_SELECTOR(Type, method), __VA_ARGS__>)

// Core classes: namespace cocos2d, natives js_cocos2dx_<Class>_<method>.
#define JSB_METHOD(Class, method) \
  JSB_METHOD_T(js_cocos2dx_, cocos2d::Class, Class, #method, method)
#define JSB_METHOD_AS(Class, script, method) \
  JSB_METHOD_T(js_cocos2dx_, cocos2d::Class, Class, script, method)
// One engine signature of an overloaded method, without defaults.
#define JSB_METHOD_SIG(Class, method, Sig) \
  JSB_DEFAULTS_T(js_cocos2dx_, cocos2d::Class, Class, #method, method, Sig)
#define JSB_DEFAULTS(Class, method, Sig, ...) \
  JSB_DEFAULTS_T(js_cocos2dx_, cocos2d::Class, Class, #method, method, Sig, __VA_ARGS__)
#define JSB_DEFAULTS_AS(Class, script, method, Sig, ...) \
  JSB_DEFAULTS_T(js_cocos2dx_, cocos2d::Class, Class, script, method, Sig, __VA_ARGS__)
#define JSB_OVERLOAD(Class, method, ...) \
  JSB_OVERLOAD_T(js_cocos2dx_, cocos2d::Class, Class, #method, method, __VA_ARGS__)
#define JSB_OVERLOAD_AS(Class, script, method, ...) \
  JSB_OVERLOAD_T(js_cocos2dx_, cocos2d::Class, Class, script, method, __VA_ARGS__)

// A script constructor that converts its arguments for the engine
// constructor Type(params...): defines prefix<Name>_constructor.
#define JSB_CONVERTING_CTOR_FN(fn, Type, ...)                                  \
  bool fn(JSContext* cx, unsigned argc, JS::Value* vp) {                       \
    static constexpr jsb::Site site{#fn, __FILE__, __LINE__};                  \
    return jsb::Converting<Type, __VA_ARGS__>::call(site, cx, argc, vp);       \
  }                                                                            \
  JSB_FORMS(fn, jsb::Converting<Type, __VA_ARGS__>)
#define JSB_CONVERTING_CTOR_T(prefix, Type, Name, ...) \
  JSB_CONVERTING_CTOR_FN(prefix##Name##_constructor, Type, __VA_ARGS__)
#define JSB_CONVERTING_CTOR(Class, ...) \
  JSB_CONVERTING_CTOR_T(js_cocos2dx_, cocos2d::Class, Class, __VA_ARGS__)

// The "ctor" of a core class (last entry of its prototype table).
#define JSB_CTOR_T(prefix, Type, Name, ...)                                    \
  bool prefix##Name##_ctor(JSContext* cx, unsigned argc, JS::Value* vp) {      \
    return jsb::ctorNative<Type __VA_OPT__(, ) __VA_ARGS__>(cx, argc, vp);     \
  }                                                                            \
  static const bool JSB_CONCAT(jsb_ctor_row_, __COUNTER__) =                   \
      (jsb::tableFor<Type, false>().setCtor(jsb::checked<prefix##Name##_ctor, jsb::Forms<void()>>), true)
#define JSB_CTOR(Class, ...) JSB_CTOR_T(js_cocos2dx_, cocos2d::Class, Class, __VA_ARGS__)
