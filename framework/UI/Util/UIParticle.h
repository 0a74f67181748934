#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/UIVertex.h"
#include "engine/world/particles/Particle.h"
#include "engine/world/particles/ParticleSystem.h"
#include "engine/world/particles/ParticleSystemRenderer.h"

namespace Velmorant::UI::Util {

// Draws the particle system on its own object as canvas geometry, one textured quad per live
// particle, so that particles sort and mask with the rest of the interface. It switches the system's
// renderer off and advances the system itself after each frame's updates.
//
// One four-vertex quad and one particle array sized to the system's maximum serve its whole life:
// a rebuild allocates nothing once the mesh builder has grown to the particle count.
class UIParticle : public engine::ui::MaskableGraphic {
 public:
  static constexpr float HALF_PI = 1.5707963705062866f;

  bool WithChildren() const { return withChildren; }
  void SetWithChildren(bool value) { withChildren = value; }
  engine::ParticleSystem* Particle() const { return particle.Get(); }
  engine::ParticleSystemRenderer* ParticleRenderer() const { return particleRenderer.Get(); }

  // Its material's main texture; the plain white one without a material.
  std::shared_ptr<const engine::Texture2D> MainTexture() const override;

  // Rewinds the system to 0 (children per WithChildren) and plays it.
  void Replay();

  template <class V>
  void VisitFields(V& v) {
    MaskableGraphic::VisitFields(v);
    v("withChildren", withChildren);
  }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  // Gives the graphic its own copy of a material that shows the renderer's texture.
  void SyncTexture();

  std::array<engine::ui::UIVertex, 4> quad{};
  bool withChildren = true;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::ParticleSystemRenderer> particleRenderer;
  std::vector<engine::Particle> infos;
};

}  // namespace Velmorant::UI::Util
