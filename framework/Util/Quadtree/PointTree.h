#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/Util/Quadtree/PointNode.h"

namespace Velmorant::Util::Quadtree {

// A fixed-depth quadtree over a rectangle that files items by a position and finds the nearest
// item within the position's leaf cell. A depth limit below 1 is taken as 1 (a single leaf).
// After Clear() the tree is finished: every call does nothing and queries answer false.
template <class T>
class PointTree {
 public:
  PointTree(engine::Vector2 center, engine::Vector2 size, int32_t depthLimit)
      : _rootNode(std::make_unique<PointNode<T>>(center, size, 1, CheckedDepth(depthLimit))) {}

  void Add(const T& t, engine::Vector2 pos) { _rootNode->Add(t, pos); }
  void Remove(const T& t) { _rootNode->Remove(t); }
  void Clear() { _rootNode->Clear(); }
  bool TryGetNearby(engine::Vector2 pos, T& value) const { return _rootNode->TryGetNearby(pos, value); }

 private:
  static int32_t CheckedDepth(int32_t depthLimit) {
    if (depthLimit >= 1) return depthLimit;
    engine::Runtime::Current().GetLog().Error(
        "[Velmorant.Util.Quadtree.PointTree] 깊이 제한은 1 이상이어야 합니다. 1 로 만듭니다. depthLimit: " +
        std::to_string(depthLimit));
    return 1;
  }

  std::unique_ptr<PointNode<T>> _rootNode;
};

}  // namespace Velmorant::Util::Quadtree
