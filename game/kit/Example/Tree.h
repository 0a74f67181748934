#pragma once

#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/kit/Example/Fruit.h"
#include "game/kit/Example/MaterialChanger.h"
#include "game/kit/UI/ProgressBar.h"

namespace Kestrolane {
class UnlockableItem;
}

namespace Kestrolane::SimpleGame {

// A fruit tree, unlocked through the UnlockableItem on its object. Once unlocked it grows one fruit
// per spawn point over GrowTime, its bar counting down, then drops the whole crop and grows the next
// only after every fruit was picked.
class Tree : public engine::Behaviour {
 public:
  void OnUnlock();

  bool IsUnlocked() const { return _isUnlocked; }
  // The fruit grown and not yet picked.
  size_t FruitCount() const;
  // Fruit that has fallen and waits to be picked.
  std::vector<Fruit*> FallenFruit() const;

  std::vector<engine::Ref<MaterialChanger>> _materialChangers;
  std::vector<engine::Ref<engine::GameObject>> _fruitSpawnPoints;
  engine::Ref<ProgressBar> _progressBar;
  std::shared_ptr<const engine::Template> _fruitPrefab;
  // Seconds for a full crop.
  float GrowTime = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_materialChangers", _materialChangers);
    v("_fruitSpawnPoints", _fruitSpawnPoints);
    v("_progressBar", _progressBar);
    v("_fruitPrefab", _fruitPrefab);
    v("GrowTime", GrowTime);
    v("_isUnlocked", _isUnlocked);
  }

 protected:
  void Start() override;

 private:
  void SetMaterials(bool unlocked);
  void StartTimer();
  engine::Routine Grow();
  engine::Routine Timer();
  void Pick(Fruit& fruit);

  bool _isUnlocked = false;
  bool _dropped = false;
  std::vector<engine::Ref<Fruit>> _spawnedFruit;
};

}  // namespace Kestrolane::SimpleGame
