#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/services/json/JsonText.h"
#include "engine/services/json/PlainRecord.h"

namespace engine {

template <class T>
void FromJsonValue(const nlohmann::ordered_json& json, T& value);

// Reads the visited fields of a record from a JSON object. A missing member, or one of another
// kind, leaves the field as it is (its default); members the record does not declare are ignored.
class JsonRecordReader {
 public:
  explicit JsonRecordReader(const nlohmann::ordered_json& object) : _object(object) {}

  template <class T>
  void operator()(std::string_view name, T& field) {
    const auto member = _object.find(std::string(name));
    if (member != _object.end()) FromJsonValue(*member, field);
  }

 private:
  const nlohmann::ordered_json& _object;
};

template <class T>
void FromJsonValue(const nlohmann::ordered_json& json, T& value) {
  using namespace plain_record_detail;
  if constexpr (std::is_same_v<T, bool>) {
    if (json.is_boolean()) value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (json.is_number_integer()) value = static_cast<T>(json.get<int64_t>());
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_integer()) return;
    // A number outside the field's range leaves the field unchanged.
    if (json.is_number_unsigned()) {
      const uint64_t number = json.get<uint64_t>();
      if (number <= static_cast<uint64_t>(std::numeric_limits<T>::max())) value = static_cast<T>(number);
    } else {
      const int64_t number = json.get<int64_t>();
      if (std::in_range<T>(number)) value = static_cast<T>(number);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    // A number outside the field's range leaves the field unchanged.
    if (json.is_number() && FitsFloatingPoint<T>(json.get<double>()))
      value = static_cast<T>(json.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.is_string()) value = json.get<std::string>();
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return;
    value.clear();
    for (const auto& item : json) {
      typename T::value_type element{};
      FromJsonValue(item, element);
      value.push_back(std::move(element));
    }
  } else if constexpr (OptionalRecord<T>) {
    if (!json.is_object()) return;
    value.emplace();
    FromJsonValue(json, *value);
  } else if constexpr (PlainRecord<T>) {
    if (!json.is_object()) return;
    JsonRecordReader reader(json);
    value.VisitFields(reader);
  } else {
    static_assert(kUnsupported<T>, "not a plain-record field type");
  }
}

}  // namespace engine
