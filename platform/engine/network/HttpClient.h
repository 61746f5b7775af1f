// The engine's HTTP client. Transfers run on one network worker thread
// (libcurl's multi interface; network/Workers.h): it stops with the client,
// and only the process's end waits for it, as long as for any other worker.
// Every response, a refusal included, is queued and delivered on the main
// thread by a later frame of the director, never from inside send. http://
// and https:// only, TLS always verified, bounded in size and time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "SharedInstance.h"
#include "network/ClientSettings.h"
#include "network/HttpRequest.h"

namespace cocos2d::network {

class HttpClient : public SharedInstance<HttpClient> {
 public:
  // Response headers (all responses of a transfer, redirects included) and
  // bodies, sent or received, are refused beyond these.
  static constexpr size_t kMaxHeaderBytes = 256 * 1024;
  static constexpr size_t kMaxBodyBytes = 64 * 1024 * 1024;
  static constexpr long kMaxRedirects = network::kMaxRedirects;

  // Starts the transfer. The request (and through it its target) is
  // retained until its response has been delivered. A request that cannot be
  // made (unknown type, a URL without an explicit http:// or https:// scheme,
  // a header line holding CR or LF, a body over the cap) fails at once with
  // code -1, delivered like any other response.
  void sendImmediate(HttpRequest* request);
  // The same: every request gets its own transfer.
  void send(HttpRequest* request) { sendImmediate(request); }

  // Seconds; at least 1. Defaults: 30 to connect, 60 for the whole transfer.
  void setTimeoutForConnect(int seconds);
  int getTimeoutForConnect() const { return _connectTimeout; }
  void setTimeoutForRead(int seconds);
  int getTimeoutForRead() const { return _readTimeout; }

  // Requests sent whose responses have not been delivered yet.
  size_t getPendingCount() const { return _pending.size(); }

  // Lets go of every request sent and not answered yet, and so of its
  // target: their transfers run on, and what they bring is dropped. The
  // director's teardown (a restart, the end) does this.
  void letGoOfRequests();

 private:
  friend class SharedInstance<HttpClient>;
  struct Transfer;
  class Worker;

  HttpClient();
  // Asks the worker to stop, without waiting for it, then drops every
  // undelivered response and releases its request, on the calling (main)
  // thread.
  ~HttpClient();

  void refuse(std::unique_ptr<Transfer> transfer, std::string why);
  // Runs from the director's frame: hands finished transfers to their targets.
  void deliver();

  std::shared_ptr<Worker> _worker;
  std::unordered_map<uint64_t, HttpRequest*> _pending;  // retained
  size_t _letGo = 0;  // transfers let go of whose end has not come back yet
  std::vector<std::unique_ptr<Transfer>> _refused;      // finished on the main thread
  uint64_t _nextId = 0;
  int _connectTimeout = 30;
  int _readTimeout = 60;
};

}  // namespace cocos2d::network
