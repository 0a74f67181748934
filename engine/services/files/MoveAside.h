#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/time/DateTime.h"

namespace engine {

// Moves a file that failed to read out of the way, so it is kept and never overwritten unread:
// `path` is renamed to "<path>.corrupt-<UTC yyyyMMddTHHmmssZ>" from `utcNow`, with "-2", "-3", ...
// appended while that name exists, so an earlier moved-aside file is never replaced. Gives the new
// path, or nullopt with the reason in `error` (the file then stays where it was).
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, const DateTime& utcNow,
                                                   std::string& error);

}  // namespace engine
