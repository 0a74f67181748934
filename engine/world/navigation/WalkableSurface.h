#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/world/navigation/WalkableRegion.h"

namespace engine {

class NavigationSurface;

// The walkable floor of a scene file: on creation it makes its areas the runtime's navigation
// surface, replacing the floor of the scene before. It runs ahead of other components, so agents of
// the same scene are placed on it when they are enabled. When it is destroyed while its floor is
// still the one in use, the surface becomes empty again.
class WalkableSurface : public Behaviour {
 public:
  static constexpr int32_t kScriptOrder = -10000;

  const std::vector<WalkableArea>& Areas() const { return _areas; }
  // Installs `areas` at once when the component has already been created.
  void SetAreas(std::vector<WalkableArea> areas);

  template <class V>
  void VisitFields(V& v) {
    v("areas", _areas);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Install();

  std::vector<WalkableArea> _areas;
  const NavigationSurface* _installed = nullptr;
  bool _created = false;
};

}  // namespace engine
