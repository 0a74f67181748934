/*
 * Runs the crop cycle in one endless routine, Grow: hang the fruit, drop it, wait until it is
 * picked, begin again. _spawnedFruit is the shared state: Grow fills it, Pick takes entries out,
 * and the next crop waits for its live count to reach 0. A second routine, Timer, only drives the
 * bar and has no say in when fruit falls.
 */
#include "game/kit/Example/Tree.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/kit/Components/UnlockableItem.h"

namespace Kestrolane::SimpleGame {

namespace {
constexpr const char* kTimer = "Timer";
}

void Tree::Start() {
  UnlockableItem* unlockable = GetComponent<UnlockableItem>();
  if (unlockable != nullptr && unlockable->IsUnlocked()) {
    OnUnlock();
    return;
  }
  // The tree stays locked until this event; with no UnlockableItem, only a direct call to OnUnlock
  // starts it.
  if (unlockable != nullptr)
    unlockable->OnUnlockItem += engine::Action<>(engine::Ref<Tree>(this), &Tree::OnUnlock);
  SetMaterials(false);
}

// Each call starts another Grow over the same fruit list, so it must run once per tree.
void Tree::OnUnlock() {
  _isUnlocked = true;
  StartRoutine(Grow());
  SetMaterials(true);
}

void Tree::SetMaterials(bool unlocked) {
  for (const engine::Ref<MaterialChanger>& changer : _materialChangers) {
    if (changer) changer->SetMaterial(unlocked);
  }
}

size_t Tree::FruitCount() const {
  return static_cast<size_t>(std::count_if(_spawnedFruit.begin(), _spawnedFruit.end(),
                                           [](const engine::Ref<Fruit>& fruit) { return bool(fruit); }));
}

// Empty while the crop is still hanging, even though FruitCount already counts that fruit.
std::vector<Fruit*> Tree::FallenFruit() const {
  std::vector<Fruit*> fallen;
  if (!_dropped) return fallen;
  for (const engine::Ref<Fruit>& fruit : _spawnedFruit) {
    if (Fruit* live = fruit.Get()) fallen.push_back(live);
  }
  return fallen;
}

void Tree::StartTimer() {
  // Ends a countdown still running under this name, so two never drive the bar at once.
  StopRoutine(kTimer);
  StartRoutine(kTimer, Timer());
}

engine::Routine Tree::Grow() {
  const engine::Ref<Tree> self(this);
  StartTimer();
  while (true) {
    const size_t points = _fruitSpawnPoints.size();
    // With GrowTime 12 and 4 points the delay is 3: fruit appears at 0, 3, 6 and 9 s, and the crop
    // drops at 12 s, because a wait follows the last fruit too.
    const float delay = points > 0 ? GrowTime / static_cast<float>(points) : GrowTime;
    while (_spawnedFruit.size() < points) {
      engine::GameObject* point = _fruitSpawnPoints[_spawnedFruit.size()].Get();
      Fruit* fruit = nullptr;
      if (point != nullptr && _fruitPrefab)
        fruit = engine::Instantiate<Fruit>(*_fruitPrefab, point->GetTransform());
      // A missing point or prefab still adds an empty entry: the list's size selects the next
      // point, so without it the loop would never move on.
      _spawnedFruit.emplace_back(fruit);
      co_await engine::WaitForSeconds(delay);
    }
    _dropped = true;
    for (const engine::Ref<Fruit>& fruit : _spawnedFruit) {
      if (Fruit* live = fruit.Get()) {
        // Pick is attached only now, so this tree does not react to a pickup of fruit still
        // hanging.
        live->OnPickup += engine::Action<Fruit&>(self, &Tree::Pick);
        live->Drop();
      }
    }
    co_await engine::WaitUntil([self] { return !self || self->FruitCount() == 0; });
    _spawnedFruit.clear();
    _dropped = false;
    StartTimer();
  }
}

void Tree::Pick(Fruit& fruit) {
  const engine::Ref<Fruit> picked(fruit);
  // Erasing the entry here lowers FruitCount whenever the destroy below takes effect.
  std::erase(_spawnedFruit, picked);
  engine::Object::Destroy(fruit.GetGameObject());
}

engine::Routine Tree::Timer() {
  ProgressBar* bar = _progressBar.Get();
  if (bar != nullptr) bar->ShowElement();
  float left = GrowTime;
  while (left > 0.0f) {
    left -= engine::Runtime::Current().GetTime().DeltaTime();
    // The bar is looked up again each frame, since it may be gone after a wait.
    if (ProgressBar* live = _progressBar.Get()) live->SetProgress(left, GrowTime);
    co_await engine::WaitForNextFrame();
  }
  if (ProgressBar* live = _progressBar.Get()) live->HideElement();
}

}  // namespace Kestrolane::SimpleGame
