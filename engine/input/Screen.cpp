/*
 * Keeps the screen size in the current runtime's statics, so each read or write goes to whichever
 * runtime is current then.
 */
#include "engine/input/Screen.h"

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"

namespace engine::input {

Screen::State& Screen::Current() {
  return Runtime::Current().Statics<State>();
}

int32_t Screen::Width() {
  return Current().width;
}
int32_t Screen::Height() {
  return Current().height;
}

void Screen::SetSize(int32_t width, int32_t height) {
  if (width < 1 || height < 1) {
    throw std::invalid_argument("Screen::SetSize: " + std::to_string(width) + " x " + std::to_string(height) +
                                " is not a screen size");
  }
  // Reached only after both sides pass, so a refused size leaves the old one whole.
  Current() = {width, height};
}

}  // namespace engine::input
