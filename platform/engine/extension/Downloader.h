// Blocking downloads for a worker thread: the size of a resource (a HEAD
// request) and its body into a caller's buffer, over the HTTP client's
// settings (http/https with an explicit scheme, TLS verified, capped).
// Callbacks run on the calling thread. A transfer under way ends at once,
// as failed, when the process ends its network workers (network/Workers.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace cocos2d {
namespace extension {

class Downloader : public std::enable_shared_from_this<Downloader> {
 public:
  struct Error {
    int curleCode = 0;
    long httpCode = 0;
    std::string message;
    std::string url;
    std::string customId;
  };
  using ErrorCallback = std::function<void(const Error&)>;
  using SuccessCallback = std::function<void(const std::string& srcUrl,
                                             const std::string& storagePath,
                                             const std::string& customId)>;

  // No body larger than this is fetched.
  static constexpr long kMaxBodyBytes = 32L * 1024 * 1024;

  void setConnectionTimeout(int seconds) { _connectTimeout = seconds > 0 ? seconds : 1; }
  int getConnectionTimeout() const { return _connectTimeout; }
  void setErrorCallback(ErrorCallback callback) { _onError = std::move(callback); }
  void setSuccessCallback(SuccessCallback callback) { _onSuccess = std::move(callback); }

  // The Content-Length a HEAD request reports; -1 when the URL is not
  // fetched, the request fails, the status is not 2xx, or the length is
  // unknown or above kMaxBodyBytes. On -1, error (when given) says why; no
  // callback is called.
  long getContentSize(const std::string& url, Error* error = nullptr);

  // Downloads into buffer, never past size bytes, then calls the success or
  // the error callback. A body longer or shorter than size, or a non-2xx
  // status, is an error.
  void downloadToBufferSync(const std::string& url, unsigned char* buffer, long size,
                            const std::string& customId);

 private:
  void fail(const std::string& url, const std::string& customId, int curleCode, long httpCode,
            const std::string& message);

  int _connectTimeout = 30;
  ErrorCallback _onError;
  SuccessCallback _onSuccess;
};

}  // namespace extension
}  // namespace cocos2d
