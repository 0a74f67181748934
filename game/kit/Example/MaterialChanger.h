/*
 * Declares a component that switches one renderer between two shared materials, both set as editor
 * fields.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/render/Material.h"
#include "engine/world/render/MeshRenderer.h"

namespace Kestrolane::SimpleGame {

// Shows a locked or an unlocked material on a renderer.
class MaterialChanger : public engine::Behaviour {
 public:
  void SetMaterial(bool unlocked);

  // When true, _meshRenderer must be assigned in the editor, as Awake then skips the lookup on its
  // own object.
  bool _setMeshRendererManually = false;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  // Shared and const: the changer swaps materials but cannot modify them through these pointers.
  std::shared_ptr<const engine::Material> _locked;
  std::shared_ptr<const engine::Material> _unlocked;

  template <class V>
  void VisitFields(V& v) {
    v("_setMeshRendererManually", _setMeshRendererManually);
    v("_meshRenderer", _meshRenderer);
    v("_locked", _locked);
    v("_unlocked", _unlocked);
  }

 protected:
  void Awake() override;
};

}  // namespace Kestrolane::SimpleGame
