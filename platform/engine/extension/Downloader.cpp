/*
 * Runs blocking libcurl transfers, each on its own handle that is released on return.
 * getContentSize asks for the length without a body, and downloadToBufferSync then fills a buffer
 * of exactly that size. Both begin with setUpTransfer and check the library's result before the
 * HTTP status. They report differently: the first through its return value and error argument, the
 * second through the callbacks.
 */
#include "extension/Downloader.h"

#include <cstring>
#include <string>
#include <utility>

#include "network/ClientSettings.h"
#include "network/Curl.h"

namespace cocos2d {
namespace extension {

namespace {

// The whole transfer, the connection included, ends within this.
constexpr long kTransferSeconds = 120;

// The state intoBuffer keeps between calls; used never exceeds size, so the space left is never
// negative.
struct Sink {
  unsigned char* buffer;
  long size;
  long used = 0;
  bool overflow = false;
};

size_t intoBuffer(char* data, size_t size, size_t count, void* user) {
  Sink* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  // Checked before copying, so a piece that does not fit is dropped whole and nothing is written
  // past the buffer.
  if (n > static_cast<size_t>(sink->size - sink->used)) {
    sink->overflow = true;
    return 0;  // ends the transfer
  }
  std::memcpy(sink->buffer + sink->used, data, n);
  sink->used += static_cast<long>(n);
  return n;
}

// Owns the handle for one transfer, so each early return still cleans it up. The handle is null
// when the library is unavailable or cannot create one.
struct Easy {
  const network::Curl* api = network::curl();
  CURL* handle = api ? api->easy_init() : nullptr;
  ~Easy() {
    if (handle) api->easy_cleanup(handle);
  }
};

network::ClientSettings settingsFor(int connectTimeout) {
  network::ClientSettings s;
  s.connectTimeout = connectTimeout;
  s.readTimeout = kTransferSeconds;
  s.maxBodyBytes = Downloader::kMaxBodyBytes;
  s.caBundle = network::clientCaBundle();
  return s;
}

bool success(long httpCode) { return httpCode >= 200 && httpCode < 300; }

// Sets the transfer up; "" when it can start, else why not, with the
// network library's code where it has one.
std::string setUpTransfer(const Easy& easy, const std::string& url, int connectTimeout,
                          int* curleCode) {
  *curleCode = 0;
  if (!easy.api) {
    *curleCode = CURLE_FAILED_INIT;
    return network::curlFailure();
  }
  if (!easy.handle) {
    *curleCode = CURLE_FAILED_INIT;
    return "libcurl cannot start a transfer";
  }
  std::string why;
  // When this fills in a reason, *curleCode stays 0 and only the message explains the refusal.
  network::applyClientSettings(easy.handle, url, settingsFor(connectTimeout), &why);
  return why;
}

}  // namespace

long Downloader::getContentSize(const std::string& url, Error* error) {
  auto refuse = [&](int curleCode, long httpCode, std::string message) {
    if (error) *error = Error{curleCode, httpCode, std::move(message), url, ""};
    return -1L;
  };
  Easy easy;
  int setUpCode = 0;
  if (std::string why = setUpTransfer(easy, url, _connectTimeout, &setUpCode); !why.empty()) {
    return refuse(setUpCode, 0, std::move(why));
  }
  const network::Curl& api = *easy.api;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Makes this a HEAD request, so no body arrives and no write function is needed.
  api.easy_setopt(easy.handle, CURLOPT_NOBODY, 1L);
  api.easy_setopt(easy.handle, CURLOPT_ERRORBUFFER, errorBuffer);
  CURLcode code = api.easy_perform(easy.handle);
  const std::string tooLarge = "the length is more than " + std::to_string(kMaxBodyBytes) + " bytes";
  // libcurl refuses a stated length above the cap itself.
  if (code == CURLE_FILESIZE_EXCEEDED) return refuse(code, 0, tooLarge);
  // libcurl's own text is more specific, but it may leave the buffer untouched; the general text
  // for the code then stands in.
  if (code != CURLE_OK) return refuse(code, 0, errorBuffer[0] ? errorBuffer : api.easy_strerror(code));
  long httpCode = 0;
  api.easy_getinfo(easy.handle, CURLINFO_RESPONSE_CODE, &httpCode);
  // libcurl reports -1 when the length is unknown, which is checked below apart from a true length
  // of 0.
  curl_off_t length = -1;
  api.easy_getinfo(easy.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (!success(httpCode)) {
    return refuse(code, httpCode, "the server refused (HTTP " + std::to_string(httpCode) + ")");
  }
  if (length < 0) return refuse(code, httpCode, "the server did not state the length");
  if (length > kMaxBodyBytes) return refuse(code, httpCode, tooLarge);
  return static_cast<long>(length);
}

void Downloader::downloadToBufferSync(const std::string& url, unsigned char* buffer, long size,
                                      const std::string& customId) {
  Easy easy;
  int setUpCode = 0;
  if (std::string why = setUpTransfer(easy, url, _connectTimeout, &setUpCode); !why.empty()) {
    return fail(url, customId, setUpCode, 0, why);
  }
  // A size of 0 may come with a null buffer, as there is nothing to store. The cap here matches
  // the one in getContentSize, so a length from there passes.
  if (size < 0 || size > kMaxBodyBytes || (size > 0 && !buffer)) {
    return fail(url, customId, 0, 0, "no buffer for the download");
  }
  const network::Curl& api = *easy.api;
  Sink sink{buffer, size};
  char errorBuffer[CURL_ERROR_SIZE] = {};
  api.easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, intoBuffer);
  api.easy_setopt(easy.handle, CURLOPT_WRITEDATA, &sink);
  api.easy_setopt(easy.handle, CURLOPT_ERRORBUFFER, errorBuffer);
  CURLcode code = api.easy_perform(easy.handle);
  long httpCode = 0;
  api.easy_getinfo(easy.handle, CURLINFO_RESPONSE_CODE, &httpCode);
  // Tested before the result code: by returning 0, intoBuffer makes libcurl fail with a write
  // error, which would hide the real cause.
  if (sink.overflow) return fail(url, customId, code, httpCode, "the body is larger than announced");
  if (code != CURLE_OK) {
    return fail(url, customId, code, httpCode, errorBuffer[0] ? errorBuffer : api.easy_strerror(code));
  }
  // Comes before the length check, so a short error page is reported as a refusal rather than as a
  // short body.
  if (!success(httpCode)) {
    return fail(url, customId, code, httpCode, "the server refused (HTTP " + std::to_string(httpCode) + ")");
  }
  // Too much was caught above, so a difference here means too little. The buffer may hold part of
  // a body after any failure.
  if (sink.used != size) return fail(url, customId, code, httpCode, "the body is shorter than announced");
  if (_onSuccess) _onSuccess(url, "", customId);
}

void Downloader::fail(const std::string& url, const std::string& customId, int curleCode,
                      long httpCode, const std::string& message) {
  // Without an error callback a failed download is silent, as downloadToBufferSync returns
  // nothing.
  if (!_onError) return;
  Error error;
  error.curleCode = curleCode;
  error.httpCode = httpCode;
  error.message = message;
  error.url = url;
  error.customId = customId;
  _onError(error);
}

}  // namespace extension
}  // namespace cocos2d
