#include "network/xml_http_request.h"

#include <js/ArrayBuffer.h>
#include <js/Conversions.h>
#include <js/JSON.h>
#include <js/String.h>
#include <js/experimental/TypedData.h>

#include <cctype>
#include <cstring>
#include <new>
#include <unordered_set>

#include "Director.h"
#include "KeepAlive.h"
#include "Log.h"
#include "Scheduler.h"
#include "convert/conversions.h"
#include "host/hooks.h"
#include "host/proxy.h"
#include "host/text.h"
#include "kit/call_script.h"
#include "kit/hand_native.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "shown.h"

using cocos2d::network::HttpClient;
using cocos2d::network::HttpRequest;
using cocos2d::network::HttpResponse;

namespace {

constexpr const char* kHandlerRoots[MinXmlHttpRequest::kHandlerCount] = {
    "_onloadstartCallback", "_onabortCallback",   "_onerrorCallback",      "_onloadCallback",
    "_onloadendCallback",   "_ontimeoutCallback", "_onreadystateCallback",
};

// Every object alive, so a runtime shutdown reaches the ones still waiting
// for a response.
std::unordered_set<MinXmlHttpRequest*>& liveRequests() {
  static auto* live = new std::unordered_set<MinXmlHttpRequest*>();
  return *live;
}

void endScripts(JSContext*) {
  for (MinXmlHttpRequest* request : liveRequests()) request->endScript();
}
const jsb::OnShutdown endRequestScripts(endScripts);

// A string's UTF-8 bytes, an ArrayBuffer's bytes or the bytes a view sees.
// False, with nothing reported, for anything else.
JSB_MUST_CHECK bool bodyBytes(JSContext* cx, JS::HandleValue v, std::vector<char>* out) {
  if (v.isString()) {
    std::string text;
    if (!jsb_value_to_utf8(cx, v, &text)) return false;
    out->assign(text.begin(), text.end());
    return true;
  }
  if (!v.isObject()) return false;
  JSObject* obj = &v.toObject();
  JS::AutoCheckCannotGC nogc;
  bool shared = false;
  const char* data = nullptr;
  size_t length = 0;
  if (JS::IsArrayBufferObject(obj)) {
    uint8_t* bytes = nullptr;
    JS::GetArrayBufferLengthAndData(obj, &length, &shared, &bytes);
    data = reinterpret_cast<const char*>(bytes);
  } else if (JS_IsArrayBufferViewObject(obj)) {
    length = JS_GetArrayBufferViewByteLength(obj);
    data = static_cast<const char*>(JS_GetArrayBufferViewData(obj, &shared, nogc));
  } else {
    return false;
  }
  if (data && length) out->assign(data, data + length);
  else out->clear();
  return true;
}

HttpRequest::Type requestTypeFor(const std::string& method) {
  if (method == "get" || method == "GET") return HttpRequest::Type::GET;
  if (method == "post" || method == "POST") return HttpRequest::Type::POST;
  if (method == "put" || method == "PUT") return HttpRequest::Type::PUT;
  if (method == "delete" || method == "DELETE") return HttpRequest::Type::DELETE;
  return HttpRequest::Type::UNKNOWN;
}

bool carriesBody(const std::string& method) {
  return method == "post" || method == "POST" || method == "put" || method == "PUT";
}

// An HTTP token: what a header name may be made of.
bool isToken(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    if (!std::isalnum(c) && (!c || !std::strchr("!#$%&'*+-.^_`|~", c))) return false;
  }
  return true;
}

// "[XMLHttpRequest] <method> <url>" and what follows it, one line of the
// engine's log, which no text starts a line in; the URL keeps no secret.
void writeRequestLine(const std::string& method, const std::string& url, const std::string& more = "") {
  cocos2d::logLine("[XMLHttpRequest] " + method + " " + cocos2d::network::visibleUrl(url) + more);
}

}  // namespace

MinXmlHttpRequest::MinXmlHttpRequest()
    : _httpRequest(new (std::nothrow) HttpRequest()),
      _scheduler(cocos2d::Director::getInstance()->getScheduler()) {
  _scheduler->retain();
  liveRequests().insert(this);
}

MinXmlHttpRequest::~MinXmlHttpRequest() {
  liveRequests().erase(this);
  _scheduler->unscheduleAllForTarget(this);
  _scheduler->release();
  if (_httpRequest) _httpRequest->release();
  // The script object must not reach freed memory: its binding ends, so
  // later calls report a missing native.
  jsb_forget_native(this);
}

void MinXmlHttpRequest::endScript() {
  _scriptEnded = true;
  for (jsb::HeldObject& h : _handlers) h.reset();
  _scheduler->unscheduleAllForTarget(this);
}

HttpRequest* MinXmlHttpRequest::freshEngineRequest() {
  if (!_httpRequest) {
    // Sent already (or never made): the next request is a new one.
    _httpRequest = new (std::nothrow) HttpRequest();
    if (!_httpRequest) return nullptr;
    _httpRequest->setRequestType(requestTypeFor(_method));
    _httpRequest->setUrl(_url);
  }
  return _httpRequest;
}

bool MinXmlHttpRequest::open(JSContext* cx, const JS::CallArgs& args) {
  JSB_SITE_AS("js_MinXmlHttpRequest_open", "MinXmlHttpRequest::open");
  if (args.length() < 2) return jsb::reportInvalidCall(cx, site);
  std::string method, url;
  if (!jsb_value_to_utf8(cx, args[0], &method) || !jsb_value_to_utf8(cx, args[1], &url)) return false;
  // A third argument (async) changes nothing: every request is asynchronous.
  HttpRequest* request = freshEngineRequest();
  if (!request) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  _method = std::move(method);
  _url = std::move(url);
  _readyState = 1;
  if (_url.size() > 5 && _url.compare(_url.size() - 5, 5, ".json") == 0) _responseType = kJson;
  request->setRequestType(requestTypeFor(_method));
  request->setUrl(_url);
  writeRequestLine(_method, _url);
  _status = 0;
  _aborted = false;
  return true;
}

bool MinXmlHttpRequest::setRequestHeader(JSContext* cx, const JS::CallArgs& args) {
  JSB_SITE_AS("js_MinXmlHttpRequest_setRequestHeader", "MinXmlHttpRequest::setRequestHeader");
  if (args.length() < 2) return jsb::failSilently(site);
  std::string name, value;
  if (!jsb_value_to_utf8(cx, args[0], &name) || !jsb_value_to_utf8(cx, args[1], &value)) return false;
  // A name that is no token or a value that breaks the line would let a
  // script write header lines (or a request) of its own.
  if (!isToken(name) || value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
    return jsb::reportInvalidCall(cx, site);
  }
  mergeRequestHeader(name, value);
  return true;
}

void MinXmlHttpRequest::mergeRequestHeader(const std::string& name, const std::string& value) {
  for (auto& [known, old] : _requestHeaders) {
    if (known == name) {
      old += "," + value;
      return;
    }
  }
  _requestHeaders.emplace_back(name, value);
}

bool MinXmlHttpRequest::send(JSContext* cx, const JS::CallArgs& args) {
  JSB_SITE("js_MinXmlHttpRequest_send");
  _responseHeaders.clear();
  _errorFlag = false;
  std::vector<char> body;
  // null and undefined are how browser code sends without a body.
  if (args.length() == 1 && !args[0].isNullOrUndefined() && !bodyBytes(cx, args[0], &body)) {
    return jsb::conversionEnded(cx) ? false : jsb::failSilently(site);
  }
  HttpRequest* request = freshEngineRequest();
  if (!request) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  applyRequestBody(request, body);
  applyRequestHeaders(request);
  request->setResponseCallback(this, httpresponse_selector(MinXmlHttpRequest::onResponseReceived));
  _inFlight = request;
  HttpClient::getInstance()->sendImmediate(request);
  request->release();
  _httpRequest = nullptr;

  invokeScriptCallback(kOnLoadStart);
  if (_timeout != 0 && !_scriptEnded) {
    // Each request counts its own time, in frames as long as they last: the
    // network does not speed up or stop with the game's time scale.
    _elapsed = 0.0;
    _scheduler->scheduleUpdateFunction([this](float) { checkTimeout(_scheduler->getUnscaledDelta()); },
                                       this, 0, false);
  }
  return true;
}

void MinXmlHttpRequest::applyRequestBody(HttpRequest* request, const std::vector<char>& body) {
  if (!body.empty() && carriesBody(_method)) request->setRequestData(body.data(), body.size());
  else request->setRequestData(nullptr, 0);
}

void MinXmlHttpRequest::applyRequestHeaders(HttpRequest* request) {
  if (_requestHeaders.empty()) return;
  std::vector<std::string> lines;
  lines.reserve(_requestHeaders.size());
  for (const auto& [name, value] : _requestHeaders) lines.push_back(name + ": " + value);
  request->setHeaders(lines);
}

void MinXmlHttpRequest::abort() {
  // An onabort that aborts again would call itself until the stack ran out.
  if (_deliveringAbort) return;
  cocos2d::KeepAlive alive(this);
  _aborted = true;
  _readyState = 0;
  _deliveringAbort = true;
  invokeScriptCallback(kOnAbort);
  _deliveringAbort = false;
}

void MinXmlHttpRequest::checkTimeout(float dt) {
  _elapsed += dt;
  if (static_cast<float>(_elapsed * 1000.0) < static_cast<float>(_timeout)) return;
  cocos2d::KeepAlive alive(this);
  // The state is final before the handler runs, so a handler that opens and
  // sends again starts a request that counts.
  _elapsed = 0.0;
  _readyState = 0;
  _scheduler->unscheduleAllForTarget(this);
  invokeScriptCallback(kOnTimeout);
}

void MinXmlHttpRequest::onResponseReceived(HttpClient*, HttpResponse* response) {
  // A request sent before the last one was superseded by it.
  if (!response || response->getHttpRequest() != _inFlight) return;
  _inFlight = nullptr;
  _elapsed = 0.0;
  _scheduler->unscheduleAllForTarget(this);
  if (_scriptEnded || _aborted || _readyState == 0) return;

  cocos2d::KeepAlive alive(this);
  long code = response->getResponseCode();
  if (response->isSucceed() || (code != 0 && code != -1)) {
    const std::vector<char>& header = *response->getResponseHeader();
    size_t start = 0;
    while (start < header.size()) {
      size_t end = start;
      while (end < header.size() && header[end] != '\n') ++end;
      parseResponseHeaderLine(std::string(header.data() + start, end - start));
      start = end + 1;
    }
    _status = static_cast<int>(code);
    _readyState = 4;
    const std::vector<char>& data = *response->getResponseData();
    _body.assign(data.begin(), data.end());
    _body.push_back('\0');
    invokeScriptCallback(kOnReadyStateChange);
    invokeScriptCallback(kOnLoad);
    invokeScriptCallback(kOnLoadEnd);
  } else {
    // The script hears status 0 alone: the log says why.
    writeRequestLine(_method, _url, std::string(" failed: ") + response->getErrorBuffer());
    _errorFlag = true;
    _status = 0;
    _statusText.clear();
    invokeScriptCallback(kOnError);
    invokeScriptCallback(kOnLoadEnd);
  }
}

void MinXmlHttpRequest::parseResponseHeaderLine(const std::string& raw) {
  // Servers end their lines with CR LF.
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::string value = line.substr(colon + 1);
    if (!value.empty() && value.back() == '\n') value.pop_back();
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& [known, old] : _responseHeaders) {
      if (known == name) {
        old = std::move(value);
        return;
      }
    }
    _responseHeaders.emplace_back(std::move(name), std::move(value));
    return;
  }
  // The status line: the words after the protocol are the code and the
  // reason phrase.
  std::vector<std::string> words;
  size_t at = 0;
  while (at < line.size()) {
    size_t start = line.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    size_t end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i].find("HTTP") == std::string::npos || i + 1 >= words.size()) continue;
    std::string text = words[i + 1];
    for (size_t j = i + 2; j < words.size(); ++j) text += " " + words[j];
    _statusText = std::move(text);
    return;
  }
}

bool MinXmlHttpRequest::getResponseHeader(JSContext* cx, const JS::CallArgs& args) {
  JSB_SITE("js_MinXmlHttpRequest_getResponseHeader");
  if (args.length() < 1 || !args[0].isString()) return jsb::failSilently(site);
  std::string name;
  if (!jsb_value_to_utf8(cx, args[0], &name)) return false;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [known, value] : _responseHeaders) {
    if (known == name) {
      return jsb::returnMade(cx, args, string_to_jsval(cx, value));
    }
  }
  return jsb::returnUndefined(args);
}

bool MinXmlHttpRequest::getAllResponseHeaders(JSContext* cx, const JS::CallArgs& args) {
  std::string all;
  for (const auto& [name, value] : _responseHeaders) all += name + ": " + value + "\n";
  JS::Value v = string_to_jsval(cx, all);
  if (v.isNull()) return jsb::reportPlain(cx, jsb::Bare::NoStringFromData);
  args.rval().set(v);
  return true;
}

bool MinXmlHttpRequest::getResponseText(JSContext* cx, JS::MutableHandleValue out) {
  // Up to the first zero byte; text that is not UTF-8 reads as "", and a
  // text the end's stop gave up ends the call.
  const std::string_view text = _body.empty() ? std::string_view() : std::string_view(_body.data());
  const jsb::MadeString made = jsb_utf8_to_string(cx, text);
  if (made.ended()) return false;
  out.setString(made.notUtf8() ? JS_GetEmptyString(cx) : made.string());
  return true;
}

bool MinXmlHttpRequest::getResponse(JSContext* cx, JS::MutableHandleValue out) {
  if (_responseType == kText) return getResponseText(cx, out);
  if (_readyState != 4 || _errorFlag) {
    out.setNull();
    return true;
  }
  if (_responseType == kJson) {
    JS::RootedValue text(cx);
    if (!getResponseText(cx, &text)) return false;
    JS::RootedString str(cx, text.toString());
    if (JS_ParseJSON(cx, str, out)) return true;
    // Not JSON: the text itself.
    JS_ClearPendingException(cx);
    out.set(text);
    return true;
  }
  size_t length = _body.empty() ? 0 : _body.size() - 1;
  JS::RootedObject buffer(cx, JS::NewArrayBuffer(cx, length));
  if (!buffer) return false;
  if (length) {
    JS::AutoCheckCannotGC nogc;
    bool shared = false;
    std::memcpy(JS::GetArrayBufferData(buffer, &shared, nogc), _body.data(), length);
  }
  out.setObject(*buffer);
  return true;
}

bool MinXmlHttpRequest::setResponseType(JSContext* cx, JS::HandleValue value) {
  if (!value.isString()) return jsb::reportPlain(cx, "Invalid response type");
  std::string type;
  if (!jsb_value_to_utf8(cx, value, &type)) return false;
  if (type == "text") _responseType = kText;
  else if (type == "arraybuffer") _responseType = kArrayBuffer;
  else if (type == "json") _responseType = kJson;
  return true;
}

void MinXmlHttpRequest::setHandler(Handler which, JS::HandleValue value) {
  if (value.isNull()) return;
  if (value.isObject()) _handlers[which].root(&value.toObject(), kHandlerRoots[which]);
  else _handlers[which].reset();
}

void MinXmlHttpRequest::invokeScriptCallback(Handler which) {
  if (_scriptEnded || !jsb::scriptObjectOf(this) || !_handlers[which].get()) return;
  // A failure is reported and cleared; the next handler still runs.
  (void)jsb::callFunction(nullptr, _handlers[which]);
}
