#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services/ErrorReporter.h"
#include "engine/services/json/JsonNode.h"

namespace engine {

// A parsed JSON document, members kept in document order. Walk it through Root().
class JsonTree {
 public:
  // A malformed text is reported as "<what>: malformed JSON (...)" and gives nullopt.
  static std::optional<JsonTree> Parse(std::string_view text, std::string_view what,
                                       const ErrorReporter& report);

  JsonNode Root() const { return JsonNode(&_root); }

 private:
  explicit JsonTree(nlohmann::ordered_json root) : _root(std::move(root)) {}

  nlohmann::ordered_json _root;
};

}  // namespace engine
