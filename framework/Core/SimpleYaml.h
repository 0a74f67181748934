#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmorant::Core {

// A reader for a small subset of YAML: a "%YAML " version line, optional "%TAG " lines, a "--- "
// line, then "name: value" lines, nested by two spaces per level, and lists of "- " lines under an
// empty value. Lines end at line feeds; a carriage return before a line feed is dropped.
class SimpleYaml {
 public:
  static constexpr std::string_view TOKEN_YAMLVERSION = "%YAML ";
  static constexpr std::string_view TOKEN_TAG = "%TAG ";
  static constexpr std::string_view TOKEN_BEGIN_LINE = "--- ";
  static constexpr std::string_view TOKEN_VALUE_LINE = "- ";
  static constexpr std::string_view TOKEN_DEPTH = "  ";
  static constexpr int32_t INDEX_OF_NAME = 0;
  static constexpr int32_t INDEX_OF_VALUE = 1;

  SimpleYaml() = default;
  SimpleYaml(const SimpleYaml&) = delete;
  SimpleYaml& operator=(const SimpleYaml&) = delete;

  // A new root node read from `text`, or null: an empty text (logged) or one TryParse refuses.
  static std::unique_ptr<SimpleYaml> TryParseYaml(std::string_view text);

  // Reads `text` into this node. False for an empty text or one without a version line (logged).
  bool TryParse(std::string_view text);

  // The first of Values, or "".
  const std::string& Value() const;
  bool HasChild() const { return !_childs.empty(); }
  int32_t CountOfChild() const { return static_cast<int32_t>(_childs.size()); }
  // The child of that name, or an empty node.
  const SimpleYaml& operator[](std::string_view name) const;

  std::string YamlVersion;
  std::string Tag;
  std::string Name;
  std::vector<std::string> Values;

 private:
  // Reads "name: value" lines at `depth` from line `index` on; returns the first line not used.
  size_t ReadValues(const std::vector<std::string>& lines, size_t index, const std::string& depth);
  SimpleYaml& AddChild(const std::string& name);

  std::map<std::string, std::unique_ptr<SimpleYaml>, std::less<>> _childs;
};

}  // namespace Velmorant::Core
