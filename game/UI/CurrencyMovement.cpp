/*
 * Flies pooled currency icons from a start point to an end point. StartGenerate sets up the pool
 * from iconTemplate, TakeIcon readies one icon, and Fly moves it and deactivates it on arrival.
 * The scatter moves spread icons around the start and shrink them at the end, while the direction
 * move sends them all from one point without shrinking. World positions are first turned into
 * screen positions with the main camera found in Awake.
 */
#include "game/UI/CurrencyMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "packages/tween/Ease.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kScatterDelay = 0.1f;
constexpr float kScatterStep = 0.05f;
constexpr float kDirectionStep = 0.08f;

// Flies `icon` to `end`; on arrival it shrinks away (when `shrink`) and goes back to the pool.
void Fly(engine::GameObject& icon, engine::Transform& end, float delay, tween::Ease ease, bool shrink) {
  // The callbacks hold a reference that is checked on use, because the icon may be gone before the
  // tweens end.
  const engine::Ref<engine::GameObject> flying(icon);
  tween::Move(icon.GetTransform(), end.Position(), CurrencyMovement::kFlightSeconds)
      .SetDelay(delay)
      .SetEase(ease)
      .OnComplete([flying, shrink] {
        engine::GameObject* live = flying.Get();
        if (live == nullptr) return;
        if (!shrink) {
          live->SetActive(false);
          return;
        }
        tween::Scale(live->GetTransform(), 0.0f, CurrencyMovement::kShrinkSeconds).OnComplete([flying] {
          if (engine::GameObject* done = flying.Get()) done->SetActive(false);
        });
      });
}

}  // namespace

void CurrencyMovement::Awake() {
  _mainCam = engine::Ref<engine::Camera>(engine::Camera::Main());
}

void CurrencyMovement::Start() {
  StartGenerate();
}

void CurrencyMovement::StartGenerate() {
  if (iconTemplate) Init(*iconTemplate);
}

engine::GameObject* CurrencyMovement::TakeIcon(engine::Vector3 position, const engine::ui::Sprite& image) {
  engine::GameObject* icon = nullptr;
  if (!TryGetObject(icon)) return nullptr;
  if (auto* picture = icon->GetComponent<engine::ui::Image>()) picture->SetSprite(image);
  // A shrunk icon comes back from the pool at scale 0 and would stay invisible without this reset.
  icon->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  icon->GetTransform().SetPosition(position);
  icon->SetActive(true);
  return icon;
}

void CurrencyMovement::MoveScatterCurrency(engine::Transform& start, engine::Transform& end,
                                           const engine::ui::Sprite& image) {
  Scatter(start.Position(), end, image);
}

void CurrencyMovement::MoveScatterWorldCurrency(engine::Transform& start, engine::Transform& end,
                                                const engine::ui::Sprite& image) {
  const engine::Camera* camera = _mainCam.Get();
  if (camera == nullptr) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(start.Position());
  // The depth is dropped, so icons are placed at z 0.
  Scatter({screen.x, screen.y, 0.0f}, end, image);
}

void CurrencyMovement::Scatter(engine::Vector3 centre, engine::Transform& end,
                               const engine::ui::Sprite& image) {
  if (numberMoneyAtStart <= 0) return;
  engine::RandomStream& random = engine::Runtime::Current().Random();
  // One radius is drawn per burst; each icon then draws its own distance within it.
  const float radius = random.Range(minMaxCircleSpawn.x, minMaxCircleSpawn.y);
  int32_t started = 0;
  for (int32_t i = 0; i < numberMoneyAtStart; ++i) {
    const float r = random.Range(0.0f, radius);
    // The angle is in degrees but goes to cosine and sine as it is, as the original burst does.
    const float theta = 360.0f / static_cast<float>(numberMoneyAtStart) * static_cast<float>(i);
    engine::GameObject* icon =
        TakeIcon({centre.x + std::cos(theta) * r, centre.y + std::sin(theta) * r, 0.0f}, image);
    if (icon == nullptr) continue;
    // The third icon started waits 0.1 + 0.05 * 2 = 0.2 seconds.
    Fly(*icon, end, kScatterDelay + kScatterStep * static_cast<float>(started), tween::Ease::InBack, true);
    // Counts started icons, not loop turns, so a failed take leaves no gap in the delays.
    ++started;
  }
}

void CurrencyMovement::MoveDirectionCurrency(engine::Transform& start, engine::Transform& end,
                                             const engine::ui::Sprite& image) {
  int32_t started = 0;
  for (int32_t i = 0; i < numberMoneyAtStart; ++i) {
    engine::GameObject* icon = TakeIcon(start.Position(), image);
    if (icon == nullptr) continue;
    // The first icon leaves at once and the third after 0.08 * 2 = 0.16 seconds.
    Fly(*icon, end, kDirectionStep * static_cast<float>(started), tween::Ease::OutQuint, false);
    ++started;
  }
}

}  // namespace Kestrolane
