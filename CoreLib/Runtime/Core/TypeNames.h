#pragma once

#include <string>
#include <typeinfo>

namespace vn::corelib {

// The readable full name of a type ("engine::Transform"), for messages.
std::string FullTypeName(const std::type_info& type);

}  // namespace vn::corelib
