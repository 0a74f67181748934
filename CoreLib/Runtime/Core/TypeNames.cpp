/*
 * Demangles a type's name through the C++ ABI library and falls back to the raw name when that
 * fails.
 */
#include "CoreLib/Runtime/Core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vn::corelib {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace vn::corelib
