#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Pointer.h"
#include "engine/math/Vector2.h"

namespace Kestrolane {

// The world map camera's drag: one finger slides the camera over the ground within a rectangle, so
// that the map moves with the finger. Still while the map's transfer runs or dragging is off.
class CameraMove : public engine::Behaviour {
 public:
  float DragSpeed() const { return dragSpeed; }
  // The same drag with the mouse's left button; nothing calls it in the game.
  void HandleEditorInput();

  // Lower and upper bounds: x for the camera's x, y for its z.
  engine::Vector2 minPosition;
  engine::Vector2 maxPosition;
  // World units per pixel per second of drag.
  float dragSpeed = 2.0f;
  float dragSpeedIOS = 0.6f;
  engine::Vector2 touchStartPos;
  engine::Vector2 touchEndPos;
  bool isTouching = false;
  // Set by the world map while no store is selected.
  bool isMoveCamera = false;

  template <class V>
  void VisitFields(V& v) {
    v("minPosition", minPosition);
    v("maxPosition", maxPosition);
    v("dragSpeed", dragSpeed);
    v("dragSpeedIOS", dragSpeedIOS);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void HandlePointer(const engine::input::Pointer& pointer);
  void MoveCamera();

  engine::Transform* _transform = nullptr;
};

}  // namespace Kestrolane
