/*
 * Registers a parser with Helper under its full name and passes the JSON of the one table it knows
 * on to DataBase.
 */
#include "framework/tallowpine/Statics/Parser.h"

#include <string>

#include "framework/Statics/DataBase.h"
#include "framework/Statics/Helper.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"

namespace Velmorant::Statics {

void Parser::Register() {
  Helper::Parsers().Register<Parser>(std::string(kFullName));
}

void Parser::ParseStatic(std::string_view key, std::string_view jsonString) {
  if (key == RemoteConfig::kShortName) DataBase::Parse<RemoteConfig>(jsonString);
}

}  // namespace Velmorant::Statics
