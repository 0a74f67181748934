#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/ErrorReporter.h"
#include "engine/services/json/JsonText.h"

// Plain records: a struct declares its public fields once, in order, with a field visitor:
//
//   struct SpeedBoostData {
//     int32_t Level = 0;
//     bool IsBoosted = false;
//     int64_t ExpiryTime = 0;
//     template <class V> void VisitFields(V& v) {
//       v("Level", Level);
//       v("IsBoosted", IsBoosted);
//       v("ExpiryTime", ExpiryTime);
//     }
//   };
//
// A derived record calls its base's VisitFields first. A visitor is any callable taking
// (std::string_view name, Field& field); the JSON writer and reader below are two of them, and the
// same declaration serves editor fields, content loading and debug dumps.
//
// Field types: bool, integers up to 64 bits, enums (as their integers), float, double,
// std::string, std::vector of any field type, nested records, and std::optional of a record (an
// empty slot, written as an all-default record so a nested record is never null).

namespace engine {

namespace json_record_detail {

struct AnyFieldProbe {
  template <class T>
  void operator()(std::string_view, T&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace json_record_detail

template <class T>
concept PlainRecord = requires(T& record, json_record_detail::AnyFieldProbe& probe) {
  record.VisitFields(probe);
};

// An optional slot holding a record.
template <class T>
concept OptionalRecord = json_record_detail::IsOptional<T>::value && PlainRecord<typename T::value_type>;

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
  using namespace json_record_detail;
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
  using namespace json_record_detail;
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
    if (json.is_number()) value = static_cast<T>(json.get<double>());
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

// The compact JSON text of a record, fields in declaration order.
template <PlainRecord R>
std::string ToJsonText(const R& record) {
  return DumpCompactJson(ToJsonValue(record));
}

// A record read from JSON text, starting from a default-constructed record. An empty text gives
// nullopt (no record yet). A malformed text, or one whose top level is not an object, is reported
// and gives nullopt.
template <PlainRecord R>
std::optional<R> FromJsonText(std::string_view text, const ErrorReporter& report) {
  if (text.empty()) return std::nullopt;
  const auto json = ParseJson(text, "JSON record", report);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    if (report) report("JSON record: the text is not an object");
    return std::nullopt;
  }
  R record{};
  FromJsonValue(*json, record);
  return record;
}

}  // namespace engine
