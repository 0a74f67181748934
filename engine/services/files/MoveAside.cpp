#include "engine/services/files/MoveAside.h"

#include <cstdio>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string CorruptSuffix(const DateTime& utcNow) {
  char text[32];
  std::snprintf(text, sizeof text, ".corrupt-%04d%02d%02dT%02d%02d%02dZ", utcNow.Year(), utcNow.Month(),
                utcNow.Day(), utcNow.Hour(), utcNow.Minute(), utcNow.Second());
  return text;
}

}  // namespace

std::optional<fs::path> MoveFileAside(const fs::path& path, const DateTime& utcNow, std::string& error) {
  const std::string suffix = CorruptSuffix(utcNow);
  fs::path aside = path;
  aside += suffix;
  std::error_code status;
  for (int n = 2; fs::exists(aside, status) || status; ++n) {
    if (status) {
      error = status.message();
      return std::nullopt;
    }
    aside = path;
    aside += suffix + "-" + std::to_string(n);
  }
  // rename() replaces an existing target; the loop above made sure there is none.
  std::error_code renameError;
  fs::rename(path, aside, renameError);
  if (renameError) {
    error = renameError.message();
    return std::nullopt;
  }
  return aside;
}

}  // namespace engine
