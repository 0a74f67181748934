#pragma once

#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/world/render/Material.h"

namespace engine {

// What draws a particle system in the world: switched off, the system is drawn by someone else (an
// interface particle graphic, say). The headless engine keeps the flag and the material only.
class ParticleSystemRenderer : public Behaviour {
 public:
  const std::shared_ptr<const Material>& SharedMaterial() const { return _sharedMaterial; }
  void SetSharedMaterial(std::shared_ptr<const Material> material) { _sharedMaterial = std::move(material); }

  template <class V>
  void VisitFields(V& /*v*/) {}

 private:
  std::shared_ptr<const Material> _sharedMaterial;
};

}  // namespace engine
