#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "engine/input/ButtonState.h"
#include "engine/input/Key.h"

namespace engine::input {

// The keyboard. A test or the runner sets keys down and up on the device side; the frame's input
// step latches them, so a key set down before a frame reads as pressed this frame in that frame only.
class Keyboard {
 public:
  // Device side.
  void SetKey(Key key, bool down) { _device.set(Index(key), down); }

  // Frame side.
  const ButtonState& operator[](Key key) const { return _keys[Index(key)]; }
  bool WasPressedThisFrame(Key key) const { return (*this)[key].WasPressedThisFrame(); }

  void Latch() {
    for (size_t i = 0; i < kCount; ++i) _keys[i].Latch(_device[i]);
  }

 private:
  static constexpr size_t kCount = static_cast<size_t>(Key::Count);
  static size_t Index(Key key) { return static_cast<size_t>(key); }

  std::bitset<kCount> _device;
  std::array<ButtonState, kCount> _keys{};
};

}  // namespace engine::input
