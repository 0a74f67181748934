#include "engine/services/json/JsonNode.h"

#include <utility>

namespace engine {

size_t JsonNode::Count() const {
  return IsArray() || IsObject() ? _value->size() : 0;
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const auto member = _value->find(std::string(key));
  return member == _value->end() ? JsonNode() : JsonNode(&*member);
}

JsonNode JsonNode::operator[](size_t index) const {
  if (!IsArray() || index >= _value->size()) return {};
  return JsonNode(&(*_value)[index]);
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Members() const {
  std::vector<std::pair<std::string_view, JsonNode>> members;
  if (!IsObject()) return members;
  members.reserve(_value->size());
  for (auto member = _value->begin(); member != _value->end(); ++member)
    members.emplace_back(member.key(), JsonNode(&member.value()));
  return members;
}

std::string JsonNode::AsString() const {
  return IsString() ? _value->get<std::string>() : std::string();
}
int32_t JsonNode::AsInt() const {
  const int64_t value = AsInt64();
  return std::in_range<int32_t>(value) ? static_cast<int32_t>(value) : 0;
}
int64_t JsonNode::AsInt64() const {
  if (!IsNumber()) return 0;
  if (!_value->is_number_float()) return _value->get<int64_t>();
  // A fraction is truncated; a number beyond 64 bits reads 0.
  const double value = _value->get<double>();
  return value >= -0x1p63 && value < 0x1p63 ? static_cast<int64_t>(value) : 0;
}
float JsonNode::AsFloat() const {
  return static_cast<float>(AsDouble());
}
double JsonNode::AsDouble() const {
  return IsNumber() ? _value->get<double>() : 0.0;
}
bool JsonNode::AsBool() const {
  return IsBool() && _value->get<bool>();
}

}  // namespace engine
