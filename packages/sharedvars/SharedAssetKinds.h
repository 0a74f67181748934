#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "packages/sharedvars/ScriptableAsset.h"

namespace sharedvars {

// The kinds of shared asset a content file may name, each made from (name, id). The package's own
// kinds are known from the start: "Int", "Bool", "Vector2", "ListInt", "ListString", "ListFloat",
// "ListTransform", "EventTransform", "EventTransformTarget". Per runtime (see Runtime::Statics).
class SharedAssetKinds {
 public:
  using Factory = std::function<std::unique_ptr<ScriptableAsset>(std::string name, std::string id)>;

  SharedAssetKinds();
  static SharedAssetKinds& Current();

  // Registers T, constructible from (name, id), under `kind`. A kind already taken keeps its first
  // type (false).
  template <class T>
  bool Register(std::string kind) {
    return Add(std::move(kind), [](std::string name, std::string id) -> std::unique_ptr<ScriptableAsset> {
      return std::make_unique<T>(std::move(name), std::move(id));
    });
  }

  // The factory of a kind, or null.
  const Factory* Find(std::string_view kind) const;

 private:
  bool Add(std::string kind, Factory factory);

  std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace sharedvars
