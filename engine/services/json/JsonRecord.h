#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ErrorReporter.h"
#include "engine/services/json/JsonRecordReader.h"
#include "engine/services/json/JsonRecordWriter.h"
#include "engine/services/json/JsonText.h"

// Plain-record JSON: a record (see PlainRecord.h) to and from JSON text.

namespace engine {

// The compact JSON text of a record, fields in declaration order.
template <PlainRecord R>
std::string ToJsonText(const R& record) {
  std::string text;
  AppendJsonValue(record, text);
  return text;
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
