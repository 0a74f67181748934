#include "sdk/http/ScriptedHttpClient.h"

#include <utility>

namespace sdk {

std::shared_ptr<const HttpRequest> ScriptedHttpClient::PostForm(const std::string& url, HttpForm /*form*/,
                                                                Timeout timeout, Completion completion,
                                                                BodyLimit bodyLimit) {
  _calls.push_back({"POST", url, timeout, bodyLimit, std::make_shared<HttpRequest>(), std::move(completion)});
  return _calls.back().request;
}

std::shared_ptr<const HttpRequest> ScriptedHttpClient::Get(const std::string& url, Timeout timeout,
                                                           Completion completion, BodyLimit bodyLimit) {
  _calls.push_back({"GET", url, timeout, bodyLimit, std::make_shared<HttpRequest>(), std::move(completion)});
  return _calls.back().request;
}

void ScriptedHttpClient::Finish(size_t index, long status, std::string body, std::string error) {
  Call& call = _calls.at(index);
  if (error.empty() && status >= 300) error = "HTTP status " + std::to_string(status);
  call.request->Finish(status, std::move(body), std::move(error));
  if (call.completion) call.completion(*call.request);
}

}  // namespace sdk
