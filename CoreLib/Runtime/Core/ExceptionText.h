#pragma once

#include <string>

namespace vn::corelib {

// The text of the exception being handled: what() of a std::exception, else "unknown exception".
// Call only inside a catch block.
std::string CurrentExceptionText();

}  // namespace vn::corelib
