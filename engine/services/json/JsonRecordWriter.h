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
template <class T>
void AppendJsonValue(const T& value, std::string& out);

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

// Writes the visited fields of a record as the members of a compact JSON object, straight to text:
// the text DumpCompactJson writes for the tree JsonRecordWriter collects, without the tree.
class JsonTextWriter {
 public:
  explicit JsonTextWriter(std::string& out) : _out(out) {}

  template <class T>
  void operator()(std::string_view name, const T& field) {
    if (!_first) _out += ',';
    _first = false;
    AppendJsonString(name, _out);
    _out += ':';
    AppendJsonValue(field, _out);
  }

 private:
  std::string& _out;
  bool _first = true;
};

template <class T>
void AppendJsonValue(const T& value, std::string& out) {
  using namespace plain_record_detail;
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<int64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(value);
  } else if constexpr (std::is_same_v<T, float>) {
    AppendJsonFloatingPoint(SinglePrecisionNumber(value).template get<double>(), out);
  } else if constexpr (std::is_same_v<T, double>) {
    AppendJsonFloatingPoint(value, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendJsonString(value, out);
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      AppendJsonValue<typename T::value_type>(value[i], out);
    }
    out += ']';
  } else if constexpr (OptionalRecord<T>) {
    if (value) {
      AppendJsonValue(*value, out);
    } else {
      AppendJsonValue(typename T::value_type{}, out);
    }
  } else if constexpr (PlainRecord<T>) {
    out += '{';
    JsonTextWriter writer(out);
    const_cast<T&>(value).VisitFields(writer);
    out += '}';
  } else {
    static_assert(kUnsupported<T>, "not a plain-record field type");
  }
}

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
