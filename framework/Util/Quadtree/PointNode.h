#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Velmorant::Util::Quadtree {

// One cell of a point quadtree. Every cell down to the depth limit is made with the tree; items
// live only in the leaf cells (those at the depth limit), each leaf keeping its items by the item
// itself, in the order they were first added.
template <class T>
class PointNode {
 public:
  static constexpr int32_t CHILD_NODE_SIZE = 4;

  struct Data {
    T Target;
    engine::Vector2 Pos;
  };

  PointNode(engine::Vector2 center, engine::Vector2 size, int32_t depth, int32_t depthLimit)
      : _depthSelf(depth),
        _depthLimit(depthLimit),
        _boundLeftBottom{center.x - size.x / 2, center.y - size.y / 2},
        _boundRightTop{center.x + size.x / 2, center.y + size.y / 2},
        _dataSet(std::make_unique<std::vector<Data>>()),
        _center(center),
        _size{size.x, size.y, 0} {
    CreateChildNodes();
  }

  engine::Vector2 Center() const { return _center; }
  void SetCenter(engine::Vector2 center) { _center = center; }
  engine::Vector3 Size() const { return _size; }
  void SetSize(engine::Vector3 size) { _size = size; }
  bool IsLastDepth() const { return _depthSelf == _depthLimit; }

  // All four edges belong to the cell.
  bool InBound(engine::Vector2 pos) const {
    return _boundLeftBottom.x <= pos.x && pos.x <= _boundRightTop.x && _boundLeftBottom.y <= pos.y &&
           pos.y <= _boundRightTop.y;
  }

  void CreateChildNodes() {
    if (_depthSelf >= _depthLimit) return;
    const float w = _size.x, h = _size.y;
    const engine::Vector2 half{w / 2, h / 2};
    _childNodes = std::make_unique<std::vector<std::unique_ptr<PointNode>>>();
    const engine::Vector2 centers[CHILD_NODE_SIZE] = {{_center.x - w / 4, _center.y - h / 4},
                                                      {_center.x + w / 4, _center.y - h / 4},
                                                      {_center.x - w / 4, _center.y + h / 4},
                                                      {_center.x + w / 4, _center.y + h / 4}};
    for (const engine::Vector2& at : centers) {
      _childNodes->push_back(std::make_unique<PointNode>(at, half, _depthSelf + 1, _depthLimit));
    }
  }

  // A leaf stores (t, pos), keeping t's place when it is already there; other cells pass the item
  // to the first child that holds pos. False when no cell takes it (logged).
  void Add(const T& t, engine::Vector2 pos) {
    if (!_dataSet) return;  // cleared
    if (IsLastDepth()) {
      auto found = Find(t);
      if (found != _dataSet->end()) {
        found->Pos = pos;
      } else {
        _dataSet->push_back(Data{t, pos});
      }
      return;
    }
    for (auto& child : *_childNodes) {
      if (child->InBound(pos)) {
        child->Add(t, pos);
        return;
      }
    }
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(pos.x), static_cast<double>(pos.y));
    engine::Runtime::Current().GetLog().Error(
        std::string("[Velmorant.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ") + text);
  }

  void Remove(const T& t) {
    if (!_dataSet) return;
    if (IsLastDepth()) {
      auto found = Find(t);
      if (found != _dataSet->end()) _dataSet->erase(found);
      return;
    }
    for (auto& child : *_childNodes) child->Remove(t);
  }

  // The nearest item inside the leaf that holds pos; never looks into neighbouring leaves.
  bool TryGetNearby(engine::Vector2 pos, T& value) const {
    value = T{};
    if (!_dataSet) return false;
    if (!IsLastDepth()) {
      for (const auto& child : *_childNodes) {
        if (child->InBound(pos)) return child->TryGetNearby(pos, value);
      }
      return false;
    }
    if (_dataSet->empty()) return false;
    float best = std::numeric_limits<float>::max();
    for (const Data& data : *_dataSet) {
      const float dx = data.Pos.x - pos.x, dy = data.Pos.y - pos.y;
      const float distance = dx * dx + dy * dy;
      if (distance < best) {
        best = distance;
        value = data.Target;
      }
    }
    return true;
  }

  // Drops every cell below this one and every entry; the cell is finished afterwards.
  void Clear() {
    if (_childNodes) {
      for (auto& child : *_childNodes) {
        child->Clear();
        child.reset();
      }
      _childNodes.reset();
    }
    _dataSet.reset();
  }

 private:
  auto Find(const T& t) {
    return std::find_if(_dataSet->begin(), _dataSet->end(),
                        [&](const Data& data) { return data.Target == t; });
  }

  int32_t _depthSelf;
  int32_t _depthLimit;
  engine::Vector2 _boundLeftBottom;
  engine::Vector2 _boundRightTop;
  std::unique_ptr<std::vector<Data>> _dataSet;
  std::unique_ptr<std::vector<std::unique_ptr<PointNode>>> _childNodes;
  engine::Vector2 _center;
  engine::Vector3 _size;
};

}  // namespace Velmorant::Util::Quadtree
