#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A content file refused: the message names the file, the object and the field.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
