#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace engine::ui {

class Graphic;

// The base of mesh modifiers: the graphic on the same object rebuilds when the effect is enabled,
// disabled or destroyed, and when a derived setting changes (SetGraphicDirty).
class BaseMeshEffect : public Behaviour, public IMeshModifier {
 public:
  // The graphic on this object, or null.
  Graphic* GetGraphic() const;

 protected:
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
  void OnDestroy() override { SetGraphicDirty(); }
  // Asks the graphic, when there is one, for a vertex rebuild.
  void SetGraphicDirty() const;
};

}  // namespace engine::ui
