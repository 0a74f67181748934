#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/services/json/JsonRecord.h"

namespace Kestrolane {

// Reads the JSON record saved under `key`: nullopt when the key holds nothing. A text that is
// malformed or not an object is copied under `key` + "_unreadable" (the latest copy wins) and
// logged as an error naming `owner`, and gives nullopt too, so the caller starts a new record
// without losing the old text. Members of the wrong kind keep their defaults.
template <class R>
std::optional<R> ReadSavedRecord(std::string_view key, std::string_view owner) {
  engine::Runtime& runtime = engine::Runtime::Current();
  if (!runtime.Preferences().HasKey(key)) return std::nullopt;
  const std::string text = runtime.Preferences().GetString(key);
  std::string reason = "the text is empty";
  std::optional<R> record = engine::FromJsonText<R>(text, [&](std::string_view why) { reason = why; });
  if (record) return record;
  const std::string aside = std::string(key) + "_unreadable";
  runtime.Preferences().SetString(aside, text);
  runtime.GetLog().Error(std::string(owner) + ": the record under " + std::string(key) + " is unreadable (" +
                         reason + "); kept under " + aside + ", starting a new record");
  return std::nullopt;
}

}  // namespace Kestrolane
