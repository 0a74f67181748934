/*
 * Looks up a key's record, picks the column for the App's language and expands its line breaks.
 * The formatting overload builds on the plain one, and the Base64 pair forwards to
 * StringExtensions.
 */
#include "framework/Util/ExtensionMethod.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "framework/Core/App.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Locale.h"
#include "framework/Util/StringExtensions.h"

namespace Velmorant::Util {

namespace {

// The pointer refers into the record, so the caller must keep the record alive while using it.
// Null means the language has no column; an empty column still returns its empty text.
const std::string* TextIn(const Statics::Locale& record, engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::English:
      return &record.en;
    case SystemLanguage::Japanese:
      return &record.ja;
    case SystemLanguage::Korean:
      return &record.ko;
    case SystemLanguage::ChineseSimplified:
      return &record.zh_simp;
    case SystemLanguage::ChineseTraditional:
      return &record.zh_trad;
    case SystemLanguage::German:
      return &record.de;
    case SystemLanguage::French:
      return &record.fr;
    case SystemLanguage::Spanish:
      return &record.es;
    case SystemLanguage::Thai:
      return &record.th;
    case SystemLanguage::Indonesian:
      return &record.id_;
    case SystemLanguage::Portuguese:
      return &record.po;
    case SystemLanguage::Arabic:
      return &record.ar;
    case SystemLanguage::Turkish:
      return &record.tu;
    case SystemLanguage::Italian:
      return &record.it;
    default:
      return nullptr;
  }
}

std::string WithLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Turns a backslash followed by 'n' into one character and skips both. A lone backslash at the
    // end is copied, as the bounds test stops the look-ahead.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result.push_back('\n');
      ++i;
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

}  // namespace

std::string ExtensionMethod::Locale(std::string_view o) {
  if (o.empty()) return {};
  const std::shared_ptr<Statics::Locale> record = Statics::DataBase::Get<Statics::Locale>(o);
  if (!record) {
    engine::Runtime::Current().GetLog().Info("<color=#FF0000>Not Found : " + std::string(o) + "</color>");
    return std::string(o);
  }
  const std::string* text = TextIn(*record, Core::App::Language());
  // The fallback key gets its line breaks expanded too, unlike a key without a record.
  return WithLineBreaks(text ? *text : o);
}

std::string ExtensionMethod::Locale(std::string_view o, std::span<const engine::FormatArg> parameters) {
  // Line breaks are expanded before the arguments go in, so a backslash and 'n' inside an argument
  // stay as they are.
  return engine::FormatComposite(Locale(o), parameters);
}

std::optional<std::string> ExtensionMethod::EncodeToBase64(std::string_view txt) {
  return StringExtensions::EncodeToBase64(txt);
}

std::optional<std::string> ExtensionMethod::DecodeFromBase64(std::string_view base64) {
  return StringExtensions::DecodeFromBase64(base64);
}

}  // namespace Velmorant::Util
