#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class Goods;

// Beside the goods of a drink-machine cup: when the machine has filled the cup, it hides the empty
// cup's objects and shows the full one's. It listens from its start until it is first disabled.
class FrosterCup : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V& v) {
    v("_objectHide", _objectHide);
    v("showObjectComplete", showObjectComplete);
  }

  // Shown when the cup is complete; unset entries are skipped, as in _objectHide.
  std::vector<engine::Ref<engine::GameObject>> showObjectComplete;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnGoodsComplete();

  engine::Ref<Goods> _goods;  // the goods on the same object, found at start
  // Hidden when the cup is complete.
  std::vector<engine::Ref<engine::GameObject>> _objectHide;
};

}  // namespace Kestrolane
