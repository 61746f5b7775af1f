// Natives whose texts are names: what the engine finds things by and gives
// back (a node's name, a component's, a custom event's, a cached frame's or
// animation's, a layout's relative names, a tile map's layer and group
// names). The engine method stays as it is; each of its std::string
// parameters and a std::string result convert as jsb::KeptText, lone
// surrogates kept, so the halves of two emoji never meet under one name:
//
//   JSB_NAMES    (Node, getChildByName);
//   JSB_NAMES_AS (EventDispatcher, "addCustomListener", addCustomEventListener);
//   JSB_NAMES_DEFAULTS (Node, removeChildByName, void(const std::string&, bool), true);
//   JSB_NAMES_OVERLOAD (Node, removeComponent, sig<bool(Component*)>, sig<bool(const std::string&)>);
//
// A converting constructor names the type itself: JSB_CONVERTING_CTOR
// (EventCustom, jsb::KeptText).
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "kit/shapes.h"

namespace jsb {

template <class T>
using NameText = std::conditional_t<std::is_same_v<Plain<T>, std::string>, KeptText, T>;

// f(), with a text result given back as a name.
template <class F>
decltype(auto) resultAsName(F&& f) {
  if constexpr (std::is_same_v<Plain<decltype(f())>, std::string>) return KeptText{f()};
  else return f();
}

template <auto method>
struct Names {
  // A static engine function, called as the shapes call one.
  template <class... A>
  decltype(auto) operator()(A&&... args) const {
    return resultAsName([&]() -> decltype(auto) { return method(std::forward<A>(args)...); });
  }
};

template <class Args>
struct NameArgs;
template <class... A>
struct NameArgs<std::tuple<A...>> {
  using type = std::tuple<NameText<A>...>;
};

template <auto method>
struct Method<Names<method>> : Method<decltype(method)> {
  using Ret = NameText<typename Method<decltype(method)>::Ret>;
  using Args = typename NameArgs<typename Method<decltype(method)>::Args>::type;
  static constexpr auto engine = method;
};
// Compilers differ on whether a class-type template argument's decltype is const.
template <auto method>
struct Method<const Names<method>> : Method<Names<method>> {};

// What the shapes' `(self->*method)(args...)` reaches for a names native.
template <auto method, class C>
auto operator->*(C* self, Names<method>) {
  return [self](auto&&... args) -> decltype(auto) {
    return resultAsName([&]() -> decltype(auto) { return (self->*method)(std::forward<decltype(args)>(args)...); });
  };
}

}  // namespace jsb

// Selects the overload of Type::method whose signature is given, as a names native.
#define JSB_NAMES_SELECTOR(Type, method)                                  \
  decltype([]<class S>(std::type_identity<S>) constexpr {                 \
    return jsb::Names<jsb::pick<S>(&Type::method)>{};                     \
  })

#define JSB_NAMES_T(prefix, Type, Name, script, method) \
  JSB_DEFINE_NATIVE(prefix##Name##_##method, Type, script, jsb::Native<Type, jsb::Names<&Type::method>{}>)
#define JSB_NAMES_DEFAULTS_T(prefix, Type, Name, script, method, Sig, ...)                                \
  JSB_DEFINE_NATIVE(prefix##Name##_##method, Type, script,                                                \
                    jsb::Native<Type, jsb::Names<jsb::pick<Sig>(&Type::method)>{} __VA_OPT__(, ) __VA_ARGS__>)
#define JSB_NAMES_OVERLOAD_T(prefix, Type, Name, script, method, ...) \
  JSB_DEFINE_NATIVE(prefix##Name##_##method, Type, script,            \
                    jsb::Overloaded<Type, JSB_NAMES_SELECTOR(Type, method), __VA_ARGS__>)

// Core classes, as JSB_METHOD, JSB_METHOD_AS, JSB_DEFAULTS and JSB_OVERLOAD.
#define JSB_NAMES(Class, method) JSB_NAMES_T(js_cocos2dx_, cocos2d::Class, Class, #method, method)
#define JSB_NAMES_AS(Class, script, method) JSB_NAMES_T(js_cocos2dx_, cocos2d::Class, Class, script, method)
#define JSB_NAMES_DEFAULTS(Class, method, Sig, ...) \
  JSB_NAMES_DEFAULTS_T(js_cocos2dx_, cocos2d::Class, Class, #method, method, Sig, __VA_ARGS__)
#define JSB_NAMES_OVERLOAD(Class, method, ...) \
  JSB_NAMES_OVERLOAD_T(js_cocos2dx_, cocos2d::Class, Class, #method, method, __VA_ARGS__)
