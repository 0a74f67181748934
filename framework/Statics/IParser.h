#pragma once

#include <string_view>

namespace Velmorant::Statics {

// The game's side of the static data: reads one table's text, given under the table's name, into
// the records of its class.
class IParser {
 public:
  virtual ~IParser() = default;
  virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

}  // namespace Velmorant::Statics
