#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/world/render/Material.h"

namespace engine {

// Draws its object's mesh in the world with one material; the headless engine keeps the enabled
// flag and the material only, for pictures and tests. Content name "MeshRenderer".
class MeshRenderer : public Component {
 public:
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }
  const std::shared_ptr<const Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

  template <class V>
  void VisitFields(V& v) {
    v("enabled", _enabled);
    v("material", _material);
  }

 private:
  bool _enabled = true;
  std::shared_ptr<const Material> _material;
};

}  // namespace engine
