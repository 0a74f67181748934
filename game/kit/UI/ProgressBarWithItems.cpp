/*
 * Draws a whole-number level as a row of two-state images. SetProgress stores the raw value and
 * OnValueChanged brings it into range, so the length of _items sets the highest level.
 */
#include "game/kit/UI/ProgressBarWithItems.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void ProgressBarWithItems::Start() {
  engine::Log* log = SetupCheck::Log();
  if (log == nullptr) return;
  if (_items.empty()) log->Error("Progress Bar with Items: items length is 0.");
  if (!_unlockedItemIcon.IsSet()) log->Error("Progress Bar with Items: unlocked item icon is null.");
  if (!_lockedItemIcon.IsSet()) log->Error("Progress Bar with Items: locked item icon is null.");
}

void ProgressBarWithItems::SetProgress(int32_t value) {
  _value = value;
  OnValueChanged();
}

void ProgressBarWithItems::OnValueChanged() {
  // With 5 images, 7 becomes 5; with none, the value becomes 0 and the loop does not run.
  _value = std::clamp(_value, 0, GetMaxValue());
  for (int32_t i = 0; i < GetMaxValue(); ++i) {
    engine::ui::Image* image = _items[static_cast<size_t>(i)].Get();
    // A value of 2 unlocks images 0 and 1. An unlinked entry is skipped but still counts as a
    // level.
    if (image != nullptr) image->SetSprite(i < _value ? _unlockedItemIcon : _lockedItemIcon);
  }
}

}  // namespace Kestrolane
