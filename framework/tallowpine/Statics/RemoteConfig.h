#pragma once

#include <string>
#include <string_view>

#include "framework/Statics/Data.h"

namespace Velmorant::Statics {

// A remote-configuration row: a text key and its text value ("" when the row has no value cell).
// Remote configuration overwrites `value` in place once it arrives.
class RemoteConfig : public Data {
 public:
  static constexpr std::string_view kShortName = "RemoteConfig";

  static constexpr std::string_view IS_ON = "IS_ON";
  static constexpr std::string_view IS_N_SECSHOW = "IS_N_SECSHOW";
  static constexpr std::string_view IS_START_LV = "IS_START_LV";
  static constexpr std::string_view IS_INTERVAL = "IS_INTERVAL";
  static constexpr std::string_view PD_ON = "PD_ON";
  static constexpr std::string_view PD_INTERVAL = "PD_INTERVAL";

  template <class V>
  void VisitFields(V& v) {
    Data::VisitFields(v);
    v("value", value);
  }

  std::string value;
};

}  // namespace Velmorant::Statics
