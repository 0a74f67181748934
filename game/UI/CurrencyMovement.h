#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"
#include "engine/world/camera/Camera.h"
#include "game/Effects/ObjectPool.h"

namespace Kestrolane {

// Flying currency icons for the display, from a scene pool of icon copies: a burst scatters around
// its start and flies to its end, each icon a little after the one before.
class CurrencyMovement : public ObjectPool {
 public:
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kShrinkSeconds = 0.3f;

  // Icons scattered on a circle of a radius drawn once per burst, then flown to `end` with back-in
  // easing after 0.1 s + 0.05 s per icon already started.
  void MoveScatterCurrency(engine::Transform& start, engine::Transform& end, const engine::ui::Sprite& image);
  // The same around the screen point of a world position.
  void MoveScatterWorldCurrency(engine::Transform& start, engine::Transform& end,
                                const engine::ui::Sprite& image);
  // Icons flown from `start` to `end` in a line, 0.08 s apart, with quintic-out easing.
  void MoveDirectionCurrency(engine::Transform& start, engine::Transform& end,
                             const engine::ui::Sprite& image);

  // Editor fields.
  std::shared_ptr<const engine::Template> iconTemplate;
  engine::Vector2 minMaxCircleSpawn;
  int32_t numberMoneyAtStart = 0;

  template <class V>
  void VisitFields(V& v) {
    ObjectPool::VisitFields(v);
    v("iconTemplate", iconTemplate);
    v("minMaxCircleSpawn", minMaxCircleSpawn);
    v("numberMoneyAtStart", numberMoneyAtStart);
  }

 protected:
  void Awake() override;
  void Start() override;
  void StartGenerate() override;

 private:
  void Scatter(engine::Vector3 centre, engine::Transform& end, const engine::ui::Sprite& image);
  // The next free icon, shown at `position` with `image` at scale 1; null when the pool has none.
  engine::GameObject* TakeIcon(engine::Vector3 position, const engine::ui::Sprite& image);

  engine::Ref<engine::Camera> _mainCam;
};

}  // namespace Kestrolane
