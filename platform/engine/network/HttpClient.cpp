#include "network/HttpClient.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>

#include "Director.h"
#include "network/ClientSettings.h"
#include "network/Curl.h"
#include "network/Workers.h"

namespace cocos2d::network {

// What the worker needs of one request, copied on the main thread (engine
// objects are reference counted without locks: the worker never touches
// them), and what it found.
struct HttpClient::Transfer {
  uint64_t id = 0;
  HttpRequest::Type type = HttpRequest::Type::GET;
  std::string url;
  std::vector<std::string> headers;
  std::vector<char> body;
  long connectTimeout = 30;
  long readTimeout = 60;
  // MARROWVALE_CA_FILE when the request was sent; the worker reads it.
  std::string caFile;

  bool succeeded = false;
  long code = -1;
  std::vector<char> header;
  std::vector<char> data;
  std::string error;

  size_t headerBytes = 0;
  // The client's own cap that ended the transfer, if one did.
  enum class Cap { None, Headers, Body } overCap = Cap::None;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // A handle or a list exists only once the library is open.
    if (easy) curl()->easy_cleanup(easy);
    if (headerList) curl()->slist_free_all(headerList);
  }
};

namespace {

bool safeHeaderLine(const std::string& line) {
  return line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// "Name:" with nothing after the colon would make libcurl drop its own header
// of that name; "Name;" is its spelling of a header sent empty.
std::string curlHeaderLine(const std::string& line) {
  size_t colon = line.find(':');
  if (colon == std::string::npos) return line;
  if (line.find_first_not_of(" \t", colon + 1) != std::string::npos) return line;
  return line.substr(0, colon) + ";";
}

}  // namespace

// The network thread and its queues. The thread is one of the process's
// network workers: it stops when the client asks or the process ends its
// workers, and it is never waited for here (abandoning a transfer waits for
// its name lookup, which can take as long as the system resolver likes). So
// the client and the thread share this, and the last to let go frees it.
// The thread owns the multi handle; the main thread only queues, wakes it
// and takes what finished.
class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
 public:
  // Asks the thread to stop; transfers under way are abandoned.
  void stop() {
    std::lock_guard<std::mutex> guard(_lock);
    _quit = true;
    // Under the lock: the thread frees the handle only once it is taken.
    if (_multi) _api->multi_wakeup(_multi);
  }

  // False when no worker can be had (the transfer is handed back).
  bool add(std::unique_ptr<Transfer>& transfer) {
    if (!_started) {
      // Opens libcurl on this (the main) thread before the thread runs.
      if (!startWorker([self = shared_from_this()] { self->loop(); })) return false;
      _started = true;
    }
    std::lock_guard<std::mutex> guard(_lock);
    if (_unavailable) {
      // Fails like a transfer that cannot connect, from a later frame.
      transfer->error = _unavailable;
      _finished.push_back(std::move(transfer));
      return true;
    }
    _incoming.push_back(std::move(transfer));
    // Before the thread has its handle, it finds the transfer when it starts.
    if (_multi) _api->multi_wakeup(_multi);
    return true;
  }

  std::vector<std::unique_ptr<Transfer>> takeFinished() {
    std::lock_guard<std::mutex> guard(_lock);
    return std::exchange(_finished, {});
  }

 private:
  static size_t onHeader(char* bytes, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->headerBytes += n;
    if (t->headerBytes > kMaxHeaderBytes) {
      t->overCap = Transfer::Cap::Headers;
      return 0;  // ends the transfer
    }
    // A status line starts a response (after a redirect or an interim 1xx):
    // only the final response's lines are kept.
    if (n >= 5 && std::memcmp(bytes, "HTTP/", 5) == 0) t->header.clear();
    t->header.insert(t->header.end(), bytes, bytes + n);
    return n;
  }

  static size_t onBody(char* bytes, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->data.size() + n > kMaxBodyBytes) {
      t->overCap = Transfer::Cap::Body;
      return 0;
    }
    t->data.insert(t->data.end(), bytes, bytes + n);
    return n;
  }

  // Opens libcurl and makes the multi handle; without them, every transfer
  // queued and every later one fails.
  bool open() {
    const Curl* api = curl();
    CURLM* multi = api ? api->multi_init() : nullptr;
    const char* why = api ? "the network thread cannot start a transfer" : curlFailure();
    std::deque<std::unique_ptr<Transfer>> failed;
    {
      std::lock_guard<std::mutex> guard(_lock);
      _api = api;
      _multi = multi;
      if (multi) return true;
      _unavailable = why;
      failed.swap(_incoming);
    }
    for (auto& t : failed) {
      t->error = why;
      finish(std::move(t));
    }
    return false;
  }

  void loop() {
    if (!open()) return;
    const Curl& api = *_api;
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
      std::deque<std::unique_ptr<Transfer>> incoming;
      {
        std::lock_guard<std::mutex> guard(_lock);
        if (_quit || workersStopping()) break;
        incoming.swap(_incoming);
      }
      for (auto& t : incoming) {
        if (start(*t)) {
          active.push_back(std::move(t));
        } else {
          if (t->error.empty()) t->error = "the transfer could not be set up";
          finish(std::move(t));
        }
      }
      int running = 0;
      api.multi_perform(_multi, &running);
      int left = 0;
      while (CURLMsg* msg = api.multi_info_read(_multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        auto it = std::find_if(active.begin(), active.end(),
                               [easy](const auto& t) { return t->easy == easy; });
        if (it == active.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        active.erase(it);
        api.multi_remove_handle(_multi, easy);
        complete(*t, result);
        finish(std::move(t));
      }
      api.multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
    // Stopped: transfers under way are abandoned.
    for (auto& t : active) api.multi_remove_handle(_multi, t->easy);
    active.clear();
    CURLM* multi;
    {
      std::lock_guard<std::mutex> guard(_lock);
      multi = std::exchange(_multi, nullptr);
    }
    api.multi_cleanup(multi);
  }

  bool start(Transfer& t) {
    const Curl& api = *_api;
    t.easy = api.easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    ClientSettings settings{t.connectTimeout, t.readTimeout,
                            static_cast<long long>(kMaxBodyBytes), clientCaBundle(t.caFile)};
    if (!applyClientSettings(e, t.url, settings, &t.error)) return false;
    api.easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    api.easy_setopt(e, CURLOPT_HEADERDATA, &t);
    api.easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    api.easy_setopt(e, CURLOPT_WRITEDATA, &t);
    api.easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);

    for (const std::string& line : t.headers) {
      curl_slist* next = api.slist_append(t.headerList, curlHeaderLine(line).c_str());
      if (!next) return false;
      t.headerList = next;
    }
    // A body is sent at once, without waiting for "100 Continue".
    curl_slist* next = api.slist_append(t.headerList, "Expect:");
    if (!next) return false;
    t.headerList = next;
    api.easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    const char* body = t.body.empty() ? "" : t.body.data();
    switch (t.type) {
      case HttpRequest::Type::GET:
        api.easy_setopt(e, CURLOPT_HTTPGET, 1L);
        break;
      case HttpRequest::Type::POST:
        api.easy_setopt(e, CURLOPT_POST, 1L);
        api.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        api.easy_setopt(e, CURLOPT_POSTFIELDS, body);
        break;
      case HttpRequest::Type::PUT:
        api.easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        api.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        api.easy_setopt(e, CURLOPT_POSTFIELDS, body);
        break;
      case HttpRequest::Type::DELETE:
        api.easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
      case HttpRequest::Type::UNKNOWN:
        return false;
    }
    return api.multi_add_handle(_multi, e) == CURLM_OK;
  }

  void complete(Transfer& t, CURLcode result) {
    const Curl& api = *_api;
    if (result == CURLE_OK) {
      t.succeeded = true;
      api.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.code);
    } else {
      // Refused, dropped, over a cap or out of time: no response at all.
      t.succeeded = false;
      t.code = -1;
      // libcurl words its own reasons; the caps are ours to name.
      if (result == CURLE_FILESIZE_EXCEEDED) t.overCap = Transfer::Cap::Body;
      if (t.overCap == Transfer::Cap::Headers) {
        t.error = "the response headers are larger than " + std::to_string(kMaxHeaderBytes) + " bytes";
      } else if (t.overCap == Transfer::Cap::Body) {
        t.error = "the response body is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
      } else {
        t.error = t.errorBuffer[0] ? t.errorBuffer : api.easy_strerror(result);
      }
      t.header.clear();
      t.data.clear();
    }
    api.easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  void finish(std::unique_ptr<Transfer> t) {
    std::lock_guard<std::mutex> guard(_lock);
    _finished.push_back(std::move(t));
  }

  // Set by the thread under the lock before any transfer starts.
  const Curl* _api = nullptr;
  CURLM* _multi = nullptr;
  bool _started = false;  // main thread only
  std::mutex _lock;
  bool _quit = false;
  const char* _unavailable = nullptr;  // why, once the thread has found no libcurl
  std::deque<std::unique_ptr<Transfer>> _incoming;
  std::vector<std::unique_ptr<Transfer>> _finished;
};

HttpClient::HttpClient() {
  _worker = std::make_shared<Worker>();
  Director::getInstance()->addFrameHook(this, [this] { deliver(); });
}

HttpClient::~HttpClient() {
  Director::getInstance()->removeFrameHooks(this);
  _worker->stop();
  _worker.reset();
  _refused.clear();
  letGoOfRequests();
}

void HttpClient::setTimeoutForConnect(int seconds) { _connectTimeout = std::max(seconds, 1); }
void HttpClient::setTimeoutForRead(int seconds) { _readTimeout = std::max(seconds, 1); }

void HttpClient::sendImmediate(HttpRequest* request) {
  if (!request) return;
  request->retain();
  auto t = std::make_unique<Transfer>();
  t->id = ++_nextId;
  _pending.emplace(t->id, request);
  t->type = request->getRequestType();
  t->url = request->getUrlText();
  t->headers = request->getHeaders();
  if (t->type == HttpRequest::Type::POST || t->type == HttpRequest::Type::PUT) {
    t->body = request->requestData();
  }
  t->connectTimeout = _connectTimeout;
  t->readTimeout = _readTimeout;
  t->caFile = clientCaFile();

  if (t->type == HttpRequest::Type::UNKNOWN) return refuse(std::move(t), "unknown request type");
  if (std::string why = whyNotFetched(t->url); !why.empty()) {
    return refuse(std::move(t), std::move(why));
  }
  if (!std::all_of(t->headers.begin(), t->headers.end(), safeHeaderLine)) {
    return refuse(std::move(t), "a header line holds CR, LF or NUL");
  }
  if (request->requestData().size() > kMaxBodyBytes) {
    return refuse(std::move(t), "the request body is too large");
  }
  if (!_worker->add(t)) refuse(std::move(t), "no network thread");
}

void HttpClient::refuse(std::unique_ptr<Transfer> transfer, std::string why) {
  transfer->error = std::move(why);
  _refused.push_back(std::move(transfer));
}

void HttpClient::letGoOfRequests() {
  // Releasing a request may destroy its target, which may send again: the
  // table is emptied first.
  auto pending = std::exchange(_pending, {});
  _letGo += pending.size();
  for (auto& [id, request] : pending) request->release();
}

void HttpClient::deliver() {
  if (_pending.empty() && _letGo == 0) return;
  std::vector<std::unique_ptr<Transfer>> finished = std::exchange(_refused, {});
  auto done = _worker->takeFinished();
  std::move(done.begin(), done.end(), std::back_inserter(finished));
  for (auto& t : finished) {
    auto it = _pending.find(t->id);
    if (it == _pending.end()) {
      if (_letGo > 0) --_letGo;
      continue;
    }
    HttpRequest* request = it->second;
    _pending.erase(it);
    auto* response = new HttpResponse(request);
    response->setSucceed(t->succeeded);
    response->setResponseCode(t->code);
    response->setResponseHeader(std::move(t->header));
    response->setResponseData(std::move(t->data));
    response->setErrorBuffer(t->error);
    if (request->getTarget() && request->getSelector()) {
      (request->getTarget()->*request->getSelector())(this, response);
    } else if (request->getCallback()) {
      request->getCallback()(this, response);
    }
    response->release();
    request->release();
  }
}

}  // namespace cocos2d::network
