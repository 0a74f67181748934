#pragma once

#include <stdexcept>
#include <string>

namespace Kestrolane {

// Thrown by a member that a station does not support; no caller asks it of that station.
class NotImplementedError : public std::logic_error {
 public:
  explicit NotImplementedError(const std::string& member)
      : std::logic_error(member + " is not implemented") {}
};

}  // namespace Kestrolane
