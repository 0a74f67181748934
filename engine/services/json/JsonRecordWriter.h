#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/services/json/JsonText.h"
#include "engine/services/json/PlainRecord.h"

namespace engine {

template <class T>
nlohmann::ordered_json ToJsonValue(const T& value);

// Collects the visited fields of a record into a JSON object, in visiting order.
class JsonRecordWriter {
 public:
  template <class T>
  void operator()(std::string_view name, const T& field) {
    _object[std::string(name)] = ToJsonValue(field);
  }

  nlohmann::ordered_json Take() { return std::move(_object); }

 private:
  nlohmann::ordered_json _object = nlohmann::ordered_json::object();
};

template <class T>
nlohmann::ordered_json ToJsonValue(const T& value) {
  using namespace plain_record_detail;
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return SinglePrecisionNumber(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (IsVector<T>::value) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(ToJsonValue<typename T::value_type>(element));
    return array;
  } else if constexpr (OptionalRecord<T>) {
    return ToJsonValue(value ? *value : typename T::value_type{});
  } else if constexpr (PlainRecord<T>) {
    JsonRecordWriter writer;
    // The writer only reads the fields; VisitFields is non-const so one declaration serves readers.
    const_cast<T&>(value).VisitFields(writer);
    return writer.Take();
  } else {
    static_assert(kUnsupported<T>, "not a plain-record field type");
  }
}

}  // namespace engine
