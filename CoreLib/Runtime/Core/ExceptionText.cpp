/*
 * Rethrows the exception being handled to sort it by type; with none, the rethrow terminates the
 * program.
 */
#include "CoreLib/Runtime/Core/ExceptionText.h"

#include <exception>

namespace vn::corelib {

std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace vn::corelib
