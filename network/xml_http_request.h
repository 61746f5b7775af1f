// The native object behind every script XMLHttpRequest: one HTTP request made
// for a script through the engine's HTTP client, what came back, a ready
// state, an optional time-out checked once per frame, and seven script event
// handlers. Everything here runs on the main thread.
#pragma once

#include <js/CallArgs.h>
#include <jsapi.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Ref.h"
#include "host/held.h"
#include "host/return_convention.h"

namespace cocos2d {
class Scheduler;
namespace network {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace network
}  // namespace cocos2d

class MinXmlHttpRequest : public cocos2d::Ref {
 public:
  enum ResponseType { kText = 0, kArrayBuffer = 1, kJson = 4 };
  // In the order of the script properties and their roots.
  enum Handler {
    kOnLoadStart,
    kOnAbort,
    kOnError,
    kOnLoad,
    kOnLoadEnd,
    kOnTimeout,
    kOnReadyStateChange,
    kHandlerCount
  };

  MinXmlHttpRequest();
  ~MinXmlHttpRequest() override;

  // The members behind the script methods; false with the script's error
  // pending, or with none where the call fails without a message.
  JSB_MUST_CHECK bool open(JSContext* cx, const JS::CallArgs& args);
  JSB_MUST_CHECK bool setRequestHeader(JSContext* cx, const JS::CallArgs& args);
  JSB_MUST_CHECK bool send(JSContext* cx, const JS::CallArgs& args);
  void abort();
  JSB_MUST_CHECK bool getResponseHeader(JSContext* cx, const JS::CallArgs& args);
  JSB_MUST_CHECK bool getAllResponseHeaders(JSContext* cx, const JS::CallArgs& args);

  // The values of "response" and "responseText".
  JSB_MUST_CHECK bool getResponse(JSContext* cx, JS::MutableHandleValue out);
  JSB_MUST_CHECK bool getResponseText(JSContext* cx, JS::MutableHandleValue out);
  JSB_MUST_CHECK bool setResponseType(JSContext* cx, JS::HandleValue value);

  // An object becomes the handler (rooted), undefined and other primitives
  // clear it, null leaves it as it is.
  void setHandler(Handler which, JS::HandleValue value);
  JSObject* handler(Handler which) const { return _handlers[which].get(); }

  // Called by the engine's client on the main thread when a transfer ends.
  void onResponseReceived(cocos2d::network::HttpClient* client,
                          cocos2d::network::HttpResponse* response);
  // The per-frame update scheduled by send when a time-out is set; dt is the
  // frame's own length, whatever the scheduler's time scale.
  void checkTimeout(float dt);
  void parseResponseHeaderLine(const std::string& line);

  int readyState() const { return _readyState; }
  int status() const { return _status; }
  const std::string& statusText() const { return _statusText; }
  bool withCredentials() const { return _withCredentials; }
  void setWithCredentials(bool on) { _withCredentials = on; }
  uint64_t timeout() const { return _timeout; }
  void setTimeout(uint64_t milliseconds) { _timeout = milliseconds; }
  int responseType() const { return _responseType; }
  const std::string& method() const { return _method; }
  const std::string& url() const { return _url; }
  // The request that open or send will hand over next (null once sent).
  cocos2d::network::HttpRequest* engineRequest() const { return _httpRequest; }
  const std::vector<std::pair<std::string, std::string>>& responseHeaders() const {
    return _responseHeaders;
  }

  // Runtime shutdown: every handler root goes, the time-out check stops, and
  // nothing this object does afterwards reaches script.
  void endScript();

 private:
  // Calls one handler with a null this; a failure is reported and cleared.
  void invokeScriptCallback(Handler which);
  cocos2d::network::HttpRequest* freshEngineRequest();
  void mergeRequestHeader(const std::string& name, const std::string& value);
  void applyRequestBody(cocos2d::network::HttpRequest* request, const std::vector<char>& body);
  void applyRequestHeaders(cocos2d::network::HttpRequest* request);

  std::string _url;
  std::string _method;
  std::vector<char> _body;  // the last response body and a zero byte; empty: none
  jsb::HeldObject _handlers[kHandlerCount];
  int _readyState = 0;
  int _status = 0;
  std::string _statusText;
  int _responseType = kText;
  uint64_t _timeout = 0;  // milliseconds; 0: none
  // Summed in double: in float, sixty frames of 1/60 s fall short of 1 s.
  double _elapsed = 0.0;
  cocos2d::network::HttpRequest* _httpRequest = nullptr;  // retained until sent
  // The request last sent: only its response counts. Not retained (it
  // retains this object); alive until its response has been delivered.
  const cocos2d::network::HttpRequest* _inFlight = nullptr;
  bool _withCredentials = true;
  bool _errorFlag = false;
  // In order, as first seen: response names lower-cased, request names as given.
  std::vector<std::pair<std::string, std::string>> _responseHeaders;
  std::vector<std::pair<std::string, std::string>> _requestHeaders;
  bool _aborted = false;
  bool _deliveringAbort = false;  // onabort is running
  bool _scriptEnded = false;
  cocos2d::Scheduler* _scheduler;  // retained
};

// Makes the class XMLHttpRequest on the global object; runs at every start.
void js_MinXmlHttpRequest_register(JSContext* cx, JS::HandleObject global);

// The natives of the class: its constructor, accessors and methods.
bool js_MinXmlHttpRequest_constructor(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_onloadstart(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_onabort(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_onerror(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_onload(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_onloadend(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_ontimeout(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_onreadystatechange(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_responseType(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_withCredentials(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_timeout(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_readyState(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_status(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_statusText(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_responseText(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_responseXML(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_get_response(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_onloadstart(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_onabort(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_onerror(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_onload(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_onloadend(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_ontimeout(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_onreadystatechange(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_responseType(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_withCredentials(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_set_timeout(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_open(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_abort(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_send(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_setRequestHeader(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_getAllResponseHeaders(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_getResponseHeader(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_MinXmlHttpRequest_overrideMimeType(JSContext* cx, unsigned argc, JS::Value* vp);
