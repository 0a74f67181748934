/*
 * Finds its renderer on waking and swaps between two materials on request.
 */
#include "game/kit/Example/MaterialChanger.h"

#include "engine/core/GameObject.h"

namespace Kestrolane::SimpleGame {

void MaterialChanger::Awake() {
  // A renderer assigned by hand is kept; otherwise the field is overwritten.
  if (!_setMeshRendererManually)
    _meshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
}

void MaterialChanger::SetMaterial(bool unlocked) {
  if (engine::MeshRenderer* renderer = _meshRenderer.Get())
    renderer->SetMaterial(unlocked ? _unlocked : _locked);
}

}  // namespace Kestrolane::SimpleGame
