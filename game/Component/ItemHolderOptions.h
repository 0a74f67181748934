#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// The grid a station or a money pile lays its items out on; each holder computes its cells from it.
struct ItemHolderOptions {
  int32_t RowNumber() const { return _rowNumber; }
  int32_t ColumnNumber() const { return _columnNumber; }
  int32_t LayersNumber() const { return _layersNumber; }
  engine::Transform* StartItemPoint() const {
    engine::GameObject* point = _startItemPoint.Get();
    return point != nullptr ? &point->GetTransform() : nullptr;
  }
  float RowStepX() const { return _rowStepX; }
  engine::Vector3 ColumnStep() const { return _columnStep; }
  float LayerStepY() const { return _layerStepY; }
  float LayerStepZ() const { return _layerStepZ; }

  // Items in one row, rows in one layer, layers (some holders read 0 as one).
  int32_t _rowNumber = 0;
  int32_t _columnNumber = 0;
  int32_t _layersNumber = 0;
  // The place of the first item.
  engine::Ref<engine::GameObject> _startItemPoint;
  float _rowStepX = 0.0f;
  engine::Vector3 _columnStep;
  float _layerStepY = 0.0f;
  float _layerStepZ = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_rowNumber", _rowNumber);
    v("_columnNumber", _columnNumber);
    v("_layersNumber", _layersNumber);
    v("_startItemPoint", _startItemPoint);
    v("_rowStepX", _rowStepX);
    v("_columnStep", _columnStep);
    v("_layerStepY", _layerStepY);
    v("_layerStepZ", _layerStepZ);
  }
};

}  // namespace Kestrolane
