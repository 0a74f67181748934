#pragma once

#include <functional>
#include <string_view>

namespace engine {

// A record or component whose fields hold values beyond their type's own checks declares
//
//   void CheckFields(const FieldRefusal& refuse) const;
//
// and calls refuse(field, what) for a value it cannot take; the content reader then refuses the
// file with the field named. refuse does not return.
using FieldRefusal = std::function<void(std::string_view field, std::string_view what)>;

template <class T>
concept HasCheckedFields = requires(const T& record, const FieldRefusal& refuse) {
  record.CheckFields(refuse);
};

}  // namespace engine
