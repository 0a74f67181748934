#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "engine/world/render/Material.h"

namespace Velmorant::Util::STM {

class SimpleToastMessageView;

// The toast facade. The first Show or SetFont loads the settings record (retried while it is
// missing) and makes one view from the template "SimpleToastMessageView", kept across scene loads
// (tried once). Messages that cannot be shown are dropped without calling their callbacks.
class SimpleToastMessage {
 public:
  static constexpr const char* SETTINGS_PATH = "Velmorant/SimpleToastMessageSettings";
  static constexpr const char* VIEW_PATH = "SimpleToastMessageView";

  static void Show(const std::string& message, std::function<void()> doneCallback);
  static void SetFont(std::shared_ptr<const engine::ui::Font> fontAsset,
                      std::shared_ptr<const engine::Material> fontMaterial);
  // The view, or null.
  static SimpleToastMessageView* View();
};

}  // namespace Velmorant::Util::STM
