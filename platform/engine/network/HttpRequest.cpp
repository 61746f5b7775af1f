#include "network/HttpRequest.h"

namespace cocos2d::network {

HttpRequest::~HttpRequest() {
  if (_target) _target->release();
}

void HttpRequest::setRequestData(const char* buffer, size_t len) {
  if (buffer && len) _data.assign(buffer, buffer + len);
  else _data.clear();
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector) {
  if (target) target->retain();
  if (_target) _target->release();
  _target = target;
  _selector = selector;
}

HttpResponse::HttpResponse(HttpRequest* request) : _request(request) {
  if (_request) _request->retain();
}

HttpResponse::~HttpResponse() {
  if (_request) _request->release();
}

}  // namespace cocos2d::network
