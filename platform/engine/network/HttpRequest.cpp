/*
 * Fills a request's body and target, and ties a response to its request.
 */
#include "network/HttpRequest.h"

namespace cocos2d::network {

void HttpRequest::setRequestData(const char* buffer, size_t len) {
  if (buffer && len) _data.assign(buffer, buffer + len);
  else _data.clear();
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector) {
  // The selector changes only with an accepted target, so the two stay paired.
  if (_target.set(target, "HttpRequest::setResponseCallback")) _selector = selector;
}

HttpResponse::HttpResponse(HttpRequest* request) { _request.set(request, "HttpResponse::HttpResponse"); }

}  // namespace cocos2d::network
