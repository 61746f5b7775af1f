/*
 * Builds the failure messages of natives and sends each down one of two routes: raised as a script
 * exception through raiseMessage, or handed to jsb_report_logged with the site's file, line and
 * name. The report functions with a bool result return false on either route, so a native can
 * return the call itself as its failure. Shared texts come from bareText; where arguments were
 * bad, a pending list refusal takes the shared text's place.
 */
#include "kit/site.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "host/class_registry.h"
#include "host/end_interrupt.h"
#include "host/report.h"

namespace jsb {

namespace {

// There is no default case, so a compiler that checks enum switches can point out a Bare added
// without its text; the empty string is only reached by a value outside the list.
const char* bareText(Bare message) {
  switch (message) {
    case Bare::InvalidNativeObject: return "Invalid Native Object";
    case Bare::InvalidNativeObjectStop: return "Invalid Native Object.";
    case Bare::BadArguments: return "Error processing arguments";
    case Bare::WrongCount: return "wrong number of arguments";
    case Bare::InvalidNumberOfArguments: return "Invalid number of arguments";
    case Bare::InvalidAction: return "Invalid action";
    case Bare::BadControlEvent: return "Error processing control event";
    case Bare::NoStringFromData: return "Error trying to create JSString from data";
  }
  return "";
}

// Raises the message as the script's exception. Once the end's stop is due,
// a native's failure is that stop (a getter stopped while an argument
// converted): nothing is raised for a catch block of the caller to take.
__attribute__((format(printf, 2, 3))) void raiseMessage(JSContext* cx, const char* format, ...) {
  if (jsb_end_interrupt_stopped()) return;
  va_list args;
  va_start(args, format);
  const std::string message = jsb_vformat(format, args);
  va_end(args);
  // The finished text is passed through "%s" because a name or reason inside it may hold percent
  // signs, which would otherwise be read as conversions.
  JS_ReportErrorUTF8(cx, "%s", message.c_str());
}

}  // namespace

// ---- with the native's name

bool reportNamedLogged(JSContext* cx, const Site& site, const char* own) {
  jsb_report_logged(cx, site.file, site.line, site.name, "%s : %s", site.prefix(), own);
  return false;
}

bool reportNamed(JSContext* cx, const Site& site, const char* own) {
  raiseMessage(cx, "%s : %s", site.prefix(), own);
  return false;
}

bool reportNamed(JSContext* cx, const Site& site, Bare message) {
  return reportNamed(cx, site, bareText(message));
}

bool reportInvalidThis(JSContext* cx, const Site& site) {
  return reportNamedLogged(cx, site, bareText(Bare::InvalidNativeObject));
}

bool reportBadArguments(JSContext* cx, const Site& site) {
  std::string refused;
  // A true result means refused holds the refusal's text, which is reported instead of the shared
  // one, so a single report is made either way.
  if (takeUnlisted(cx, &refused)) return reportNamedLogged(cx, site, refused.c_str());
  return reportNamedLogged(cx, site, bareText(Bare::BadArguments));
}

bool reportUnlisted(JSContext* cx, const Site& site) {
  // Only asks whether a refusal is pending and leaves taking it to reportBadArguments. Otherwise
  // nothing is reported, so an exception already pending is not replaced.
  return unlistedPending(cx) ? reportBadArguments(cx, site) : false;
}

// Count reports are raised, never logged, whatever is pending.
bool reportArgCount(JSContext* cx, const Site& site, unsigned given, unsigned expected) {
  raiseMessage(cx, "%s : wrong number of arguments: %d, was expecting %d", site.prefix(),
                     int(given), int(expected));
  return false;
}

bool reportArgCount(JSContext* cx, const Site& site) {
  return reportNamed(cx, site, Bare::WrongCount);
}

void reportNamedAndComplete(JSContext* cx, const Site& site, const char* own) {
  // An engine error still pending goes out first, since raising the native's own message would
  // replace it; the second call then reports that message and leaves nothing pending.
  jsb_report_pending_exception(cx);
  reportNamed(cx, site, own);
  jsb_report_pending_exception(cx);
}

bool reportInvalidCall(JSContext* cx, const Site& site) {
  raiseMessage(cx, "invalid call: %s", site.prefix());
  return false;
}

// ---- bare

bool reportLogged(JSContext* cx, const Site& site, const char* own) {
  jsb_report_logged(cx, site.file, site.line, site.name, "%s", own);
  return false;
}

bool reportLogged(JSContext* cx, const Site& site, Bare message) {
  std::string refused;
  // The message is compared first, so a refusal is taken only for BadArguments and stays untouched
  // under any other text.
  if (message == Bare::BadArguments && takeUnlisted(cx, &refused)) return reportLogged(cx, site, refused.c_str());
  return reportLogged(cx, site, bareText(message));
}

bool reportInvalidArgument(JSContext* cx, const Site& site) {
  return reportLogged(cx, site, Bare::InvalidNativeObject);
}

bool reportPlain(JSContext* cx, const char* own) {
  raiseMessage(cx, "%s", own);
  return false;
}

bool reportPlain(JSContext* cx, Bare message) { return reportPlain(cx, bareText(message)); }

// ---- counts without a name

bool reportCount(JSContext* cx, unsigned given, unsigned expected) {
  raiseMessage(cx, "wrong number of arguments: %d, was expecting %d", int(given),
                     int(expected));
  return false;
}

bool reportCountOneOf(JSContext* cx, const Site* site, unsigned given,
                      std::initializer_list<unsigned> expected) {
  std::string choices;
  for (unsigned count : expected) {
    // The separator is skipped while choices is empty, so {1, 2, 4} becomes "1 or 2 or 4".
    if (!choices.empty()) choices += " or ";
    choices += std::to_string(count);
  }
  if (site) {
    raiseMessage(cx, "%s : wrong number of arguments: %d, was expecting %s", site->prefix(),
                       int(given), choices.c_str());
  } else {
    raiseMessage(cx, "wrong number of arguments: %u, was expecting %s", given, choices.c_str());
  }
  return false;
}

bool reportCountBetween(JSContext* cx, unsigned low, unsigned high) {
  // Both bounds are inclusive: low 1 and high 3 give "Expecting: 1 <= args <= 3".
  raiseMessage(cx, "Invalid number of arguments. Expecting: %u <= args <= %u", low, high);
  return false;
}

// ---- the store

bool reportNotSaved(JSContext* cx, const Site& site, const char* reason) {
  raiseMessage(cx, "%s: could not save: %s", site.prefix(), reason);
  return false;
}

bool reportNotRead(JSContext* cx, const Site& site, const char* reason) {
  raiseMessage(cx, "%s: could not read: %s", site.prefix(), reason);
  return false;
}

// ---- a class's own objects misused

bool reportMisuse(JSContext* cx, Misuse use, const char* name) {
  // Each form ends in a space, as the name is appended directly; whatever is neither Method nor
  // Getter gets the setter text.
  const char* form = use == Misuse::Method   ? "Invalid object call for function "
                     : use == Misuse::Getter ? "Invalid getter call for property "
                                             : "Invalid setter call for property ";
  raiseMessage(cx, "%s%s", form, name);
  return false;
}

std::string scriptClassName(const std::type_info& type) {
  const std::string& engine = jsb_type_name(type);
  const JSClassRecord* record = jsb_class_registry_find(type);
  // Without a registered script class there is no script name to build, so the engine's name is
  // returned unchanged.
  if (!record || !record->jsclass) return engine;
  // Searching backwards from position 0 can match only at the start, making this a prefix test:
  // cocos2d::ui::Button with a class named Button gives "ccui.Button", while a type outside that
  // namespace gets "cc.".
  const bool onCcui = engine.rfind("cocos2d::ui::", 0) == 0;
  return std::string(onCcui ? "ccui." : "cc.") + record->jsclass->name;
}

bool failSilently(const Site& site) { return jsb_fail_silently(site.name); }

}  // namespace jsb
