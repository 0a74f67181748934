#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "packages/tween/TweenSlot.h"

namespace tween::detail {

// The manager's slots and their extras, in fixed blocks: a slot never moves while the store grows, so a
// callback that makes tweens cannot move the slot whose callback is running, and neighbouring slots share
// cache lines.
class TweenSlotStore {
 public:
  uint32_t Size() const { return _size; }
  TweenSlot& operator[](uint32_t index) { return _blocks[index >> kShift][index & kMask]; }
  const TweenSlot& operator[](uint32_t index) const { return _blocks[index >> kShift][index & kMask]; }

  // A new slot at the end; its index.
  uint32_t Grow() {
    if (_size == _blocks.size() * kBlockSize) {
      _blocks.push_back(std::make_unique<TweenSlot[]>(kBlockSize));
      _extraBlocks.push_back(std::make_unique<TweenSlotExtras[]>(kBlockSize));
    }
    uint32_t index = _size++;
    (*this)[index].extras = &_extraBlocks[index >> kShift][index & kMask];
    return index;
  }

 private:
  static constexpr uint32_t kShift = 8;
  static constexpr uint32_t kBlockSize = 1u << kShift;
  static constexpr uint32_t kMask = kBlockSize - 1;

  std::vector<std::unique_ptr<TweenSlot[]>> _blocks;
  std::vector<std::unique_ptr<TweenSlotExtras[]>> _extraBlocks;
  uint32_t _size = 0;
};

}  // namespace tween::detail
