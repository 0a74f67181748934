#pragma once

#include <cstdint>

#include "engine/input/Pointer.h"

namespace engine::input {

// A touch screen: the primary touch (the first finger down) and the number of fingers down.
class Touchscreen {
 public:
  Pointer& PrimaryTouch() { return _primary; }
  const Pointer& PrimaryTouch() const { return _primary; }

  // Device side; the frame side reads TouchCount() after the next latch.
  void SetTouchCount(int32_t count) { _deviceCount = count; }
  int32_t TouchCount() const { return _count; }

  void Latch() {
    _primary.Latch();
    _count = _deviceCount;
  }

 private:
  Pointer _primary;
  int32_t _deviceCount = 0;
  int32_t _count = 0;
};

}  // namespace engine::input
