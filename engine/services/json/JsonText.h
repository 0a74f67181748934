#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services/ErrorReporter.h"

namespace engine {

// Compact JSON text of a tree: no blanks, members in their order in the tree. Numbers with a
// fraction or an exponent are written as ShortestText(double), so "5" stays "5" and a value made
// by SinglePrecisionNumber() prints its shortest single-precision text. NaN and the infinities,
// which JSON cannot hold, are written as null; invalid UTF-8 in a text is written as U+FFFD.
std::string DumpCompactJson(const nlohmann::ordered_json& value);

// Appends a text as DumpCompactJson writes a JSON string.
void AppendJsonString(std::string_view text, std::string& out);
// Appends a number with a fraction or an exponent as DumpCompactJson writes it.
void AppendJsonFloatingPoint(double number, std::string& out);

// A JSON number holding a float so that the tree prints the float's shortest text (0.1f prints
// "0.1", not the float's exact binary value) and reads back as the same float.
nlohmann::ordered_json SinglePrecisionNumber(float value);

// Whether a JSON number fits the floating-point type T: a double beyond float's range does not fit
// a float (converting it would be undefined), so readers treat it as out of the field's range.
template <class T>
bool FitsFloatingPoint(double value) {
  return !std::isfinite(value) || std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max());
}

// Arrays and objects nested deeper than this are refused by the loaders: the code that walks a
// tree (readers, DumpCompactJson) recurses, and no file of the system comes near it.
inline constexpr size_t kMaxJsonDepth = 128;

// Whether arrays and objects nest more than `limit` levels deep (a scalar is level 0). Walks
// without recursion, so any tree the parser built can be measured.
bool JsonDepthExceeds(const nlohmann::ordered_json& value, size_t limit);

// Parses a whole JSON text. A malformed text, a number the library refuses (1e999) included, is
// reported as "<what>: malformed JSON (<reason>)" and gives nullopt; so is nesting deeper than
// kMaxJsonDepth.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view what,
                                                const ErrorReporter& report);

}  // namespace engine
