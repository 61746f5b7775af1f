// One HTTP request made through the engine's client, and what came back.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "Kept.h"
#include "Ref.h"

namespace cocos2d::network {

class HttpClient;
class HttpResponse;

typedef void (cocos2d::Ref::*SEL_HttpResponse)(HttpClient* client, HttpResponse* response);
#define httpresponse_selector(_SELECTOR) \
  static_cast<cocos2d::network::SEL_HttpResponse>(&_SELECTOR)
typedef std::function<void(HttpClient* client, HttpResponse* response)> ccHttpRequestCallback;

class HttpRequest : public Ref {
 public:
  enum class Type { GET, POST, PUT, DELETE, UNKNOWN };

  HttpRequest() = default;

  void setRequestType(Type type) { _type = type; }
  Type getRequestType() const { return _type; }

  void setUrl(const std::string& url) { _url = url; }
  const char* getUrl() const { return _url.c_str(); }
  const std::string& getUrlText() const { return _url; }

  // A copy of len bytes, zero bytes included; sent with POST and PUT.
  void setRequestData(const char* buffer, size_t len);
  char* getRequestData() { return _data.data(); }
  ssize_t getRequestDataSize() const { return static_cast<ssize_t>(_data.size()); }
  const std::vector<char>& requestData() const { return _data; }

  void setTag(const std::string& tag) { _tag = tag; }
  const char* getTag() const { return _tag.c_str(); }
  void setUserData(void* data) { _userData = data; }
  void* getUserData() const { return _userData; }

  // The target is kept until the request is destroyed (or the callback
  // replaced), so it lives until its response has been delivered; one that
  // would keep the request alive is refused, and nothing changes.
  void setResponseCallback(Ref* target, SEL_HttpResponse selector);
  void setResponseCallback(const ccHttpRequestCallback& callback) { _callback = callback; }
  Ref* getTarget() const { return _target; }
  SEL_HttpResponse getSelector() const { return _selector; }
  const ccHttpRequestCallback& getCallback() const { return _callback; }

  // Whole header lines, "Name: value".
  void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
  std::vector<std::string> getHeaders() const { return _headers; }

 private:
  Type _type = Type::GET;
  std::string _url;
  std::vector<char> _data;
  std::string _tag;
  void* _userData = nullptr;
  Kept<Ref> _target{this};
  SEL_HttpResponse _selector = nullptr;
  ccHttpRequestCallback _callback;
  std::vector<std::string> _headers;
};

class HttpResponse : public Ref {
 public:
  // Keeps the request for the response's life.
  explicit HttpResponse(HttpRequest* request);

  HttpRequest* getHttpRequest() const { return _request.get(); }

  // True only when the transfer completed (whatever the status code).
  bool isSucceed() const { return _succeed; }
  void setSucceed(bool succeed) { _succeed = succeed; }
  // The HTTP status of the final response; -1 when the transfer did not complete.
  long getResponseCode() const { return _code; }
  void setResponseCode(long code) { _code = code; }
  // The final response's header lines as received (CR LF line ends).
  std::vector<char>* getResponseHeader() { return &_header; }
  void setResponseHeader(std::vector<char> header) { _header = std::move(header); }
  std::vector<char>* getResponseData() { return &_data; }
  void setResponseData(std::vector<char> data) { _data = std::move(data); }
  // Why the transfer failed; "" when it completed.
  const char* getErrorBuffer() const { return _error.c_str(); }
  void setErrorBuffer(const std::string& error) { _error = error; }

 private:
  Kept<HttpRequest> _request{this};
  bool _succeed = false;
  long _code = -1;
  std::vector<char> _header;
  std::vector<char> _data;
  std::string _error;
};

}  // namespace cocos2d::network
