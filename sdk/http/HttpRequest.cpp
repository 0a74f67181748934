/*
 * Publishes a request's answer: the plain fields first, then the flag that releases them.
 */
#include "sdk/http/HttpRequest.h"

#include <utility>

namespace sdk {

void HttpRequest::Finish(long status, std::string body, std::string error) {
  _status = status;
  _body = std::move(body);
  _error = std::move(error);
  _done.store(true, std::memory_order_release);
}

}  // namespace sdk
