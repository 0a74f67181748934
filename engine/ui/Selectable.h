#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Color.h"

namespace engine::ui {

// A widget the player operates: its interactable flag, and how it looks when it is not.
class Selectable : public Behaviour {
 public:
  enum class Transition : int32_t { None, ColorTint, SpriteSwap, Animation };
  friend constexpr std::array<Transition, 4> EnumValues(Transition) {
    return {Transition::None, Transition::ColorTint, Transition::SpriteSwap, Transition::Animation};
  }

  // The tints of the colour-tint transition.
  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};

    template <class V>
    void VisitFields(V& v) {
      v("normalColor", normalColor);
      v("highlightedColor", highlightedColor);
      v("pressedColor", pressedColor);
      v("disabledColor", disabledColor);
    }
  };

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Its own flag, and every canvas group above allows interaction.
  bool IsInteractable() const;

  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors) { _colors = colors; }
  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition transition) { _transition = transition; }

  template <class V>
  void VisitFields(V& v) {
    v("interactable", _interactable);
    v("transition", _transition);
    v("colors", _colors);
  }

 private:
  ColorBlock _colors;
  Transition _transition = Transition::ColorTint;
  bool _interactable = true;
};

}  // namespace engine::ui
