/*
 * Tells the player which star level of which store opens a locked one. ShowInfo makes the panel
 * visible, binds the block and builds the sentence from two sources: the star level from the map's
 * table and the store name from ManagerRewardOffline. Closing hides the panel first and then
 * resets the camera through the map, if one is live.
 */
#include "game/TransferMap/PanelLockStore.h"

#include "game/Config/StarLevelConfig.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "game/TransferMap/PanelVisibility.h"
#include "game/WorldMap/ManagerRewardOffline.h"
#include "game/WorldMap/StoreBlock.h"

namespace Kestrolane {

StoreBlock* PanelLockStore::Store() const {
  return _store.Get();
}

int32_t PanelLockStore::RequiredStarLevel(const StarLevelConfig* table, int32_t idStore) {
  if (table == nullptr) return 1;
  for (const StarLevel& entry : table->StarLevels) {
    // For idStore 3 the entry with Level 2 matches; if it holds 4 requirements, the result is 5.
    if (entry.Level + 1 == idStore) return static_cast<int32_t>(entry.LevelStarRequirements.size()) + 1;
  }
  return 1;
}

std::string PanelLockStore::InfoText(int32_t starLevel, const std::string& previousStore) {
  return "A NEW STORE OPEN WHEN YOU REACH THE <color=#FFB100>" + std::to_string(starLevel) +
         "</color> STAR LEVEL IN THE <color=#FFB100>" + previousStore + " STORE</color>";
}

void PanelLockStore::Start() {
  // Hooked once here and unhooked in OnDestroy, so the listener survives the panel being disabled
  // and enabled.
  if (engine::ui::Button* close = _btnClose.Get())
    close->OnClick.AddListener(
        engine::Action<>(engine::Ref<PanelLockStore>(this), &PanelLockStore::OnClickClose));
  Hide();
}

void PanelLockStore::OnDestroy() {
  if (engine::ui::Button* close = _btnClose.Get())
    close->OnClick.RemoveListener(
        engine::Action<>(engine::Ref<PanelLockStore>(this), &PanelLockStore::OnClickClose));
}

void PanelLockStore::ShowInfo(StoreBlock& block) {
  SetPanelVisible(_canvasGroup, true);
  _store = engine::Ref<StoreBlock>(&block);
  if (engine::ui::Text* name = _txtNameStore.Get()) name->SetText(block.nameStore);
  if (engine::ui::Image* icon = _iconStore.Get()) icon->SetSprite(block.iconStore);
  const ManagerTransferMap* map = ManagerTransferMap::Instance();
  const ManagerRewardOffline* offline = ManagerRewardOffline::instance();
  const int32_t starLevel =
      RequiredStarLevel(map != nullptr ? map->StarLevelConfig() : nullptr, block.idStore);
  // Without the offline manager the store name is empty, but the star level still shows.
  if (engine::ui::Text* info = _txtInfo.Get())
    info->SetText(
        InfoText(starLevel, offline != nullptr ? offline->NameStoreCondition(&block) : std::string()));
}

void PanelLockStore::Hide() {
  SetPanelVisible(_canvasGroup, false);
}

void PanelLockStore::OnClickClose() {
  Hide();
  if (ManagerTransferMap* map = ManagerTransferMap::Instance()) map->ResetCamera();
}

}  // namespace Kestrolane
