// Where a native stands, for its messages and log lines, and one report
// helper per message form. Generated and hand-written natives report
// through these only; each returns false, the native's failure.
#pragma once

#include <jsapi.h>

#include <initializer_list>

#include "host/return_convention.h"

namespace jsb {

struct Site {
  const char* name;  // the native's name, as its log lines give it
  const char* file;
  int line;
  // The name its messages give, where it differs from the native's own.
  const char* messageName = nullptr;
  const char* prefix() const { return messageName ? messageName : name; }
};

// "<name> : Invalid Native Object", logged.
bool reportInvalidThis(JSContext* cx, const Site& site);
// The bare "Invalid Native Object", logged: an argument not bound to an
// engine object of the parameter's class.
bool reportInvalidArgument(JSContext* cx, const Site& site);
// "<name> : Error processing arguments", logged.
bool reportBadArguments(JSContext* cx, const Site& site);
// No message at all: the script ends uncatchably. The native is noted, so
// the host can tell the author which native ended it.
bool failSilently(const Site& site);
// "<name> : wrong number of arguments: %d, was expecting %d", raised.
bool reportArgCount(JSContext* cx, const Site& site, unsigned given, unsigned expected);
// "<name> : wrong number of arguments", raised.
bool reportArgCount(JSContext* cx, const Site& site);
// A message of the native's own (or a bare one), logged from the site.
bool reportLogged(JSContext* cx, const Site& site, const char* message);
// A bare message, raised, not logged.
bool reportPlain(JSContext* cx, const char* message);
// "wrong number of arguments: %d, was expecting %d", raised, no name.
bool reportCount(JSContext* cx, unsigned given, unsigned expected);

// "[<name> : ]wrong number of arguments: %d, was expecting a or b ...",
// raised; the name only with a site.
bool reportCountOneOf(JSContext* cx, const Site* site, unsigned given,
                      std::initializer_list<unsigned> expected);
// "Invalid number of arguments. Expecting: low <= args <= high", raised.
bool reportCountBetween(JSContext* cx, unsigned low, unsigned high);

// What a store could not do, with its reason: "<name>: could not save:
// <reason>" and "<name>: could not read: <reason>", raised, not logged (the
// store logs its own line). The name is the site's message name.
bool reportNotSaved(JSContext* cx, const Site& site, const char* reason);
bool reportNotRead(JSContext* cx, const Site& site, const char* reason);

// The messages that carry no name. A hand-written native names one of
// these rather than spelling its text.
enum class Bare {
  InvalidNativeObject,      // "Invalid Native Object"
  InvalidNativeObjectStop,  // "Invalid Native Object." (the lifecycle and reference natives)
  BadArguments,             // "Error processing arguments"
  WrongCount,               // "wrong number of arguments"
  InvalidNumberOfArguments, // "Invalid number of arguments" (the store's and some ui natives)
};
const char* bareText(Bare message);
// A bare message, logged from the site.
bool reportLogged(JSContext* cx, const Site& site, Bare message);
// A bare message, raised, not logged.
bool reportPlain(JSContext* cx, Bare message);

}  // namespace jsb

// A native's site, from its script-facing name.
#define JSB_SITE(name) static constexpr jsb::Site site{name, __FILE__, __LINE__}
// A native whose messages carry another name than its log lines.
#define JSB_SITE_AS(name, messageName) \
  static constexpr jsb::Site site{name, __FILE__, __LINE__, messageName}
