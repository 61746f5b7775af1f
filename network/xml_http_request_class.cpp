// The script class XMLHttpRequest. Its objects are bound to their native
// through the proxy tables, which the natives use both ways: the request
// finds its script object when it calls handlers, a call finds its request.
// The class carries no binding slot of the kit's classes: the tables find its
// objects.
#include <js/Conversions.h>
#include <js/PropertySpec.h>
#include <jsapi.h>

#include <new>
#include <string>

#include "KeepAlive.h"
#include "convert/conversions.h"
#include "host/held.h"
#include "host/hooks.h"
#include "host/proxy.h"
#include "kit/construction.h"
#include "kit/hand_native.h"
#include "network/xml_http_request.h"

namespace form = jsb::form;

namespace {

// Puts a native request in front of script as a class with handlers, properties and methods. Each
// getter, setter and method enters through withNative, which finds the request behind "this",
// holds it and runs a short body that delegates to it or answers a fixed value. The tables near
// the end gather these functions, and registration builds the class from them and stores its
// prototype. The constructor starts from that shared prototype, so registration comes before the
// first construction, and a shutdown hook lets the prototype go.
void finalize(JS::GCContext*, JSObject*) {}
// The seventh slot is the finalizer, and it is empty because the class reserves no slot for a
// native: a dying object has nothing of its own to free.
const JSClassOps kOps = {nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, finalize, nullptr, nullptr, nullptr};
const JSClass kClass = {"XMLHttpRequest", JSCLASS_FOREGROUND_FINALIZE, &kOps, nullptr, nullptr, nullptr};

// The prototype of this runtime's class, given to every new object.
jsb::HeldObject prototype;
void dropPrototype(JSContext*) { prototype.reset(); }
// Constructing this static registers the hook while the program loads, so no code here calls
// dropPrototype itself.
const jsb::OnShutdown releasePrototype(dropPrototype);

using Use = jsb::Misuse;

// Runs body(native, args) with the native held until it returns: converting
// an argument may run script.
template <class Body>
bool withNative(JSContext* cx, unsigned argc, JS::Value* vp, Use use, const char* name,
                Body&& body) {
  // The CallArgs is only a view of vp, so what the body writes to rval() is what the engine reads
  // once this returns.
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // Found through its binding: an object bound anew since (a "ctor" called
  // on it) no longer reaches the request, which may be gone. An object with
  // no request (another class's, the prototype, one whose native is gone)
  // is a misuse.
  MinXmlHttpRequest* native = jsb::computedThis<MinXmlHttpRequest>(
      cx, args, [&](JSContext* c) { return jsb::reportMisuse(c, use, name); });
  // Without a request the body never runs, and false tells the engine that the call failed.
  if (!native) return false;
  // A local of this function, so the hold ends only after the body's result has been computed.
  cocos2d::KeepAlive alive(native);
  return body(native, args);
}

// Shared by the seven handler getters: "which" picks the handler, while "name" serves only the
// misuse report.
bool getHandler(JSContext* cx, unsigned argc, JS::Value* vp, MinXmlHttpRequest::Handler which,
                const char* name) {
  return withNative(cx, argc, vp, Use::Getter, name, [&](MinXmlHttpRequest* self, auto& args) {
    JSObject* handler = self->handler(which);
    // A handler that is not set reads as null, not undefined.
    if (handler) args.rval().setObject(*handler);
    else args.rval().setNull();
    return true;
  });
}

bool setHandler(JSContext* cx, unsigned argc, JS::Value* vp, MinXmlHttpRequest::Handler which,
                const char* name) {
  return withNative(cx, argc, vp, Use::Setter, name, [&](MinXmlHttpRequest* self, auto& args) {
    // With no argument, get(0) yields undefined instead of reading past the end. The value goes on
    // unchecked: what counts as a handler is for the request to decide.
    self->setHandler(which, args.get(0));
    return jsb::returnUndefined(args);
  });
}

}  // namespace

bool js_MinXmlHttpRequest_constructor(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // Rooted and passed by address, so prototypeForConstruction can put another prototype in its
  // place before the object is made.
  JS::RootedObject proto(cx, prototype.get());
  if (!jsb::prototypeForConstruction(cx, args, &proto)) return false;
  // With nothrow a failed allocation gives null, which becomes a script out-of-memory error
  // instead of a C++ exception passing through the engine.
  auto* native = new (std::nothrow) MinXmlHttpRequest();
  if (!native) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  // Hands the creation reference to the autorelease pool before anything else can fail, so the two
  // failure returns below need no cleanup. The pool releases later, not at once, so the native
  // stays valid for the rest of this call.
  native->autorelease();
  JS::RootedObject obj(cx, JS_NewObjectWithGivenProto(cx, &kClass, proto));
  // The engine has already reported this failure, unlike the failed binding below, which is
  // reported here.
  if (!obj) return false;
  // Until this succeeds withNative finds no request for the object, so the object is returned to
  // script only afterwards.
  if (!jsb_bind_and_root_proxy(native, obj, "XMLHttpRequest")) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  args.rval().setObject(*obj);
  return true;
}
JSB_FORMS(js_MinXmlHttpRequest_constructor, void());

// ---- handlers

#define XHR_HANDLER(prop, which)                                                        \
  bool js_MinXmlHttpRequest_get_##prop(JSContext* cx, unsigned argc, JS::Value* vp) {   \
    return getHandler(cx, argc, vp, MinXmlHttpRequest::which, #prop);                   \
  }                                                                                     \
  bool js_MinXmlHttpRequest_set_##prop(JSContext* cx, unsigned argc, JS::Value* vp) {   \
    return setHandler(cx, argc, vp, MinXmlHttpRequest::which, #prop);                   \
  }
// Each line defines a getter and a setter: this one makes js_MinXmlHttpRequest_get_onloadstart and
// js_MinXmlHttpRequest_set_onloadstart. XHR_RW pastes the same names together in the table below,
// so the spelling must agree in both places.
XHR_HANDLER(onloadstart, kOnLoadStart)
XHR_HANDLER(onabort, kOnAbort)
XHR_HANDLER(onerror, kOnError)
XHR_HANDLER(onload, kOnLoad)
XHR_HANDLER(onloadend, kOnLoadEnd)
XHR_HANDLER(ontimeout, kOnTimeout)
XHR_HANDLER(onreadystatechange, kOnReadyStateChange)
#undef XHR_HANDLER

// ---- the other properties

bool js_MinXmlHttpRequest_get_responseType(JSContext* cx, unsigned argc, JS::Value* vp) {
  // The answer is the empty string whatever was assigned before. The request is not used, yet a
  // wrong "this" is still a misuse.
  return withNative(cx, argc, vp, Use::Getter, "responseType", [&](auto*, auto& args) {
    args.rval().setString(JS_GetEmptyString(cx));
    return true;
  });
}

bool js_MinXmlHttpRequest_set_responseType(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Setter, "responseType", [&](auto* self, auto& args) {
    // The && sets the undefined result only after success; a refusal returns false as it is.
    return self->setResponseType(cx, args.get(0)) && jsb::returnUndefined(args);
  });
}

bool js_MinXmlHttpRequest_get_withCredentials(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Getter, "withCredentials", [&](auto* self, auto& args) {
    args.rval().setBoolean(self->withCredentials());
    return true;
  });
}

bool js_MinXmlHttpRequest_set_withCredentials(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Setter, "withCredentials", [&](auto* self, auto& args) {
    // A missing argument counts as undefined and clears the flag, as 0 does. Strings are tested
    // apart because ToBoolean would make an empty one false: here both "" and "false" set it.
    JS::HandleValue v = args.get(0);
    // Null leaves the flag; strings set it whatever their text, numbers
    // when they are neither 0 nor NaN.
    if (!v.isNull()) self->setWithCredentials(v.isString() || JS::ToBoolean(v));
    return jsb::returnUndefined(args);
  });
}

bool js_MinXmlHttpRequest_get_timeout(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Getter, "timeout", [&](auto* self, auto& args) {
    // A null value means the conversion failed, so the getter fails instead of giving script null.
    // Through the cast an unsigned 18446744073709551615 comes back as -1.
    args.rval().set(long_long_to_jsval(cx, static_cast<long long>(self->timeout())));
    return !args.rval().isNull();
  });
}

bool js_MinXmlHttpRequest_set_timeout(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Setter, "timeout", [&](auto* self, auto& args) {
    long long milliseconds = 0;
    // A failed conversion returns before setTimeout, so the old time-out stays. A converted -1
    // goes on as 18446744073709551615.
    if (!jsval_to_long_long(cx, args.get(0), &milliseconds)) return false;
    // A negative time-out is a very large one.
    self->setTimeout(static_cast<uint64_t>(milliseconds));
    return jsb::returnUndefined(args);
  });
}

bool js_MinXmlHttpRequest_get_readyState(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Getter, "readyState", [&](auto* self, auto& args) {
    args.rval().setInt32(self->readyState());
    return true;
  });
}

bool js_MinXmlHttpRequest_get_status(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Getter, "status", [&](auto* self, auto& args) {
    args.rval().setInt32(self->status());
    return true;
  });
}

bool js_MinXmlHttpRequest_get_statusText(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Getter, "statusText", [&](auto* self, auto& args) {
    // This value is not rooted, so nothing that may collect garbage can be put between making it
    // and storing it in rval().
    JS::Value text = string_to_jsval(cx, self->statusText());
    if (text.isNull()) return jsb::reportPlain(cx, jsb::Bare::NoStringFromData);
    args.rval().set(text);
    return true;
  });
}

bool js_MinXmlHttpRequest_get_responseText(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Getter, "responseText", [&](auto* self, auto& args) {
    // The request writes the result into rval() itself, and its return value alone decides whether
    // the getter succeeds.
    return self->getResponseText(cx, args.rval());
  });
}

bool js_MinXmlHttpRequest_get_responseXML(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Getter, "responseXML", [&](auto*, auto& args) {
    // Always null, whatever the response holds: nothing is parsed into a document here.
    args.rval().setNull();
    return true;
  });
}

bool js_MinXmlHttpRequest_get_response(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Getter, "response", [&](auto* self, auto& args) {
    return self->getResponse(cx, args.rval());
  });
}

// ---- methods

bool js_MinXmlHttpRequest_open(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Method, "open", [&](auto* self, auto& args) {
    // The request gets the whole argument list and reads it itself; the same goes for send and the
    // header methods.
    return self->open(cx, args) && jsb::returnUndefined(args);
  });
}
// The method and the URL; every request is asynchronous, whatever the third says.
JSB_FORMS(js_MinXmlHttpRequest_open,
          form::Named<void(form::Text, form::Text, form::Optional<form::Boolean>), "method", "url",
                      "async">);

bool js_MinXmlHttpRequest_abort(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Method, "abort", [&](auto* self, auto& args) {
    // Nothing is checked after this call, so for a valid "this" script sees no failure from the
    // request.
    self->abort();
    return jsb::returnUndefined(args);
  });
}
JSB_FORMS(js_MinXmlHttpRequest_abort, void());

bool js_MinXmlHttpRequest_send(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Method, "send", [&](auto* self, auto& args) {
    return self->send(cx, args) && jsb::returnUndefined(args);
  });
}
// No body, a text, or the bytes of a buffer or a view of one.
JSB_FORMS(js_MinXmlHttpRequest_send, void(), form::Named<void(form::Text), "data">,
          form::Named<void(form::ArrayBuffer), "data">,
          form::Named<void(form::ArrayBufferView), "data">);

bool js_MinXmlHttpRequest_setRequestHeader(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Method, "setRequestHeader", [&](auto* self, auto& args) {
    return self->setRequestHeader(cx, args) && jsb::returnUndefined(args);
  });
}
JSB_FORMS(js_MinXmlHttpRequest_setRequestHeader,
          form::Named<void(form::Text, form::Text), "header", "value">);

bool js_MinXmlHttpRequest_getAllResponseHeaders(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Method, "getAllResponseHeaders",
                    [&](auto* self, auto& args) { return self->getAllResponseHeaders(cx, args); });
}
JSB_FORMS(js_MinXmlHttpRequest_getAllResponseHeaders, form::Text());

bool js_MinXmlHttpRequest_getResponseHeader(JSContext* cx, unsigned argc, JS::Value* vp) {
  // Undefined is not set here after the call: the request provides the result, including the one
  // for an absent header.
  return withNative(cx, argc, vp, Use::Method, "getResponseHeader",
                    [&](auto* self, auto& args) { return self->getResponseHeader(cx, args); });
}
// Undefined for a header the response has not.
JSB_FORMS(js_MinXmlHttpRequest_getResponseHeader,
          form::Named<form::OrUndefined<form::Text>(form::Text), "header">);

bool js_MinXmlHttpRequest_overrideMimeType(JSContext* cx, unsigned argc, JS::Value* vp) {
  return withNative(cx, argc, vp, Use::Method, "overrideMimeType",
                    [&](auto*, auto& args) { return jsb::returnUndefined(args); });
}
// Changes nothing.
JSB_FORMS(js_MinXmlHttpRequest_overrideMimeType, form::Named<void(form::Text), "mimeType">);

namespace {

// Enumerable, so for-in over a request lists these members; permanent, so script cannot delete
// them from the prototype. They are not read-only, so a method can still be replaced by
// assignment.
constexpr unsigned kAttrs = JSPROP_ENUMERATE | JSPROP_PERMANENT;

// The table holds the checked wrapper of each function, not the function itself.
#define XHR_RW(prop)                                                       \
  JS_PSGS(#prop, jsb::checked<js_MinXmlHttpRequest_get_##prop>.native(), \
          jsb::checked<js_MinXmlHttpRequest_set_##prop>.native(), kAttrs)
// Without a setter, an assignment is ignored in sloppy code and throws a TypeError in strict code.
#define XHR_RO(prop) JS_PSG(#prop, jsb::checked<js_MinXmlHttpRequest_get_##prop>.native(), kAttrs)
// The 0 is the function's "length" as script sees it: open.length is 0 although open takes a
// method and a URL.
#define XHR_FN(name) JS_FN(#name, jsb::checked<js_MinXmlHttpRequest_##name>.native(), 0, kAttrs)
// The engine is given no count and reads up to JS_PS_END, so that entry stays last; JS_FS_END does
// the same for the methods.
const JSPropertySpec kProperties[] = {
    XHR_RW(onloadstart),  XHR_RW(onabort),         XHR_RW(onerror),        XHR_RW(onload),
    XHR_RW(onloadend),    XHR_RW(ontimeout),       XHR_RW(onreadystatechange),
    XHR_RW(responseType), XHR_RW(withCredentials), XHR_RW(timeout),        XHR_RO(readyState),
    XHR_RO(status),       XHR_RO(statusText),      XHR_RO(responseText),   XHR_RO(responseXML),
    XHR_RO(response),     JS_PS_END};

const JSFunctionSpec kMethods[] = {
    XHR_FN(open),
    XHR_FN(abort),
    XHR_FN(send),
    XHR_FN(setRequestHeader),
    XHR_FN(getAllResponseHeaders),
    XHR_FN(getResponseHeader),
    XHR_FN(overrideMimeType),
    JS_FS_END};
#undef XHR_RW
#undef XHR_RO
#undef XHR_FN

}  // namespace

void js_MinXmlHttpRequest_register(JSContext* cx, JS::HandleObject global) {
  constexpr jsb::CheckedNative constructor = jsb::checked<js_MinXmlHttpRequest_constructor>;
  // Both tables go on the prototype, where all requests share them; the two last nulls mean the
  // constructor has no static members.
  JS::RootedObject proto(cx, JS_InitClass(cx, global, nullptr, &kClass, constructor.native(), 0,
                                          kProperties, kMethods, nullptr, nullptr));
  // The local root ends with this function, so the prototype is held on for later constructions.
  // If the class could not be made, the held one stays as it was.
  if (proto) prototype.root(proto, "XMLHttpRequest.prototype");
}
