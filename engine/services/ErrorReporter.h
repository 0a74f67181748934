#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Where a service sends the text of an error it recovered from (a corrupt file, a failed write, a
// malformed record). The runtime routes it to its log; tests collect it. An empty reporter drops
// the text.
using ErrorReporter = std::function<void(std::string_view message)>;

}  // namespace engine
