#pragma once

#include <string>

namespace Velmorant::BuildTools {

// The build's settings that the framework reads so far. Both are empty until the build's values
// are applied.
class BuildSetting {
 public:
  struct Values {
    std::string code;           // the project code
    std::string staticDataUrl;  // the remote static-data store, ending in "/statics"
  };

  BuildSetting() = delete;

  static const std::string& CODE();
  static const std::string& STATIC_DATA_URL();

  // Replaces the settings of the current runtime.
  static void Apply(Values values);
};

}  // namespace Velmorant::BuildTools
