/*
 * Copies the component's floor rectangles into a new region and gives its ownership to the
 * navigation mesh, keeping only a raw pointer that tells on destruction whether that floor is
 * still the one in use.
 */
#include "engine/world/navigation/WalkableSurface.h"

#include <memory>
#include <utility>

#include "engine/world/navigation/NavMesh.h"

namespace engine {

void WalkableSurface::SetAreas(std::vector<WalkableArea> areas) {
  _areas = std::move(areas);
  if (_created) Install();
}

void WalkableSurface::Awake() {
  _created = true;
  Install();
}

void WalkableSurface::Install() {
  auto surface = std::make_unique<WalkableRegion>(_areas);
  // Taken before the move below, which leaves `surface` null.
  _installed = surface.get();
  NavMesh::Current().SetSurface(std::move(surface));
}

void WalkableSurface::OnDestroy() {
  NavMesh& navigation = NavMesh::Current();
  // A later scene's floor, installed already, stays.
  if (_installed != nullptr && &navigation.Surface() == _installed) navigation.SetSurface(nullptr);
  _installed = nullptr;
}

}  // namespace engine
