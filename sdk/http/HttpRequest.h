#pragma once

#include <atomic>
#include <string>

namespace sdk {

// One request in flight. A worker thread fills the answer and then sets the done flag; the main
// thread polls IsDone() once per frame and reads the answer only after it turned true.
class HttpRequest {
 public:
  bool IsDone() const { return _done.load(std::memory_order_acquire); }

  // Valid once IsDone(). A transport failure, a time-out, a body past the request's limit, a
  // redirect (3xx: redirects are not followed) or a status of 400 and above is an error; the body of
  // an error status is kept.
  bool HasError() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }
  long Status() const { return _status; }
  const std::string& Body() const { return _body; }

 private:
  friend class HttpClient;
  friend class ScriptedHttpClient;

  void Finish(long status, std::string body, std::string error);

  std::atomic<bool> _done{false};
  long _status = 0;
  std::string _body;
  std::string _error;
};

}  // namespace sdk
