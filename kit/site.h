// Where a native stands, for its messages and log lines, and one report
// helper per message form. Generated and hand-written natives report
// through these only; each returns false, the native's failure. The helpers
// are defined in kit/site.cpp.
#pragma once

#include <jsapi.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <typeinfo>

#include "host/conversion_end.h"
#include "host/return_convention.h"

namespace jsb {

struct Site {
  const char* name;  // the native's name, as its log lines give it
  const char* file;
  int line;
  // The name its messages give, where it differs from the native's own.
  const char* messageName = nullptr;
  // Defined here, as the aggregate's one accessor: a site is a constexpr
  // static of its native and this is all there is to read of it.
  const char* prefix() const { return messageName ? messageName : name; }
};

// The texts more than one native gives. A native names one of these rather
// than spelling it; each is given bare or after the native's name, as the
// form's helper says.
enum class Bare {
  InvalidNativeObject,      // "Invalid Native Object"
  InvalidNativeObjectStop,  // "Invalid Native Object." (the lifecycle and reference natives)
  BadArguments,             // "Error processing arguments"
  WrongCount,               // "wrong number of arguments"
  InvalidNumberOfArguments, // "Invalid number of arguments" (the store's and some ui natives)
  InvalidAction,            // "Invalid action" (the action wrappers, after their name)
  BadControlEvent,          // "Error processing control event" (the control targets)
  NoStringFromData,         // "Error trying to create JSString from data" (XMLHttpRequest's texts)
};

// ---- with the native's name: "<name> : <text>"
// "<name> : Invalid Native Object", logged.
bool reportInvalidThis(JSContext* cx, const Site& site);
// "<name> : Error processing arguments", logged; with a list's refusal
// pending (raiseUnlisted), "<name> : " and the refusal's text instead, which
// names the value not taken.
bool reportBadArguments(JSContext* cx, const Site& site);
// "<name> : wrong number of arguments: %d, was expecting %d", raised.
bool reportArgCount(JSContext* cx, const Site& site, unsigned given, unsigned expected);
// "<name> : wrong number of arguments", raised.
bool reportArgCount(JSContext* cx, const Site& site);
// "<name> : <text>", raised, not logged; the text a shared one or the
// native's own.
bool reportNamed(JSContext* cx, const Site& site, Bare message);
bool reportNamed(JSContext* cx, const Site& site, const char* own);
// "<name> : <text>", logged.
bool reportNamedLogged(JSContext* cx, const Site& site, const char* own);
// "invalid call: <name>", raised.
bool reportInvalidCall(JSContext* cx, const Site& site);
// For a native that completes after a failure: the engine's own error
// pending (if any), then "<name> : <text>", go to the error reporter, and
// nothing stays pending for the script.
void reportNamedAndComplete(JSContext* cx, const Site& site, const char* own);

// After a list the native takes was not taken: a list's refusal pending is
// reported by reportBadArguments; what else ended it (a getter that threw,
// the end's stop, a message already raised) is passed on. False.
bool reportUnlisted(JSContext* cx, const Site& site);

// ---- bare
// The bare "Invalid Native Object", logged: an argument with no engine
// object behind it.
bool reportInvalidArgument(JSContext* cx, const Site& site);
// A bare message, logged from the site: a shared one or the native's own.
// Bare::BadArguments with a list's refusal pending is the refusal's text.
bool reportLogged(JSContext* cx, const Site& site, Bare message);
bool reportLogged(JSContext* cx, const Site& site, const char* own);
// A bare message, raised, not logged: a shared one or the native's own.
bool reportPlain(JSContext* cx, Bare message);
bool reportPlain(JSContext* cx, const char* own);

// ---- counts without a name
// "wrong number of arguments: %d, was expecting %d", raised.
bool reportCount(JSContext* cx, unsigned given, unsigned expected);
// "[<name> : ]wrong number of arguments: %d, was expecting a or b ...",
// raised; the name only with a site.
bool reportCountOneOf(JSContext* cx, const Site* site, unsigned given,
                      std::initializer_list<unsigned> expected);
// "Invalid number of arguments. Expecting: low <= args <= high", raised.
bool reportCountBetween(JSContext* cx, unsigned low, unsigned high);

// ---- what a store could not do, with its reason
// "<name>: could not save: <reason>" and "<name>: could not read: <reason>",
// raised, not logged (the store logs its own line). The name is the site's
// message name.
bool reportNotSaved(JSContext* cx, const Site& site, const char* reason);
bool reportNotRead(JSContext* cx, const Site& site, const char* reason);

// ---- a class of its own called on an object that is not one of its
// "Invalid object call for function <name>", "Invalid getter call for
// property <name>", "Invalid setter call for property <name>", raised.
enum class Misuse { Method, Getter, Setter };
bool reportMisuse(JSContext* cx, Misuse use, const char* name);

// "cc.MenuItem", "ccui.Button": an engine class as scripts name it; the
// engine's own name for a class scripts have none of.
std::string scriptClassName(const std::type_info& type);

// No message at all: the script ends uncatchably. The native is noted, so
// the host can tell the author which native ended it.
bool failSilently(const Site& site);

}  // namespace jsb

// A native's site, from its script-facing name.
#define JSB_SITE(name) static constexpr jsb::Site site{name, __FILE__, __LINE__}
// A native whose messages carry another name than its log lines.
#define JSB_SITE_AS(name, messageName) \
  static constexpr jsb::Site site{name, __FILE__, __LINE__, messageName}
