#include "kit/hand_native.h"

#include <string>

#include "host/report.h"

namespace jsb {

bool reportInvalidThis(JSContext* cx, const Site& site) {
  jsb_report_logged(cx, site.file, site.line, site.name, "%s : Invalid Native Object",
                    site.prefix());
  return false;
}

bool reportInvalidArgument(JSContext* cx, const Site& site) {
  return reportLogged(cx, site, Bare::InvalidNativeObject);
}

bool reportBadArguments(JSContext* cx, const Site& site) {
  jsb_report_logged(cx, site.file, site.line, site.name, "%s : Error processing arguments",
                    site.prefix());
  return false;
}

bool failSilently(const Site& site) { return jsb_fail_silently(site.name); }

// Count reports are raised, never logged, whatever is pending.
bool reportArgCount(JSContext* cx, const Site& site, unsigned given, unsigned expected) {
  JS_ReportErrorUTF8(cx, "%s : wrong number of arguments: %d, was expecting %d", site.prefix(),
                     int(given), int(expected));
  return false;
}

bool reportArgCount(JSContext* cx, const Site& site) {
  JS_ReportErrorUTF8(cx, "%s : wrong number of arguments", site.prefix());
  return false;
}

bool reportLogged(JSContext* cx, const Site& site, const char* message) {
  jsb_report_logged(cx, site.file, site.line, site.name, "%s", message);
  return false;
}

bool reportPlain(JSContext* cx, const char* message) {
  JS_ReportErrorUTF8(cx, "%s", message);
  return false;
}

bool reportCount(JSContext* cx, unsigned given, unsigned expected) {
  JS_ReportErrorUTF8(cx, "wrong number of arguments: %d, was expecting %d", int(given),
                     int(expected));
  return false;
}

bool reportCountOneOf(JSContext* cx, const Site* site, unsigned given,
                      std::initializer_list<unsigned> expected) {
  std::string choices;
  for (unsigned count : expected) {
    if (!choices.empty()) choices += " or ";
    choices += std::to_string(count);
  }
  if (site) {
    JS_ReportErrorUTF8(cx, "%s : wrong number of arguments: %d, was expecting %s", site->prefix(),
                       int(given), choices.c_str());
  } else {
    JS_ReportErrorUTF8(cx, "wrong number of arguments: %u, was expecting %s", given, choices.c_str());
  }
  return false;
}

bool reportCountBetween(JSContext* cx, unsigned low, unsigned high) {
  JS_ReportErrorUTF8(cx, "Invalid number of arguments. Expecting: %u <= args <= %u", low, high);
  return false;
}

const char* bareText(Bare message) {
  switch (message) {
    case Bare::InvalidNativeObject: return "Invalid Native Object";
    case Bare::InvalidNativeObjectStop: return "Invalid Native Object.";
    case Bare::BadArguments: return "Error processing arguments";
    case Bare::WrongCount: return "wrong number of arguments";
    case Bare::InvalidNumberOfArguments: return "Invalid number of arguments";
  }
  return "";
}

bool reportLogged(JSContext* cx, const Site& site, Bare message) {
  return reportLogged(cx, site, bareText(message));
}

bool reportPlain(JSContext* cx, Bare message) { return reportPlain(cx, bareText(message)); }

bool thisObject(JSContext* cx, const JS::CallArgs& args, JS::MutableHandleObject out) {
  if (args.thisv().isObject()) {
    out.set(&args.thisv().toObject());
    return true;
  }
  return args.computeThis(cx, out);
}

}  // namespace jsb
