#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Alpha and pointer rules for an object and everything below it. The effective flags of an object
// are the AND over the enabled groups on it and its ancestors: one group that does not block
// raycasts lets the pointer pass through the whole subtree (a hidden panel: alpha 0, not blocking),
// one group that is not interactable makes every widget below it ignore clicks while still catching
// them. Alpha only fades; it does not decide hits.
class CanvasGroup : public Behaviour {
 public:
  float Alpha() const { return _alpha; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  template <class V>
  void VisitFields(V& v) {
    v("alpha", _alpha);
    v("interactable", _interactable);
    v("blocksRaycasts", _blocksRaycasts);
  }

  // The effective flags for `object`.
  static bool AllowsRaycasts(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  // The product of the alphas of the enabled groups on `object` and its ancestors.
  static float EffectiveAlpha(const GameObject& object);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

// Whether `object` can be seen: active in the hierarchy and not faded out by its canvas groups.
bool IsShown(const GameObject& object);

}  // namespace engine::ui
