#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ReadContext.h"

namespace engine {

// Reads a file's "assets" list, [{"id": 100, "path": "records/Level1"}, ...], into the context's
// asset table. A malformed entry or an id listed twice refuses the file.
inline void ReadAssetTable(const nlohmann::ordered_json& assets, ReadContext& context) {
  if (!assets.is_array()) context.Fail("assets", "expected a list of {\"id\", \"path\"}");
  for (const auto& entry : assets) {
    const bool ok = entry.is_object() && entry.size() == 2 && entry.contains("id") &&
                    entry["id"].is_number_integer() && entry.contains("path") && entry["path"].is_string();
    if (!ok) context.Fail("assets", "expected {\"id\": integer, \"path\": text}, got " + entry.dump());
    const int64_t id = entry["id"].get<int64_t>();
    if (context.AssetPath(id) != nullptr)
      context.Fail("assets", "id " + std::to_string(id) + " is used twice in the file");
    context.AddAsset(id, entry["path"].get<std::string>());
  }
}

}  // namespace engine
