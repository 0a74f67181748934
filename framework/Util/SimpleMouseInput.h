#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace Velmorant::Util {

// Turns the primary pointer button into press, move and release callbacks with screen positions.
// Its owner calls Update once per frame.
class SimpleMouseInput {
 public:
  using Callback = std::function<void(engine::Vector3)>;

  engine::Vector3 FirstDownPosition;
  engine::Vector3 LastMousePosition;
  engine::Vector3 Delta;
  bool IsPressed = false;

  engine::Vector3 MoveDistance() const { return LastMousePosition - FirstDownPosition; }

  void Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp);
  // A press starts on the frame the button went down; while pressed each step reports a move, or
  // the release once the button is up (a press and release in one frame: the release next step).
  void Update();
  void ReleaseMouse() { IsPressed = false; }

 private:
  Callback _onMouseDown, _onMouseMove, _onMouseUp;
};

}  // namespace Velmorant::Util
