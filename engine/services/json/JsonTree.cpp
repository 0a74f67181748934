/*
 * Turns JSON text into a tree that exists only if ParseJson accepted the text; the parsed root is
 * moved in, not copied.
 */
#include "engine/services/json/JsonTree.h"

#include "engine/services/json/JsonText.h"

namespace engine {

std::optional<JsonTree> JsonTree::Parse(std::string_view text, std::string_view what,
                                        const ErrorReporter& report) {
  auto root = ParseJson(text, what, report);
  if (!root) return std::nullopt;
  return JsonTree(std::move(*root));
}

}  // namespace engine
