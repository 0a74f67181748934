#pragma once

#include <string>
#include <utility>

namespace vn::corelib {

enum class ButtonMode { AlwaysEnabled = 0, EnabledInPlayMode = 1, DisabledInPlayMode = 2 };
enum class ButtonSpacing { None = 0, Before = 1, After = 2 };

// The caption, enabled state and spacing of an editor button for a method. A record for editor
// tooling; nothing in the game reads it.
struct ButtonAttribute {
  ButtonAttribute() = default;
  explicit ButtonAttribute(std::string caption) : name(std::move(caption)) {}
  explicit ButtonAttribute(ButtonMode buttonMode) : mode(buttonMode) {}
  explicit ButtonAttribute(ButtonSpacing buttonSpacing) : spacing(buttonSpacing) {}
  ButtonAttribute(std::string caption, ButtonMode buttonMode) : name(std::move(caption)), mode(buttonMode) {}
  ButtonAttribute(std::string caption, ButtonSpacing buttonSpacing)
      : name(std::move(caption)), spacing(buttonSpacing) {}
  ButtonAttribute(std::string caption, ButtonMode buttonMode, ButtonSpacing buttonSpacing)
      : name(std::move(caption)), mode(buttonMode), spacing(buttonSpacing) {}

  std::string name;
  ButtonMode mode = ButtonMode::AlwaysEnabled;
  ButtonSpacing spacing = ButtonSpacing::None;
};

}  // namespace vn::corelib
