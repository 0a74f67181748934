#pragma once

#include <string_view>

#include "framework/Statics/IParser.h"

namespace Velmorant::Statics {

// The game's tables: "RemoteConfig" is read into RemoteConfig records, every other name ignored.
class Parser : public IParser {
 public:
  static constexpr std::string_view kFullName = "Velmorant.Statics.Parser";

  // Makes the parser creatable by kFullName through Helper::Parsers().
  static void Register();

  void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

}  // namespace Velmorant::Statics
