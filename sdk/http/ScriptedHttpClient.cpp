/*
 * Keeps each request as a call record and hands its shared request back unfinished. Finish fills
 * that same object, so a caller polling the pointer it got from PostForm or Get sees the answer;
 * Answer defers the same step through the queue.
 */
#include "sdk/http/ScriptedHttpClient.h"

#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace sdk {

std::shared_ptr<const HttpRequest> ScriptedHttpClient::PostForm(const std::string& url, HttpForm form,
                                                                Timeout timeout, Completion completion,
                                                                BodyLimit bodyLimit) {
  _calls.push_back({"POST", url, timeout, bodyLimit, std::make_shared<HttpRequest>(), std::move(completion),
                    std::move(form)});
  return _calls.back().request;
}

std::shared_ptr<const HttpRequest> ScriptedHttpClient::Get(const std::string& url, Timeout timeout,
                                                           Completion completion, BodyLimit bodyLimit) {
  _calls.push_back(
      {"GET", url, timeout, bodyLimit, std::make_shared<HttpRequest>(), std::move(completion), {}});
  return _calls.back().request;
}

void ScriptedHttpClient::Finish(size_t index, long status, std::string body, std::string error) {
  // Throws std::out_of_range when no call with this index was recorded.
  Call& call = _calls.at(index);
  // An error text passed in wins over the status: 302 with none becomes "HTTP status 302", while
  // 204 stays a success.
  if (error.empty() && status >= 300) error = "HTTP status " + std::to_string(status);
  call.request->Finish(status, std::move(body), std::move(error));
  if (call.completion) call.completion(*call.request);
}

void ScriptedHttpClient::Answer(engine::MainThreadQueue& queue, size_t index, long status, std::string body,
                                std::string error) {
  // The lambda is mutable so that the held strings can be moved on into Finish.
  queue.Post([this, index, status, body = std::move(body), error = std::move(error)]() mutable {
    Finish(index, status, std::move(body), std::move(error));
  });
}

}  // namespace sdk
