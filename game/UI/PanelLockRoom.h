#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// Tells why a room is locked.
class PanelLockRoom : public engine::Behaviour {
 public:
  // Writes the text and shows the panel.
  void SetUI(const std::string& content);

  // Editor fields.
  engine::Ref<engine::ui::Text> _txtContent;

  template <class V>
  void VisitFields(V& v) {
    v("_txtContent", _txtContent);
  }
};

}  // namespace Kestrolane
