#include "engine/content/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Runtime.h"

namespace engine {

Resources& Resources::Current() {
  return Runtime::Current().Statics<Resources>();
}

void Resources::UnloadUnusedAssets() {
  Resources& resources = Current();
  ++resources._unloadUnusedCalls;
  // Dropping an asset may release the last hold on another (a scene's templates), hence the loop.
  bool dropped = true;
  while (dropped) {
    dropped =
        std::erase_if(resources._cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0;
  }
}

bool Resources::Unload(const void* asset) {
  Resources& resources = Current();
  ++resources._unloadCalls;
  return std::erase_if(resources._cache, [asset](const auto& entry) { return entry.second.get() == asset; }) >
         0;
}

std::string Resources::PathOf(const void* asset) const {
  for (const auto& [key, cached] : _cache) {
    if (cached.get() == asset) return key.second;
  }
  return {};
}

std::optional<Resources::File> Resources::ReadFirst(std::string_view path,
                                                    std::span<const std::string_view> extensions) const {
  const std::filesystem::path& root = Runtime::Current().ContentPath();
  for (std::string_view extension : extensions) {
    std::string name = std::string(path) + std::string(extension);
    const std::filesystem::path file = root / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) continue;
    std::ostringstream text;
    text << stream.rdbuf();
    return File{std::move(name), std::move(text).str()};
  }
  return std::nullopt;
}

void Resources::ReportRefused(const std::string& message) const {
  Runtime::Current().GetLog().Error("Content refused: " + message);
}

}  // namespace engine
