#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable full name of a type ("engine::Transform"), for messages.
std::string FullTypeName(const std::type_info& type);
// The name without its namespaces or enclosing classes ("Transform"; "Pool<int>" keeps its
// arguments whole).
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace engine
