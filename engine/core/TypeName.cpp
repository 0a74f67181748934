/*
 * Turns a type's run-time name into text for messages: the full form is demangled, and the short
 * form is cut from the full one.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  // The demangler allocates its result with malloc, so the deleter is free; on failure the mangled
  // name is returned instead.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 ? readable.get() : mangled;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  // The last "::" outside template arguments starts the short name.
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    // For "engine::Pool<engine::A>" only the first "::" is at depth 0, so start is 8 and
    // "Pool<engine::A>" remains.
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace engine
