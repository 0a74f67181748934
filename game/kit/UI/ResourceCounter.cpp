/*
 * Shows an amount and an icon through references that may be unset: start-up logs each missing
 * one, and the setters skip it.
 */
#include "game/kit/UI/ResourceCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void ResourceCounter::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (!_text) log->Error("Resource Counter: counter text is null.");
    if (!_image) log->Error("Resource Counter: icon image is null.");
    if (!_icon.IsSet()) log->Error("Resource Counter: icon sprite is null.");
  }
}

void ResourceCounter::SetValue(int32_t value) {
  // Clamped before it is stored, so SetValue(-5) keeps 0 and shows "0"; without a label the value
  // is still kept.
  _value = std::max(0, value);
  if (engine::ui::Text* label = _text.Get()) label->SetText(std::to_string(_value));
}

void ResourceCounter::OnIconChanged() {
  if (engine::ui::Image* image = _image.Get()) image->SetSprite(_icon);
}

}  // namespace Kestrolane
