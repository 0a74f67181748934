#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kestrolane {

class Table;

// The first garbage taken from its table points at the store's trash bin with its text.
class CollectTrashFirst : public engine::Behaviour {
 public:
  static constexpr float kDelaySeconds = 0.5f;

  void OnCollectTrashFirst();

  engine::Ref<engine::GameObject> targetTrash;

  // Editor fields.
  engine::Ref<Table> _table;
  std::string _textManual;

  template <class V>
  void VisitFields(V& v) {
    v("_table", _table);
    v("_textManual", _textManual);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void QueueStep();
};

}  // namespace Kestrolane
