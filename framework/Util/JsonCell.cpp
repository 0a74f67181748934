/*
 * Reads JSON cells as typed fields by going through text: Text flattens the cell to a string, and
 * the other readers parse that string with CollectionExtensions. A number and a string with the
 * same characters therefore read alike.
 */
#include "framework/Util/JsonCell.h"

#include "engine/services/text/NumberText.h"
#include "framework/Util/CollectionExtensions.h"

namespace Velmorant::Util {

std::string JsonCell::Text(const nlohmann::ordered_json* cell) {
  if (cell == nullptr) return {};
  switch (cell->type()) {
    case nlohmann::ordered_json::value_t::string:
      return cell->get<std::string>();
    case nlohmann::ordered_json::value_t::boolean:
      return cell->get<bool>() ? "true" : "false";
    case nlohmann::ordered_json::value_t::number_integer:
      return std::to_string(cell->get<int64_t>());
    // Unsigned values have their own case because those above the int64_t maximum would not
    // survive the signed one.
    case nlohmann::ordered_json::value_t::number_unsigned:
      return std::to_string(cell->get<uint64_t>());
    case nlohmann::ordered_json::value_t::number_float:
      return engine::ShortestText(cell->get<double>());
    default:
      return {};
  }
}

bool JsonCell::Bool(const nlohmann::ordered_json* cell) {
  const std::string text = Text(cell);
  // A text that is neither "true" nor "false" is true when not empty.
  return CollectionExtensions::BoolValue(text, !text.empty());
}

int32_t JsonCell::Int(const nlohmann::ordered_json* cell) {
  // A fractional cell is not rounded: 1.5 becomes the text "1.5", which is no integer, and reads
  // as 0.
  return CollectionExtensions::IntValue(Text(cell));
}
int64_t JsonCell::Long(const nlohmann::ordered_json* cell) {
  return CollectionExtensions::LongValue(Text(cell));
}
float JsonCell::Float(const nlohmann::ordered_json* cell) {
  return CollectionExtensions::FloatValue(Text(cell));
}

}  // namespace Velmorant::Util
