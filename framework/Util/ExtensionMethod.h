#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/text/Format.h"

namespace Velmorant::Util {

// Language texts over the static data's Locale records, and the Base64 text conversions under the
// name the app services use (the same implementation as StringExtensions').
class ExtensionMethod {
 public:
  ExtensionMethod() = delete;

  // The Locale record keyed `o` in the App's language, its "\n" pairs turned into line breaks;
  // "" for an empty key. A key without a record logs "<color=#FF0000>Not Found : <o></color>" and
  // comes back unchanged; a language without a column gives `o` too.
  static std::string Locale(std::string_view o);
  // Locale(o) as a composite format of `parameters` ({0}, {1}, ...).
  static std::string Locale(std::string_view o, std::span<const engine::FormatArg> parameters);

  static std::optional<std::string> EncodeToBase64(std::string_view txt);
  static std::optional<std::string> DecodeFromBase64(std::string_view base64);
};

}  // namespace Velmorant::Util
