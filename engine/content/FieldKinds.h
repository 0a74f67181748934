#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
template <class T>
class AssetHandle;
struct ActionList;
struct ObjectActionList;
}  // namespace engine

// The field types editor fields may have beyond those of plain records: vectors and rotations,
// references to objects and components (engine::Ref) and assets (std::shared_ptr<const Asset>).

namespace engine::field_kinds {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<std::shared_ptr<const T>> : std::true_type {
  using Asset = T;
};

template <class T>
struct IsRefList : std::false_type {};
template <class T, class A>
struct IsRefList<std::vector<Ref<T>, A>> : std::true_type {
  using Target = T;
};

// A writable asset (see AssetHandle.h).
template <class T>
struct IsAssetHandle : std::false_type {};
template <class T>
struct IsAssetHandle<AssetHandle<T>> : std::true_type {
  using Asset = T;
};

// An editor action list (see ActionList.h), or one raised with an object.
template <class T>
inline constexpr bool kIsActionList = std::is_same_v<T, ActionList> || std::is_same_v<T, ObjectActionList>;

}  // namespace engine::field_kinds
