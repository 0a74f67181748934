#pragma once

#include <cstdint>

namespace engine::input {

// Keyboard keys by their printed letter or function.
enum class Key : int32_t {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Space,
  Enter,
  Escape,
  Count,
};

}  // namespace engine::input
