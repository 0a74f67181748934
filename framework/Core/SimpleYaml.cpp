/*
 * Splits the text into lines once and then walks them by index: TryParse checks the header lines,
 * and ReadValues builds the tree by recursion. Each ReadValues call takes the lines of its own
 * depth and returns the index of the first one it did not use, where its caller carries on. A node
 * owns its children, and looking up a missing name gives a shared empty node, so lookups can be
 * chained without null checks.
 */
#include "framework/Core/SimpleYaml.h"

#include "engine/core/Runtime.h"

namespace Velmorant::Core {

namespace {

// Splits at line feeds, dropping a carriage return before each, so a file saved with CRLF reads
// as one saved with LF.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t feed = text.find('\n', start);
    if (feed == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      return lines;
    }
    size_t end = feed;
    if (end > start && text[end - 1] == '\r') --end;
    lines.emplace_back(text.substr(start, end - start));
    start = feed + 1;
  }
}

bool BeginsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::unique_ptr<SimpleYaml> SimpleYaml::TryParseYaml(std::string_view text) {
  if (text.empty()) {
    engine::Runtime::Current().GetLog().Error("[Velmorant.SimpleYaml.TryParseYaml] token 이 null 입니다.");
    return nullptr;
  }
  auto root = std::make_unique<SimpleYaml>();
  if (!root->TryParse(text)) return nullptr;
  return root;
}

bool SimpleYaml::TryParse(std::string_view text) {
  if (text.empty()) return false;
  const std::vector<std::string> lines = SplitLines(text);
  if (!BeginsWith(lines[0], TOKEN_YAMLVERSION)) {
    engine::Runtime::Current().GetLog().Error("[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다.");
    return false;
  }
  YamlVersion = lines[0].substr(TOKEN_YAMLVERSION.size());

  size_t index = 1;
  bool begun = false;
  // The increment also runs after the "--- " line, so index then points at the first value line. A
  // text without that line still succeeds, with no children read.
  for (; index < lines.size() && !begun; ++index) {
    if (BeginsWith(lines[index], TOKEN_TAG)) {
      Tag = lines[index].substr(TOKEN_TAG.size());
    } else if (BeginsWith(lines[index], TOKEN_BEGIN_LINE)) {
      begun = true;
    }
  }
  if (begun) ReadValues(lines, index, "");
  return true;
}

size_t SimpleYaml::ReadValues(const std::vector<std::string>& lines, size_t index, const std::string& depth) {
  const std::string listPrefix = depth + std::string(TOKEN_VALUE_LINE);
  const std::string childDepth = depth + std::string(TOKEN_DEPTH);
  while (index < lines.size()) {
    const std::string& line = lines[index];
    // A line with less indent, even a blank one, ends this level.
    if (!BeginsWith(line, depth)) break;
    // The first colon splits the line, so "time: 10:30" gives "time" and "10:30".
    const size_t colon = line.find(':');
    ++index;
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(depth.size(), colon - depth.size());
    std::string value = line.substr(colon + 1);
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    // A name with an empty value is decided by the next line: "- " at the name's own indent starts
    // a list, a deeper indent starts a nested node, and otherwise no child is added.
    if (!value.empty()) {
      AddChild(name).Values.push_back(std::move(value));
    } else if (index < lines.size() && BeginsWith(lines[index], listPrefix)) {
      SimpleYaml& list = AddChild(name);
      for (; index < lines.size() && BeginsWith(lines[index], listPrefix); ++index) {
        list.Values.push_back(lines[index].substr(listPrefix.size()));
      }
    } else if (index < lines.size() && BeginsWith(lines[index], childDepth)) {
      index = AddChild(name).ReadValues(lines, index, childDepth);
    }
  }
  return index;
}

// The returned reference stays valid after the move, since the map holds the node by pointer,
// until a child of the same name replaces it.
SimpleYaml& SimpleYaml::AddChild(const std::string& name) {
  auto child = std::make_unique<SimpleYaml>();
  child->Name = name;
  SimpleYaml& added = *child;
  _childs[name] = std::move(child);  // a later child of the same name replaces the earlier
  return added;
}

const std::string& SimpleYaml::Value() const {
  static const std::string kNone;
  return Values.empty() ? kNone : Values.front();
}

const SimpleYaml& SimpleYaml::operator[](std::string_view name) const {
  static const SimpleYaml kEmpty;
  const auto found = _childs.find(name);
  return found != _childs.end() ? *found->second : kEmpty;
}

}  // namespace Velmorant::Core
