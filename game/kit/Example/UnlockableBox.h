#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/render/Material.h"
#include "engine/world/render/MeshRenderer.h"
#include "game/kit/Components/UnlockableItem.h"

namespace Kestrolane::Example {

// A box whose renderer shows whether its unlockable item is unlocked.
class UnlockableBox : public engine::Behaviour {
 public:
  // The unlocked material, or the locked one while the item reports locked.
  void ShowState();

  std::shared_ptr<const engine::Material> _locked;
  std::shared_ptr<const engine::Material> _unlocked;
  engine::Ref<UnlockableItem> _unlockableItem;

  template <class V>
  void VisitFields(V& v) {
    v("_locked", _locked);
    v("_unlocked", _unlocked);
    v("_unlockableItem", _unlockableItem);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};

}  // namespace Kestrolane::Example
