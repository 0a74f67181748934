#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vn::corelib {

// Reading and writing a catalogue's file in the persistent root of the file store.
class KCatalogFile {
 public:
  // The parsed file: empty when it is missing or empty, and when it is not a JSON object, which is
  // then reported and moved aside with a UTC stamp, never overwritten unread.
  static std::optional<nlohmann::ordered_json> Read(std::string_view fileName);
  // The file's full path; empty, with a warning, for a name outside the store.
  static std::optional<std::string> PathOf(std::string_view fileName);
  // Writes atomically to `path`; a failure is the warning "WriteText error: ..." naming `fileName`.
  // Uses no other service than the log.
  static bool Write(const std::string& path, std::string_view fileName,
                    const nlohmann::ordered_json& catalog);
};

}  // namespace vn::corelib
