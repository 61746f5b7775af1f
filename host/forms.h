// The forms a native takes, in script terms: for each native, each list of
// arguments it accepts, in the order it tries them, and what it gives back.
// They are made from the same C++ types the native converts: each conversion
// names its script type once (`script` beside its directions), and a
// generated native's forms follow from its engine signatures. A hand-written
// native declares its forms once, beside its definition, as function types
// of C++ types and the markers below, each with its parameters' names
// (JSB_FORMS, host/checked_native.h):
//
//   JSB_FORMS(js_Lamp_setColour, form::Named<void(form::Text), "colourName">,
//             form::Named<void(float, float, float), "red", "green", "blue">);
//
// The reference (docs/api.md) and the declarations for editors
// (docs/marrowvale.d.ts) are made from them, and a test calls every form and
// checks what each gives back.
#pragma once

#include <jsapi.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "host/fixed_text.h"
#include "host/return_convention.h"

namespace jsb {

struct Form;
struct ShapeField;

// What one argument or result is, as a script author names it.
struct ScriptType {
  enum class Kind : uint8_t {
    Undefined,  // a result: nothing
    Number,
    Boolean,
    String,
    Function,   // a script function; `call` its own form where it is known
    Class,      // an object bound to the engine class `engine` (null: to any engine class)
    Shape,      // a plain object with `fields`, named `name` ("cc.Point")
    List,       // an array of `element`, of `length` items when that is fixed
    Map,        // keys and values of `element`: taken from an object's own properties,
                // given as an array object carrying each key as its own property (so it
                // converts back as a map); `name` "number" where its keys are decimal numbers
    Object,     // an object the native reads by names of its own (a delegate) or keeps as
                // it is (a target, a root)
    Binary,     // binary data of the built-in class `name` ("ArrayBuffer", "Uint8Array")
    Any,        // any value
    Never,      // no script value converts to it; as a result, null
  };
  Kind kind;
  const char* name = nullptr;
  const std::type_info* engine = nullptr;  // a class's; a never's, where it is the engine's
  const ScriptType* element = nullptr;
  const ShapeField* fields = nullptr;
  uint8_t fieldCount = 0;
  uint8_t length = 0;
  const Form* call = nullptr;
};

struct ShapeField {
  const char* name;
  const ScriptType* type;
  bool optional = false;
};

// The script types every conversion and form shares.
namespace types {
using K = ScriptType::Kind;
inline constexpr ScriptType undefined{.kind = K::Undefined};
inline constexpr ScriptType number{.kind = K::Number};
inline constexpr ScriptType boolean{.kind = K::Boolean};
inline constexpr ScriptType string{.kind = K::String};
inline constexpr ScriptType function{.kind = K::Function};
inline constexpr ScriptType object{.kind = K::Object};
inline constexpr ScriptType any{.kind = K::Any};
inline constexpr ScriptType never{.kind = K::Never};
inline constexpr ScriptType anyEngineObject{.kind = K::Class};
inline constexpr ScriptType arrayBuffer{.kind = K::Binary, .name = "ArrayBuffer"};
inline constexpr ScriptType arrayBufferView{.kind = K::Binary, .name = "ArrayBufferView"};
inline constexpr ScriptType uint8Array{.kind = K::Binary, .name = "Uint8Array"};
inline constexpr ScriptType uint32Array{.kind = K::Binary, .name = "Uint32Array"};
}  // namespace types

enum class Arity : uint8_t { One, Optional, Rest };

struct FormParam {
  const ScriptType* type;
  Arity arity = Arity::One;
  bool nullable = false;  // null may come instead (an argument the engine gives)
};

struct Form {
  const ScriptType* result;
  bool nullable = false;     // the result may be null
  bool undefinable = false;  // the result may be undefined
  const FormParam* params = nullptr;
  unsigned count = 0;
  const char* const* names = nullptr;  // each parameter's name, beside params; a null
                                       // array or entry where none is known
};

// A native's forms. A constructor that `new` cannot call has none and is
// refused.
struct FormList {
  const Form* forms;
  unsigned count;
  bool refused = false;
};

// The script type of C++ type T: the conversion's `script` (convert/traits.h
// defines the template) or a marker's.
template <class T>
struct ScriptTypeOf;

// Markers for what no C++ type a native converts stands for: the forms of
// hand-written natives, below the conversions too.
namespace form {
struct Any {};        // any value
struct Text {};       // a string
struct Number {};     // a number
struct Boolean {};    // a boolean
struct Function {};   // a script function
struct Object {};     // an object the native reads by names of its own, or keeps
template <class Sig>
struct Callback {};   // a script function the native keeps and calls with Sig's
                      // arguments, wanting Sig's result back
struct ArrayBuffer {};
struct ArrayBufferView {};  // a typed array or a DataView
struct Uint8Array {};
struct Uint32Array {};
template <class T>
struct Optional {};   // an argument that may be left out
template <class T>
struct Rest {};       // the last argument, repeated any number of times (none too)
template <class T, uint8_t length = 0>
struct ListOf {};     // an array of T; of `length` items where that is not 0
template <class T>
struct OrNull {};     // a result of T, or null; an argument the engine gives that may be null
template <class T>
struct OrUndefined {};  // a result of T, or undefined
// Signature Sig with its parameters' names, in order.
template <class Sig, FixedText... names>
struct Named {};
}  // namespace form

template <>
struct ScriptTypeOf<void> {
  static constexpr const ScriptType* value = &types::undefined;
};
template <>
struct ScriptTypeOf<form::Any> {
  static constexpr const ScriptType* value = &types::any;
};
template <>
struct ScriptTypeOf<form::Text> {
  static constexpr const ScriptType* value = &types::string;
};
template <>
struct ScriptTypeOf<form::Number> {
  static constexpr const ScriptType* value = &types::number;
};
template <>
struct ScriptTypeOf<form::Boolean> {
  static constexpr const ScriptType* value = &types::boolean;
};
template <>
struct ScriptTypeOf<form::Function> {
  static constexpr const ScriptType* value = &types::function;
};
template <>
struct ScriptTypeOf<form::Object> {
  static constexpr const ScriptType* value = &types::object;
};
template <>
struct ScriptTypeOf<form::ArrayBuffer> {
  static constexpr const ScriptType* value = &types::arrayBuffer;
};
template <>
struct ScriptTypeOf<form::ArrayBufferView> {
  static constexpr const ScriptType* value = &types::arrayBufferView;
};
template <>
struct ScriptTypeOf<form::Uint8Array> {
  static constexpr const ScriptType* value = &types::uint8Array;
};
template <>
struct ScriptTypeOf<form::Uint32Array> {
  static constexpr const ScriptType* value = &types::uint32Array;
};
template <class T, uint8_t length>
struct ScriptTypeOf<form::ListOf<T, length>> {
  static constexpr ScriptType list{
      .kind = ScriptType::Kind::List, .element = ScriptTypeOf<T>::value, .length = length};
  static constexpr const ScriptType* value = &list;
};

// What a native gives back of C++ type R, and whether that may be null: a
// pointer may be (a missing file's sprite, a node without a parent), a value
// never; a type no value converts to is always null, which its type says.
// A conversion whose result differs from what it takes specialises it.
template <class R, class = void>
struct ResultOf {
  static constexpr const ScriptType* type = ScriptTypeOf<R>::value;
  static constexpr bool nullable = std::is_pointer_v<R> && type->kind != ScriptType::Kind::Never;
  static constexpr bool undefinable = false;
};
template <class R>
struct ResultOf<R, std::enable_if_t<!std::is_same_v<R, std::remove_cvref_t<R>>>>
    : ResultOf<std::remove_cvref_t<R>> {};
template <>
struct ResultOf<void> {
  static constexpr const ScriptType* type = &types::undefined;
  static constexpr bool nullable = false;
  static constexpr bool undefinable = false;
};
template <class T>
struct ResultOf<form::OrNull<T>> : ResultOf<T> {
  static constexpr bool nullable = true;
};
template <class T>
struct ResultOf<form::OrUndefined<T>> : ResultOf<T> {
  static constexpr bool undefinable = true;
};

template <class A>
struct ParamOf {
  static constexpr FormParam value{ScriptTypeOf<A>::value, Arity::One};
};
template <class T>
struct ParamOf<form::Optional<T>> {
  static constexpr FormParam value{ScriptTypeOf<T>::value, Arity::Optional};
};
template <class T>
struct ParamOf<form::Rest<T>> {
  static constexpr FormParam value{ScriptTypeOf<T>::value, Arity::Rest};
};
template <class T>
struct ParamOf<form::OrNull<T>> {
  static constexpr FormParam value{ScriptTypeOf<T>::value, Arity::One, /*nullable*/ true};
};

// A form whose result is of C++ type R: every form is made here, so none
// leaves out what its result may be.
template <class R>
constexpr Form formReturning(const FormParam* params, unsigned count,
                             const char* const* names = nullptr) {
  return {.result = ResultOf<R>::type,
          .nullable = ResultOf<R>::nullable,
          .undefinable = ResultOf<R>::undefinable,
          .params = params,
          .count = count,
          .names = names};
}

// The form of one signature R(A...), or of form::Named<R(A...), names...>.
template <class Sig>
struct FormOf;
template <class R, class... A>
struct FormOf<R(A...)> {
  static constexpr std::array<FormParam, sizeof...(A)> params{ParamOf<A>::value...};
  static constexpr Form value = formReturning<R>(params.data(), sizeof...(A));
};
template <class R, class... A, FixedText... names>
struct FormOf<form::Named<R(A...), names...>> {
  static_assert(sizeof...(names) == sizeof...(A), "one name for each parameter, in order");
  static constexpr std::array<const char*, sizeof...(A)> list{names.text...};
  static constexpr Form value =
      formReturning<R>(FormOf<R(A...)>::params.data(), sizeof...(A), list.data());
};

template <class Sig>
struct ScriptTypeOf<form::Callback<Sig>> {
  static constexpr ScriptType type{.kind = ScriptType::Kind::Function, .call = &FormOf<Sig>::value};
  static constexpr const ScriptType* value = &type;
};

// Forms declared by hand, in the order the native tries them.
template <class... Sigs>
struct Forms {
  static_assert(sizeof...(Sigs) > 0, "a native takes at least one form: void() for none");
  static constexpr std::array<Form, sizeof...(Sigs)> all{FormOf<Sigs>::value...};
  static constexpr FormList forms{all.data(), sizeof...(Sigs)};
};

// A constructor `new` cannot call.
struct RefusedForms {
  static constexpr FormList forms{nullptr, 0, /*refused*/ true};
};

// A native whose forms are declared apart from where it is defined for
// script (JSB_FORMS), or never: the reference's test fails on one that
// scripts can reach without.
struct NoForms {};

// Every native as script reaches it, with its forms (null where none were
// declared), linked at start-up by JSB_FORMS and jsb::checked
// (host/checked_native.h): a native the kit's declarations define, or one
// written by hand, with its name in C++ (js_cocos2dx_Node_setPosition); one
// the kit checks with its forms (a class's constructor or "ctor"), without.
class FormsEntry {
 public:
  FormsEntry(JSNative native, const FormList* forms, const char* name = nullptr);
  FormsEntry(const FormsEntry&) = delete;
  FormsEntry& operator=(const FormsEntry&) = delete;
  JSNative native() const { return native_; }
  const FormList* forms() const { return forms_; }
  const char* name() const { return name_; }
  const FormsEntry* next() const { return next_; }

 private:
  const JSNative native_;
  const FormList* const forms_;
  const char* const name_;
  const FormsEntry* const next_;
};

// The first of every entry; the rest follow by next().
const FormsEntry* firstFormsEntry();

// The forms of function object fun, as declared; null where none were, or
// where fun is no native of ours.
const FormList* formsOfFunction(JSObject* fun);

// How many places declare the forms of function object fun: one for every
// native of ours that declares them, as each must.
unsigned formsDeclarations(JSObject* fun);

// The forms as script values, for the reference's generator and the test
// that calls every form:
//   null                                  none declared
//   {refused: true, forms: []}            a constructor new cannot call
//   {refused: false, forms: [{result, nullable?, undefinable?, params: [{type, arity, name?}]}]}
// where nullable is true where the result may be null, undefinable where it
// may be undefined (a response header the response has not), name is the
// parameter's name where it is known, arity is "one", "optional" or "rest" and a type is
//   {kind, name?, engine?, proto?, element?, length?, fields?: [{name, type, optional}], call?}
// kind is the ScriptType::Kind in lower case ("number", "class", ...); a
// class gives its engine type's name and, where the running runtime has
// registered it, its prototype. A "map" given back is an array object that
// carries each key as its own property, never a plain object.
JSB_MUST_CHECK bool formsValue(JSContext* cx, JS::HandleObject fun, JS::MutableHandleValue out);
// One form, or one type, as formsValue gives them (a parameter that may be
// null has nullable: true), for tables of forms that are no native's.
JSB_MUST_CHECK bool formValue(JSContext* cx, const Form& form, JS::MutableHandleValue out);
JSB_MUST_CHECK bool scriptTypeValue(JSContext* cx, const ScriptType& type,
                                    JS::MutableHandleValue out);

}  // namespace jsb
