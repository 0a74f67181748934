#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

class StoreBlock;
struct StarLevelConfig;

// The world map's panel of a locked store: which star level of which store opens it.
class PanelLockStore : public engine::Behaviour {
 public:
  // The star level that opens store `idStore`: the number of star levels of the store before it
  // plus 1, taken from the first table entry whose Level + 1 is the id; 1 without one.
  static int32_t RequiredStarLevel(const StarLevelConfig* table, int32_t idStore);
  // The info text naming star level `starLevel` of the store `previousStore`.
  static std::string InfoText(int32_t starLevel, const std::string& previousStore);

  void ShowInfo(StoreBlock& block);
  // The close button: hides the panel and resets the map camera.
  void OnClickClose();
  void Hide();

  StoreBlock* Store() const;

  // Editor fields.
  engine::Ref<engine::ui::Text> _txtNameStore;
  engine::Ref<engine::ui::Text> _txtInfo;
  engine::Ref<engine::ui::Image> _iconStore;
  engine::Ref<engine::ui::Button> _btnClose;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

  template <class V>
  void VisitFields(V& v) {
    v("_txtNameStore", _txtNameStore);
    v("_txtInfo", _txtInfo);
    v("_iconStore", _iconStore);
    v("_btnClose", _btnClose);
    v("_canvasGroup", _canvasGroup);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<StoreBlock> _store;
};

}  // namespace Kestrolane
