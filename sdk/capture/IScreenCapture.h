#pragma once

#include "sdk/capture/Image.h"

namespace sdk {

// Reads back the screen as it stands at the end of the current frame.
class IScreenCapture {
 public:
  virtual ~IScreenCapture() = default;

  virtual Image CaptureRgb24() = 0;
};

}  // namespace sdk
