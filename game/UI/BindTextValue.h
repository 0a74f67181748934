#pragma once

#include <cstdint>

#include "engine/content/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

// A text that shows a shared integer, abbreviated (1.5K), and follows its changes.
class BindTextValue : public engine::Behaviour {
 public:
  void OnINTVariableChanged(const int32_t& value);

  // Editor fields.
  engine::Ref<engine::ui::Text> txtValue;
  engine::AssetHandle<sharedvars::ScriptableInt> intVariable;

  template <class V>
  void VisitFields(V& v) {
    v("txtValue", txtValue);
    v("intVariable", intVariable);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
