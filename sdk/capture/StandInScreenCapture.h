#pragma once

#include <cstdint>

#include "sdk/capture/IScreenCapture.h"

namespace sdk {

// The headless engine draws no screen: a capture is a fixed RGB24 picture (a colour ramp over the
// given size), the same in every run.
class StandInScreenCapture final : public IScreenCapture {
 public:
  static constexpr int32_t kDefaultWidth = 64;
  static constexpr int32_t kDefaultHeight = 36;

  explicit StandInScreenCapture(int32_t width = kDefaultWidth, int32_t height = kDefaultHeight);

  Image CaptureRgb24() override;

 private:
  int32_t _width;
  int32_t _height;
};

}  // namespace sdk
