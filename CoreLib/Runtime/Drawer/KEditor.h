#pragma once

#include <string>
#include <vector>

namespace vn::corelib {

// Editor warnings, which a headless game does not show: both calls do nothing.
class KEditor {
 public:
  static void LogWarning(const std::string& /*message*/) {}
  static void LogWarning() {}

 private:
  static inline std::vector<std::string> _warnings;
};

}  // namespace vn::corelib
