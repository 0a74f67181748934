#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GridLayoutSettings.h"

namespace engine::ui {

class RectTransform;

// Lays out the active children that have rect transforms as cells of a grid (see GridPlacement),
// in child order. It lays out when enabled, and after each frame's updates whenever its children,
// its size or its settings changed since the last layout. A subclass may replace the placement pass
// (ArrangeChildren) and reuse GridPlacement and PlaceInCell to place cells its own way.
class GridLayoutGroup : public Behaviour {
 public:
  using Corner = GridLayoutSettings::Corner;
  using Axis = GridLayoutSettings::Axis;
  using Constraint = GridLayoutSettings::Constraint;

  const GridLayoutSettings& Settings() const { return _settings; }
  void SetSettings(const GridLayoutSettings& settings) { _settings = settings; }

  RectOffset Padding() const { return _settings.padding; }
  void SetPadding(RectOffset padding) { _settings.padding = padding; }
  Vector2 CellSize() const { return _settings.cellSize; }
  void SetCellSize(Vector2 size) { _settings.cellSize = size; }
  Vector2 Spacing() const { return _settings.spacing; }
  void SetSpacing(Vector2 spacing) { _settings.spacing = spacing; }
  Corner StartCorner() const { return _settings.startCorner; }
  void SetStartCorner(Corner corner) { _settings.startCorner = corner; }
  Axis StartAxis() const { return _settings.startAxis; }
  void SetStartAxis(Axis axis) { _settings.startAxis = axis; }
  TextAnchor ChildAlignment() const { return _settings.childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { _settings.childAlignment = alignment; }
  Constraint GetConstraint() const { return _settings.constraint; }
  void SetConstraint(Constraint constraint) { _settings.constraint = constraint; }
  int32_t ConstraintCount() const { return _settings.constraintCount; }
  // At least 1.
  void SetConstraintCount(int32_t count) { _settings.constraintCount = count < 1 ? 1 : count; }

  template <class V>
  void VisitFields(V& v) {
    _settings.VisitFields(v);
  }

  // Lays out again after this frame's updates, changed or not.
  void SetLayoutDirty() { _dirty = true; }
  // Lays the children out now. Nothing without a rect transform on this object.
  void Rebuild();

 protected:
  void OnEnable() override { Rebuild(); }
  void LateUpdate() override;

  // The placement pass: gives every child its cell. `groupSize` is this object's rectangle size.
  virtual void ArrangeChildren(const std::vector<RectTransform*>& children, Vector2 groupSize);

  // Makes `child` a cell of `cellSize` whose upper-left corner lies `corner` right and down from the
  // group's upper-left corner; its anchors go to that corner (0, 1), its pivot stays.
  static void PlaceInCell(RectTransform& child, Vector2 corner, Vector2 cellSize);

 private:
  bool Changed();

  GridLayoutSettings _settings;
  // What the last layout saw.
  GridLayoutSettings _laidOutSettings;
  Vector2 _laidOutSize;
  std::vector<int32_t> _laidOutChildren;  // instance ids
  bool _dirty = true;
};

}  // namespace engine::ui
