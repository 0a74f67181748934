#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/camera/Camera.h"

namespace Kestrolane {

// The world map camera's glide: it moves to a selected store, keeping the ground point at the screen
// centre where it was relative to the camera, and zooms in; closing the selection zooms back.
class CameraFollow : public engine::Behaviour {
 public:
  // Glides to `target` (plus the measured offset, raised by offsetDown) and zooms in, over
  // moveDuration; nothing while the map's transfer runs.
  void FollowTarget(engine::Vector3 target);
  // Zooms back to the size read at start; the position stays.
  void ReturnFollow();

  float moveDuration = 1.0f;
  float zoomOut = 0.0f;
  float offsetDown = 0.0f;
  engine::Ref<engine::Camera> mainCamera;
  // Camera position minus the ground point at the screen centre; zero until measured.
  engine::Vector3 offset;
  float sizeOrthorDefault = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("moveDuration", moveDuration);
    v("zoomOut", zoomOut);
    v("offsetDown", offsetDown);
  }

 protected:
  void Start() override;

 private:
  // Casts from the screen centre; a hit on "Ground" sets the offset, anything else leaves it.
  void MeasureOffset();
  void ZoomTo(float size);
};

}  // namespace Kestrolane
