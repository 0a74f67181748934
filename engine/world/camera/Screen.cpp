/*
 * Keeps the screen size and an optional safe area in one ScreenSize held by the current runtime,
 * which every read and write reaches through CurrentSize().
 */
#include "engine/world/camera/Screen.h"

#include <optional>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ScreenSize {
  int32_t width = Screen::kDefaultWidth;
  int32_t height = Screen::kDefaultHeight;
  std::optional<Rect> safeArea;
};

ScreenSize& CurrentSize() {
  return Runtime::Current().Statics<ScreenSize>();
}

}  // namespace

int32_t Screen::Width() {
  return CurrentSize().width;
}

int32_t Screen::Height() {
  return CurrentSize().height;
}

void Screen::SetResolution(int32_t width, int32_t height) {
  // Both values are checked before either is stored, so a refused call changes neither; Camera
  // divides by them.
  if (width <= 0 || height <= 0) {
    Runtime::Current().GetLog().Error("Screen size must be positive; kept as it was");
    return;
  }
  CurrentSize().width = width;
  CurrentSize().height = height;
}

Rect Screen::SafeArea() {
  const ScreenSize& size = CurrentSize();
  // The full-screen rectangle is worked out at each read and not stored, which is how it follows a
  // later SetResolution.
  return size.safeArea.value_or(
      Rect{0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)});
}

void Screen::SetSafeArea(Rect area) {
  CurrentSize().safeArea = area;
}

void Screen::ResetSafeArea() {
  CurrentSize().safeArea.reset();
}

}  // namespace engine
