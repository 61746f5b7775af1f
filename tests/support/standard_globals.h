// The names a global of the script engine has before a host adds any: what a
// walk of everything the host binds leaves out.
#pragma once

#include <js/CompilationAndEvaluation.h>
#include <js/GlobalObject.h>
#include <js/SourceText.h>
#include <jsapi.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace jstest {

// The standard classes' hooks, as the host's global has them, and nothing of
// the host's. Empty (with the engine's error cleared) when the bare global
// could not be made or read.
inline std::vector<std::string> standardGlobalNames(JSContext* cx) {
  static const JSClass bareGlobal = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps,
                                     nullptr, nullptr, nullptr};
  JS::RealmOptions options;
  JS::RootedObject bare(cx, JS_NewGlobalObject(cx, &bareGlobal, nullptr, JS::FireOnNewGlobalHook,
                                               options));
  if (!bare) {
    JS_ClearPendingException(cx);
    return {};
  }
  JSAutoRealm realm(cx, bare);
  const char* src = "Object.getOwnPropertyNames(globalThis).join('\\n')";
  JS::CompileOptions compile(cx);
  JS::SourceText<mozilla::Utf8Unit> text;
  JS::RootedValue names(cx);
  if (!text.init(cx, src, std::strlen(src), JS::SourceOwnership::Borrowed) ||
      !JS::Evaluate(cx, compile, text, &names) || !names.isString()) {
    JS_ClearPendingException(cx);
    return {};
  }
  JS::RootedString joinedText(cx, names.toString());
  JS::UniqueChars joined = JS_EncodeStringToUTF8(cx, joinedText);
  std::vector<std::string> out;
  std::istringstream in(joined ? joined.get() : "");
  for (std::string name; std::getline(in, name);) out.push_back(name);
  return out;
}

}  // namespace jstest
