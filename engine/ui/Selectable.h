#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerHandlers.h"

namespace engine::ui {

// A widget the player operates: its interactable flag, how it looks when it is not, and whether the
// pointer holds it down.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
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

  // The graphic the transitions tint: the one set in the editor, by default the graphic on its own
  // object; null when there is neither.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { _targetGraphic = Ref<Graphic>(graphic); }

  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors) { _colors = colors; }
  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition transition) { _transition = transition; }

  // A press that began on it while it was interactable and has not ended; false while disabled.
  bool IsPressed() const { return _isPointerDown && IsActiveAndEnabled(); }

  // The press handling: the pressed look while the pointer is down.
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  template <class V>
  void VisitFields(V& v) {
    v("interactable", _interactable);
    v("transition", _transition);
    v("colors", _colors);
    v("targetGraphic", _targetGraphic);
  }

 protected:
  void OnDisable() override { _isPointerDown = false; }

 private:
  Ref<Graphic> _targetGraphic;
  ColorBlock _colors;
  Transition _transition = Transition::ColorTint;
  bool _interactable = true;
  bool _isPointerDown = false;
};

}  // namespace engine::ui
