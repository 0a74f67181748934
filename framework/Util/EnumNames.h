#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace Velmorant::Util {

// The member names of an enumeration, for reading a static-data cell that names a member. An
// enumeration that does not declare its names here reads its cells as numbers only:
//
//   template <> struct EnumNames<Grade> {
//     static constexpr std::pair<std::string_view, Grade> kMembers[] = {{"Low", Grade::Low}, ...};
//   };
template <class E>
struct EnumNames {
  static constexpr std::span<const std::pair<std::string_view, E>> kMembers{};
};

}  // namespace Velmorant::Util
