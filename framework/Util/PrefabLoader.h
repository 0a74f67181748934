#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/services/text/Format.h"
#include "framework/Util/ComponentTemplate.h"

namespace Velmorant::Util {

// The registry of component templates by component type and id, each type loading from its own
// path format ("{0}" is the id). One per runtime.
class PrefabLoader {
 public:
  static PrefabLoader& Instance() { return engine::Runtime::Current().Statics<PrefabLoader>(); }

  // Registers nothing (logged) unless both lists are non-empty and of one length.
  void AddResourcePathes(const std::vector<std::type_index>& types,
                         const std::vector<std::string>& pathFormats);

  // The template of T under `id`, loaded once; null (logged) without a path format or a template
  // whose root carries T.
  template <class T>
  std::shared_ptr<const engine::Template> GetPrefab(int32_t id) {
    auto& cached = _resourceSetSet[typeid(T)];
    if (const auto found = cached.find(id); found != cached.end()) return found->second;
    const auto format = _resourcePathSet.find(typeid(T));
    if (format == _resourcePathSet.end()) {
      Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
            engine::ShortTypeName<T>());
      return nullptr;
    }
    const std::string path = FormatPath(format->second, id);
    auto loaded = LoadComponentTemplate<T>(path);
    if (!loaded) {
      Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: " + engine::ShortTypeName<T>() +
            ",  path: " + path);
      return nullptr;
    }
    cached.emplace(id, loaded);
    return loaded;
  }

  // Empties T's cache; the path formats stay.
  template <class T>
  void ClearAllPrefabs() {
    if (const auto found = _resourceSetSet.find(typeid(T)); found != _resourceSetSet.end())
      found->second.clear();
  }

 private:
  static void Error(const std::string& message) { engine::Runtime::Current().GetLog().Error(message); }
  static std::string FormatPath(const std::string& format, int32_t id);

  std::map<std::type_index, std::map<int32_t, std::shared_ptr<const engine::Template>>> _resourceSetSet;
  std::map<std::type_index, std::string> _resourcePathSet;
};

}  // namespace Velmorant::Util
