#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A read-only view of one value of a JsonTree, for readers that walk a document by hand (the static
// data tables). A member or element that is not there gives a missing node, which reads as "", 0 or
// false and whose own members are missing too, so a chain of lookups never fails.
// A node is valid while its tree lives.
class JsonNode {
 public:
  JsonNode() = default;  // a missing node
  explicit JsonNode(const nlohmann::ordered_json* value) : _value(value) {}

  bool IsMissing() const { return _value == nullptr; }
  bool IsNull() const { return _value && _value->is_null(); }
  bool IsObject() const { return _value && _value->is_object(); }
  bool IsArray() const { return _value && _value->is_array(); }
  bool IsString() const { return _value && _value->is_string(); }
  bool IsNumber() const { return _value && _value->is_number(); }
  bool IsBool() const { return _value && _value->is_boolean(); }

  // Elements of an array or members of an object; 0 for anything else.
  size_t Count() const;

  JsonNode operator[](std::string_view key) const;
  JsonNode operator[](size_t index) const;
  // Members of an object in document order; empty for anything else.
  std::vector<std::pair<std::string_view, JsonNode>> Members() const;

  // The value when it has that kind, else "", 0 or false. The integer reads truncate a fraction
  // and read 0 for a number outside their range.
  std::string AsString() const;
  int32_t AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  bool AsBool() const;

 private:
  const nlohmann::ordered_json* _value = nullptr;
};

}  // namespace engine
