#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

namespace Velmorant::Util {

// A per-type cache of engine assets by path, one per runtime. A miss is logged and not cached.
template <class T>
class SimpleResourcePool {
 public:
  static std::shared_ptr<const T> GetResource(const std::string& resourcePath) {
    auto& loaded = engine::Runtime::Current().Statics<SimpleResourcePool>()._loadedResourceSet;
    if (const auto found = loaded.find(resourcePath); found != loaded.end()) return found->second;
    auto resource = engine::Resources::Load<T>(resourcePath);
    if (!resource) {
      engine::Runtime::Current().GetLog().Error(
          "[SimpleResourcePool<" + engine::ShortTypeName<T>() +
          ">.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: " + resourcePath);
      return nullptr;
    }
    loaded.emplace(resourcePath, resource);
    return resource;
  }

 private:
  std::map<std::string, std::shared_ptr<const T>> _loadedResourceSet;
};

}  // namespace Velmorant::Util
