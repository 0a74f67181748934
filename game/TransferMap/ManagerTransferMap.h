#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "CoreLib/Runtime/System/KMusicPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/audio/AudioClip.h"
#include "game/Camera/CameraFollow.h"
#include "game/Camera/CameraMove.h"
#include "game/Config/ListSceneLevelConfig.h"
#include "game/Config/StarLevelConfig.h"
#include "game/TransferMap/PanelInfoStore.h"
#include "game/TransferMap/PanelLockStore.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

class StoreBlock;

// Whether a store block is selected on the map.
enum class StateSelectMap : int32_t { None = 0, Selected = 1 };
constexpr std::array<StateSelectMap, 2> EnumValues(StateSelectMap) {
  return {StateSelectMap::None, StateSelectMap::Selected};
}

// The world map scene's coordinator: at start it plays at most one store opening (a car driving to
// the new store with the camera on it), places the camera on the store played last and starts the
// music; it shows the information or lock panel of a tapped block, pays and earns the player's
// currencies, and loads a store's scene on exit or enter. Only a live instance counts.
class ManagerTransferMap : public engine::Behaviour {
 public:
  static constexpr float kOpeningSeconds = 5.0f;
  static constexpr int32_t kTutorialDelayFrames = 10;
  static constexpr int32_t kMusicDelayFrames = 2;

  static ManagerTransferMap* Instance();
  // True while a live map runs its transfer into a store.
  static bool IsInTransfer() {
    const ManagerTransferMap* map = Instance();
    return map != nullptr && map->InTransfer();
  }

  // The camera follows the block and the block's information (or lock) panel opens.
  void ShowInfoStore(StoreBlock& block);
  void ShowInfoLockStore(StoreBlock& block);
  // The close button: hides the information panel and resets the camera.
  void HideInfoStoreBlock();
  // Back to the default zoom with dragging on.
  void ResetCamera();
  // Loads the store played last ("SceneBeforeExitGame", 0 when absent).
  void OnClickBtnExit();
  // Loads the scene of store `index`; an index the scene list lacks logs and loads store 0.
  void LoadStoreScene(int32_t index);
  // Resumes or pauses the map music; nothing without a music player.
  void OnOffBGM(bool isOn);

  // Money (0) goes to "SO_PlayerMoney", gems (1) to "SO_PlayerGem"; a negative amount pays. Other
  // types, or a missing variable, change nothing.
  void AddCurrencyPlayer(int32_t resourceType, int32_t amount);
  // The unlocked-store count text.
  void ShowTxtCountUnlock(int32_t n);

  int32_t PlayerGold() const { return _playerGold != nullptr ? _playerGold->Value() : 0; }
  int32_t PlayerGem() const { return _playerGem != nullptr ? _playerGem->Value() : 0; }
  const Kestrolane::ListSceneLevelConfig* ListSceneLevelConfig() const { return listSceneLevelConfig.get(); }
  const Kestrolane::StarLevelConfig* StarLevelConfig() const { return starLevelConfig.get(); }

  // True while a store's opening animation runs: the map camera neither follows taps nor drags.
  bool InTransfer() const { return _inTransfer; }
  void SetInTransfer(bool inTransfer) { _inTransfer = inTransfer; }
  StateSelectMap State() const { return stateSelectMap; }

  // Raised whenever the selection state changes.
  engine::Event<> changeState;

  // Editor fields.
  engine::Ref<CameraFollow> _cameraFollow;
  engine::Ref<CameraMove> _cameraMove;
  engine::Ref<PanelInfoStore> _panelInfoStore;
  engine::Ref<PanelLockStore> _panelLockStore;
  engine::Ref<engine::ui::Button> btnClosePanel;
  engine::Ref<engine::ui::Button> btnExit;
  engine::Ref<engine::ui::Text> txtCountUnlock;
  std::shared_ptr<const Kestrolane::ListSceneLevelConfig> listSceneLevelConfig;
  std::vector<engine::Ref<engine::GameObject>> _animTut;
  std::shared_ptr<const engine::AudioClip> bgClip;
  engine::Ref<vn::corelib::KMusicPlayer> kMusic;
  std::shared_ptr<const Kestrolane::StarLevelConfig> starLevelConfig;

  template <class V>
  void VisitFields(V& v) {
    v("_cameraFollow", _cameraFollow);
    v("_cameraMove", _cameraMove);
    v("_panelInfoStore", _panelInfoStore);
    v("_panelLockStore", _panelLockStore);
    v("btnClosePanel", btnClosePanel);
    v("btnExit", btnExit);
    v("txtCountUnlock", txtCountUnlock);
    v("listSceneLevelConfig", listSceneLevelConfig);
    v("_animTut", _animTut);
    v("bgClip", bgClip);
    v("kMusic", kMusic);
    v("starLevelConfig", starLevelConfig);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetState(StateSelectMap state);
  void OnChangeState();
  void ShowButtonTutorial();
  void PlayMusic();
  // The camera over `target`, keeping its measured offset to the ground (its height without one).
  void PlaceCamera(engine::Vector3 target);
  engine::Routine OpeningStore(int32_t p);
  engine::GameObject* AnimTut(int32_t p) const;

  sharedvars::ScriptableInt* _playerGold = nullptr;
  sharedvars::ScriptableInt* _playerGem = nullptr;
  // Per entry of _animTut: the path animator's object among its children, empty without one.
  std::vector<engine::Ref<engine::GameObject>> _carTransform;
  StateSelectMap stateSelectMap = StateSelectMap::None;
  bool _inTransfer = false;
};

}  // namespace Kestrolane
