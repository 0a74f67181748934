#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Velmorant::Util {

// One cell of a static-data row read as a field, by the rules the table texts are written to. A
// cell is a JSON value or missing (null pointer). Its text is a string's characters, a number's
// shortest text or "true" / "false"; a missing cell, null, an object or an array has the text "".
//   Bool   "true" or "false" in any letter case, blanks around allowed; any other non-empty text
//          is true (so "0" reads true); an empty text is false.
//   Int    a decimal integer text in the fixed en-US culture, optional sign and blanks around;
//   Long   anything else, or a value outside the type's range, is 0.
//   Float  an en-US decimal text ('.' point, optional sign and exponent, blanks around); else 0.
class JsonCell {
 public:
  JsonCell() = delete;

  static std::string Text(const nlohmann::ordered_json* cell);
  static bool Bool(const nlohmann::ordered_json* cell);
  static int32_t Int(const nlohmann::ordered_json* cell);
  static int64_t Long(const nlohmann::ordered_json* cell);
  static float Float(const nlohmann::ordered_json* cell);
};

}  // namespace Velmorant::Util
