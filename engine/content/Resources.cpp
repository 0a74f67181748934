/*
 * Finds, checks and reads content files, and keeps the cache that LoadCached in the header fills.
 * A load that misses the cache goes through CheckPath, then ReadFirst, then a Reading guard held
 * around the parse, which may itself load further assets. The _loading set and the _reading stack
 * follow that nesting: one stops a file that refers to itself, the other names the file being read
 * in messages.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/services/json/JsonText.h"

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
    // A count of 1 means the cache is the only holder. The last pass drops nothing and so ends the
    // loop.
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
  // A linear search by address. Null assets are never cached, so a null argument gives "".
  for (const auto& [key, cached] : _cache) {
    if (cached.get() == asset) return key.second;
  }
  return {};
}

Resources::Reading::Reading(Resources& resources, Key key, std::string file)
    : _resources(resources), _key(std::move(key)) {
  _resources._loading.insert(_key);
  _resources._reading.push_back(std::move(file));
}

Resources::Reading::~Reading() {
  _resources._loading.erase(_key);
  _resources._reading.pop_back();
}

std::string Resources::PathFault(std::string_view path) {
  if (path.starts_with('/')) return "the path is absolute";
  for (const char c : path) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below 0x20
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return "the path holds a control character";
  }
  // Compares whole parts: "a/.." yields "a" at 0 and ".." at 2 and is refused, while "a..b"
  // passes.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return "the path has a '..' part";
    start = end + 1;
  }
  return {};
}

std::string Resources::RefusedPath(std::string_view path, std::string_view holder,
                                   std::string_view why) const {
  std::string from(holder);
  if (from.empty() && !_reading.empty()) from = _reading.back();
  return (from.empty() ? std::string() : from + ": ") + "path " + DumpCompactJson(std::string(path)) +
         " refused: " + std::string(why);
}

bool Resources::CheckPath(std::string_view path, std::string_view holder) const {
  const std::string fault = PathFault(path);
  if (fault.empty()) return true;
  ReportRefused(RefusedPath(path, holder, fault));
  return false;
}

std::optional<Resources::File> Resources::ReadFirst(std::string_view path,
                                                    std::span<const std::string_view> extensions,
                                                    std::string_view holder) const {
  const std::filesystem::path& root = Runtime::Current().ContentPath();
  for (std::string_view extension : extensions) {
    std::string name = std::string(path) + std::string(extension);
    const std::filesystem::path file = root / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    // A symlink (of the file or of a folder on the way) may lead anywhere: the file it resolves
    // to must still lie inside the root.
    const std::filesystem::path resolved = std::filesystem::canonical(file, error);
    // A successful canonical() clears `error`, so the root is resolved only if the file was;
    // otherwise the file's failure would be lost.
    const std::filesystem::path resolvedRoot = error ? resolved : std::filesystem::canonical(root, error);
    // Paths compare part by part, so with root /data/content a file in /data/content2 is outside,
    // though the text shares a prefix. A refusal ends the search without trying later extensions.
    if (error ||
        std::mismatch(resolvedRoot.begin(), resolvedRoot.end(), resolved.begin(), resolved.end()).first !=
            resolvedRoot.end()) {
      ReportRefused(RefusedPath(path, holder, "its file lies outside the content root"));
      return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened is passed over like an absent one, with no error logged.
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
