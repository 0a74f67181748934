/*
 * Fills the table of path formats that GetPrefab reads on a cache miss.
 */
#include "framework/Util/PrefabLoader.h"

namespace Velmorant::Util {

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
  if (types.empty() || pathFormats.empty() || types.size() != pathFormats.size()) {
    Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
    return;
  }
  // A type registered again gets the new format, but ids already cached for it keep their old
  // template until ClearAllPrefabs.
  for (size_t i = 0; i < types.size(); ++i) _resourcePathSet.insert_or_assign(types[i], pathFormats[i]);
}

std::string PrefabLoader::FormatPath(const std::string& format, int32_t id) {
  return engine::Format(format, id);
}

}  // namespace Velmorant::Util
