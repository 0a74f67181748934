#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "sdk/http/HttpForm.h"
#include "sdk/http/HttpRequest.h"

namespace sdk {

// HTTP for the game: requests run off the main thread; the caller polls the returned request per
// frame, or passes a completion that runs on the main thread at the frame after the answer came.
// Failures are reported in the request, never thrown.
class IHttpClient {
 public:
  using Completion = std::function<void(const HttpRequest&)>;
  // A time-out of zero waits without limit.
  using Timeout = std::chrono::milliseconds;
  // The most bytes of body a request takes: past it the transfer stops with an error.
  using BodyLimit = size_t;
  static constexpr BodyLimit kDefaultBodyLimit = 16 * 1024 * 1024;

  virtual ~IHttpClient() = default;

  virtual std::shared_ptr<const HttpRequest> PostForm(const std::string& url, HttpForm form, Timeout timeout,
                                                      Completion completion = nullptr,
                                                      BodyLimit bodyLimit = kDefaultBodyLimit) = 0;
  virtual std::shared_ptr<const HttpRequest> Get(const std::string& url, Timeout timeout,
                                                 Completion completion = nullptr,
                                                 BodyLimit bodyLimit = kDefaultBodyLimit) = 0;
};

}  // namespace sdk
