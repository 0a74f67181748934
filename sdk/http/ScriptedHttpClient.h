#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/http/IHttpClient.h"

namespace engine {
class MainThreadQueue;
}

namespace sdk {

// The scripted double of the HTTP client: records every request (address and form) in order and
// answers none until the test finishes it. A completion runs inside Finish(); Answer() finishes at
// the next drain of a main-thread queue, so a poller sees the answer on the following frame.
class ScriptedHttpClient final : public IHttpClient {
 public:
  struct Call {
    std::string method;  // "GET" or "POST"
    std::string url;
    Timeout timeout{};
    BodyLimit bodyLimit = kDefaultBodyLimit;
    std::shared_ptr<HttpRequest> request;
    Completion completion;
    HttpForm form;  // a POST's form; empty for a GET
  };

  std::shared_ptr<const HttpRequest> PostForm(const std::string& url, HttpForm form, Timeout timeout,
                                              Completion completion = nullptr,
                                              BodyLimit bodyLimit = kDefaultBodyLimit) override;
  std::shared_ptr<const HttpRequest> Get(const std::string& url, Timeout timeout,
                                         Completion completion = nullptr,
                                         BodyLimit bodyLimit = kDefaultBodyLimit) override;

  const std::vector<Call>& Calls() const { return _calls; }
  // Answers call `index`: a status of 300 and above (redirects are not followed) or a non-empty
  // error is a failure, as with the real client.
  void Finish(size_t index, long status, std::string body, std::string error = {});
  // As Finish, at the queue's next drain; the double must outlive it.
  void Answer(engine::MainThreadQueue& queue, size_t index, long status, std::string body,
              std::string error = {});

 private:
  std::vector<Call> _calls;
};

}  // namespace sdk
