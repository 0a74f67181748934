#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "sdk/http/IHttpClient.h"

namespace sdk {

// HTTP over libcurl, one worker thread per request. Only http and https addresses are followed,
// redirects are not (a 3xx answer is an error). A body past the request's limit stops the transfer
// with an error. Destroying the client wakes and aborts the requests still running at once and
// waits for their threads; their completions are then never run.
class HttpClient final : public IHttpClient {
 public:
  explicit HttpClient(engine::MainThreadQueue& queue);
  ~HttpClient() override;

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  std::shared_ptr<const HttpRequest> PostForm(const std::string& url, HttpForm form, Timeout timeout,
                                              Completion completion = nullptr,
                                              BodyLimit bodyLimit = kDefaultBodyLimit) override;
  std::shared_ptr<const HttpRequest> Get(const std::string& url, Timeout timeout,
                                         Completion completion = nullptr,
                                         BodyLimit bodyLimit = kDefaultBodyLimit) override;

 private:
  // A libcurl multi handle: the worker waits on it, and the client's destructor wakes it.
  struct Waker;

  struct Worker {
    std::shared_ptr<HttpRequest> request;
    std::shared_ptr<Waker> waker;
    std::thread thread;
  };

  std::shared_ptr<const HttpRequest> Launch(std::string url, std::optional<HttpForm> form, Timeout timeout,
                                            Completion completion, BodyLimit bodyLimit);
  void Run(HttpRequest& request, Waker& waker, const std::string& url, const std::optional<HttpForm>& form,
           Timeout timeout, BodyLimit bodyLimit);
  void JoinFinishedWorkers();

  engine::MainThreadQueue& _queue;
  std::atomic<bool> _closing{false};
  // Shared with queued completions so that none runs after the client is gone.
  std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
  std::vector<Worker> _workers;
};

}  // namespace sdk
