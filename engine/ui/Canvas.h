#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine::ui {

// The root of an interface tree.
//
// A screen-space canvas at the top of its tree covers the screen: its rect transform gets the screen's
// size divided by the scale factor, and its transform sits at the screen's centre with the scale
// factor as its scale, so world coordinates under it are screen pixels. It follows changes of the
// screen size each frame. Only screen-space canvases take pointer events.
//
// A world-space canvas is an ordinary object of the world: its transform (commonly a small local
// scale) places it and nothing here overrides it.
class Canvas : public Behaviour {
 public:
  enum class RenderMode : int32_t { ScreenSpaceOverlay, WorldSpace };

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);

  // Canvases with a higher order are drawn over lower ones and get the pointer first.
  int32_t SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int32_t order) { _sortingOrder = order; }

  // Screen pixels per canvas unit; must be positive.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);

  bool IsScreenSpace() const { return _renderMode == RenderMode::ScreenSpaceOverlay; }
  // No canvas above it in the hierarchy.
  bool IsRootCanvas() const;

  template <class V>
  void VisitFields(V& v) {
    v("renderMode", _renderMode);
    v("sortingOrder", _sortingOrder);
    v("scaleFactor", _scaleFactor);
  }

 protected:
  void OnEnable() override { CoverScreen(); }
  void Update() override;

 private:
  // Fits a root screen-space canvas to the screen.
  void CoverScreen();

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  int32_t _sortingOrder = 0;
  float _scaleFactor = 1.0f;
  int32_t _coveredWidth = 0;
  int32_t _coveredHeight = 0;
};

}  // namespace engine::ui
