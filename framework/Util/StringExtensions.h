#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/json/PlainRecord.h"
#include "engine/services/text/Format.h"
#include "engine/services/time/DateTime.h"
#include "framework/Util/CollectionExtensions.h"
#include "framework/Util/EnumNames.h"
#include "framework/Util/JsonCell.h"

namespace Velmorant::Util {

// Text helpers of the framework: digests, Base64 of UTF-16 text, a JSON object of a record's fields,
// snake to Pascal case, shortening, escaping, joining, sortable date-time texts, and DecodeTo,
// which fills a record from one static-data row.
class StringExtensions {
 public:
  StringExtensions() = delete;

  // MD5 of the text's UTF-8 bytes, 32 lower-case hex digits.
  static std::string Md5Sum(std::string_view strToEncrypt);
  // SHA-256 of the text's UTF-8 bytes in standard Base64 (44 characters).
  static std::string ToSha256(std::string_view strOrg);
  // Standard Base64 of the text's UTF-16 little-endian bytes, and back. Text that is not valid
  // UTF-8, or Base64 that is invalid or does not hold valid UTF-16, gives nullopt.
  static std::optional<std::string> EncodeToBase64(std::string_view txt);
  static std::optional<std::string> DecodeFromBase64(std::string_view base64);

  // A JSON object of the visited fields of `o` (see PlainRecord.h), in visiting order: bools as
  // booleans, int32_t and enumerations over it, float and double as numbers, texts for which
  // IsNullOrEmpty does not hold as strings; every other field is left out.
  template <engine::PlainRecord T>
  static nlohmann::ordered_json EncodeToJsonClass(const T& o) {
    JsonClassWriter writer;
    // The writer only reads the fields; VisitFields is non-const so one declaration serves readers.
    const_cast<T&>(o).VisitFields(writer);
    return std::move(writer.object);
  }

  // Snake case to Pascal case: the first character upper-cased and kept (even "_"), then every
  // "_" dropped and the character after it upper-cased: "max_speed" gives "MaxSpeed", "a__b" "AB".
  // ASCII letters only change case.
  static std::string ConvertClassString(std::string_view inValue);
  // The first `length` bytes and "..." when longer; else the text. A negative length counts as 0.
  static std::string Short(std::string_view o, int32_t length = 7);
  // Every character outside codes 32 to 126 written as a backslash, "u" and its UTF-16 code unit in
  // 4 lower-case hex digits ("é" gives six characters ending in "00e9"). Text that is not valid
  // UTF-8 gives nullopt.
  static std::optional<std::string> UTF8(std::string_view str);
  static std::string Join(std::span<const std::string> texts, std::string_view delemiter = ",");
  // The text through the default encoding (UTF-8) and back: the same text, with each byte that is
  // not valid UTF-8 replaced by U+FFFD.
  static std::string Unicode(std::string_view o);
  // Walks the characters (code points) from the last to the first: the callback's empty answer
  // removes one, another character replaces it. Without a callback or text, `value` unchanged.
  static std::string ReplaceChar(std::string_view value,
                                 const std::function<std::optional<char32_t>(char32_t)>& callback);

  // The type's full name and "\n", then "name:value\n" for each visited field (numbers and bools as
  // Format writes them, texts as they are, other fields by their type's name).
  template <engine::PlainRecord T>
  static std::string Obj2String(const T& o) {
    FieldLines lines;
    lines.text = engine::FullTypeName(typeid(T)) + "\n";
    const_cast<T&>(o).VisitFields(lines);
    return std::move(lines.text);
  }

  // The date and time "yyyy/MM/dd HH:mm:ss" holds, or year 1, January 1, 00:00:00 when it does not
  // parse.
  static engine::DateTime ToDateTime(std::string_view s);
  // The date and time `s` holds in exactly `format` (custom specifiers y, M, d, H, h, m, s, f, t and
  // quoted or escaped literals; month and day names in English), read in the one fixed en-US
  // culture whatever `provider` names. `styles` allows white space: 1 leading, 2 trailing, 4 inside
  // (7 all). Year 1, January 1, 00:00:00 when it does not parse.
  static engine::DateTime ToDateTime(std::string_view s, std::string_view format,
                                     std::string_view provider = "", int32_t styles = 0);
  // "yyyy/MM/dd HH:mm:ss", e.g. "2024/01/31 13:05:09".
  static std::string DateTimeToString(engine::DateTime t);

  // Fills every visited field of `o` (see PlainRecord.h; a derived record visits its base first)
  // from the row member of the same name, by JsonCell's rules: bool, int32_t, int64_t, float,
  // std::string and enumerations over int32_t. A missing member gives false, 0 or "", not the
  // constructor's value. Fields of other types keep their constructor values. An enumeration cell
  // is read as a member name (exact case; names joined by "," combine), else as an integer. A row
  // that is not a JSON object is logged as "Not JsonClass!!!" and gives false.
  template <engine::PlainRecord T>
  static bool DecodeTo(const nlohmann::ordered_json& row, T& o) {
    if (!row.is_object()) {
      LogNotJsonClass();
      return false;
    }
    RowDecoder decoder{row};
    o.VisitFields(decoder);
    return true;
  }

 private:
  struct FieldLines {
    std::string text;
    template <class F>
    void operator()(std::string_view name, F& field) {
      text += std::string(name) + ":" + FieldText(field) + "\n";
    }
    template <class F>
    static std::string FieldText(const F& field) {
      if constexpr (std::is_same_v<F, bool>) {
        return field ? "True" : "False";
      } else if constexpr (std::is_enum_v<F>) {
        return engine::Format("{0}", static_cast<int64_t>(field));
      } else if constexpr (std::is_arithmetic_v<F>) {
        return engine::Format("{0}", field);
      } else if constexpr (std::is_convertible_v<const F&, std::string_view>) {
        return std::string(std::string_view(field));
      } else {
        return engine::FullTypeName(typeid(F));
      }
    }
  };

  static void LogNotJsonClass();
  // The member names joined by ",", each trimmed; nullopt when any part names no member.
  static std::optional<int32_t> EnumValue(std::string_view text,
                                          std::span<const std::pair<std::string_view, int32_t>> names);

  struct JsonClassWriter {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();

    template <class Field>
    void operator()(std::string_view name, const Field& field) {
      if constexpr (std::is_same_v<Field, bool> || std::is_same_v<Field, int32_t> ||
                    std::is_same_v<Field, double>) {
        object[std::string(name)] = field;
      } else if constexpr (std::is_same_v<Field, float>) {
        object[std::string(name)] = engine::SinglePrecisionNumber(field);
      } else if constexpr (std::is_same_v<Field, std::string>) {
        if (!CollectionExtensions::IsNullOrEmpty(field)) object[std::string(name)] = field;
      } else if constexpr (std::is_enum_v<Field>) {
        if constexpr (std::is_same_v<std::underlying_type_t<Field>, int32_t>)
          object[std::string(name)] = static_cast<int32_t>(field);
      }
    }
  };

  struct RowDecoder {
    const nlohmann::ordered_json& row;

    template <class Field>
    void operator()(std::string_view name, Field& field) {
      const auto member = row.find(std::string(name));
      const nlohmann::ordered_json* cell = member == row.end() ? nullptr : &*member;
      if constexpr (std::is_same_v<Field, bool>) {
        field = JsonCell::Bool(cell);
      } else if constexpr (std::is_same_v<Field, int32_t>) {
        field = JsonCell::Int(cell);
      } else if constexpr (std::is_same_v<Field, int64_t>) {
        field = JsonCell::Long(cell);
      } else if constexpr (std::is_same_v<Field, float>) {
        field = JsonCell::Float(cell);
      } else if constexpr (std::is_same_v<Field, std::string>) {
        field = JsonCell::Text(cell);
      } else if constexpr (std::is_enum_v<Field>) {
        if constexpr (std::is_same_v<std::underlying_type_t<Field>, int32_t>) field = Enum<Field>(cell);
      }
    }

    template <class E>
    static E Enum(const nlohmann::ordered_json* cell) {
      const std::string text = JsonCell::Text(cell);
      if (!text.empty()) {
        std::vector<std::pair<std::string_view, int32_t>> names;
        for (const auto& [memberName, value] : EnumNames<E>::kMembers)
          names.emplace_back(memberName, static_cast<int32_t>(value));
        if (const std::optional<int32_t> value = EnumValue(text, names)) return static_cast<E>(*value);
      }
      return static_cast<E>(JsonCell::Int(cell));
    }
  };
};

}  // namespace Velmorant::Util
