/*
 * Ends a refused conversion by throwing; a text sent as const char* is reported by its boxed type,
 * std::string.
 */
#include "CoreLib/Runtime/Core/EventValue.h"

#include "CoreLib/Runtime/Core/TypeNames.h"

namespace vn::corelib {

void EventValue::Fail(const std::type_info& target) const {
  throw std::invalid_argument("Object of type '" + FullTypeName(*_type) + "' cannot be converted to type '" +
                              FullTypeName(target) + "'.");
}

}  // namespace vn::corelib
