/*
 * Runs the world map: Start plays the opening of at most one newly completed store, calls
 * AlreadyUnlock on blocks opened earlier, places the camera and schedules the tutorial button and
 * the music. OpeningStore keeps the camera on the car and ends by showing the opened block's
 * panel. Taps come in through ShowInfoStore and ShowInfoLockStore, which set the state to
 * Selected; ResetCamera sets it back to None. SetState raises changeState, and the handler here
 * switches camera dragging to match. Progress flags are kept in the runtime's preferences under a
 * key that ends in the store number.
 */
#include "game/TransferMap/ManagerTransferMap.h"

#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KMusicPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/ui/RectTransform.h"
#include "game/Camera/CameraFollow.h"
#include "game/Camera/CameraMove.h"
#include "game/Manual/ButtonTutorialType.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Constants.h"
#include "game/TransferMap/PanelInfoStore.h"
#include "game/TransferMap/PanelLockStore.h"
#include "game/WorldMap/ManagerRewardOffline.h"
#include "game/WorldMap/StoreBlock.h"
#include "packages/spline/SplineAnimator.h"

namespace Kestrolane {

namespace {

// Held through the runtime's Statics, so the instance belongs to the current runtime and not to
// the process.
struct ManagerTransferMapStatics {
  engine::Ref<ManagerTransferMap> instance;
};

ManagerTransferMapStatics& Statics() {
  return engine::Runtime::Current().Statics<ManagerTransferMapStatics>();
}

engine::KeyValueStore& Preferences() {
  return engine::Runtime::Current().Preferences();
}

int32_t Flag(std::string_view key, int32_t p) {
  return Preferences().GetInt(std::string(key) + std::to_string(p), 0);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

ManagerTransferMap* ManagerTransferMap::Instance() {
  return Statics().instance.Get();
}

void ManagerTransferMap::Awake() {
  // The first manager to wake keeps the slot; a later one leaves it alone, and OnDestroy empties
  // it only for the manager that holds it.
  if (!Statics().instance) Statics().instance = engine::Ref<ManagerTransferMap>(this);
  _playerGold = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney");
  _playerGem = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerGem");
}

void ManagerTransferMap::OnEnable() {
  changeState += engine::Action<>(this, &ManagerTransferMap::OnChangeState);
}

void ManagerTransferMap::OnDisable() {
  changeState -= engine::Action<>(this, &ManagerTransferMap::OnChangeState);
}

void ManagerTransferMap::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
  // The listeners are removed by building the same object and method pair that Start added, so the
  // two places must be changed together.
  const engine::Ref<ManagerTransferMap> self(this);
  if (engine::ui::Button* close = btnClosePanel.Get())
    close->OnClick.RemoveListener(engine::Action<>(self, &ManagerTransferMap::HideInfoStoreBlock));
  if (engine::ui::Button* exit = btnExit.Get())
    exit->OnClick.RemoveListener(engine::Action<>(self, &ManagerTransferMap::OnClickBtnExit));
}

void ManagerTransferMap::Start() {
  _carTransform.clear();
  for (const engine::Ref<engine::GameObject>& anim : _animTut) {
    spline::SplineAnimator* path =
        anim ? anim->GetComponentInChildren<spline::SplineAnimator>(true) : nullptr;
    // An animation without a spline still adds an empty entry, which keeps _carTransform at the
    // same indexes as _animTut; OpeningStore looks up both by store number.
    _carTransform.emplace_back(path != nullptr ? &path->GetGameObject() : nullptr);
  }
  const engine::Ref<ManagerTransferMap> self(this);
  if (engine::ui::Button* close = btnClosePanel.Get())
    close->OnClick.AddListener(engine::Action<>(self, &ManagerTransferMap::HideInfoStoreBlock));
  if (engine::ui::Button* exit = btnExit.Get())
    exit->OnClick.AddListener(engine::Action<>(self, &ManagerTransferMap::OnClickBtnExit));
  // Applies the initial state to the camera drag before any panel has been opened.
  changeState.Raise();

  KAsync::DelayCall(engine::Action<>(self, &ManagerTransferMap::ShowButtonTutorial), kTutorialDelayFrames);

  ManagerRewardOffline* offline = ManagerRewardOffline::instance();
  const auto blocks = static_cast<int32_t>(offline != nullptr ? offline->_blocks.size() : 0);
  // Completing store p opens store p + 1, so the last block has nothing to open: with 4 blocks p
  // runs from 0 to 2. Without a ManagerRewardOffline the count is 0 and the loop is skipped.
  for (int32_t p = 0; p + 1 < blocks; ++p) {
    const bool completed = Flag(Constants::Level, p) == 1;
    const bool shown = Flag(Constants::alreadyTutStoreUnlock, p) == 1;
    // One opening per visit: the loop stops at the first completed store whose animation hasn't
    // been shown. With stores 0 and 1 completed and only 0 shown, p = 0 calls AlreadyUnlock on
    // block 1, then p = 1 starts the opening of store 2.
    if (completed && !shown) {
      SetActive(AnimTut(p), true);
      // Written at once: a visit cut short opens the store next time without the animation.
      Preferences().SetInt(std::string(Constants::alreadyTutStoreUnlock) + std::to_string(p), 1);
      Preferences().Flush();
      StartRoutine(OpeningStore(p));
      break;
    }
    SetActive(AnimTut(p), false);
    if (completed && shown) {
      if (StoreBlock* next = offline->GetStoreBlock(p + 1)) next->AlreadyUnlock();
    }
  }

  int32_t here = Preferences().GetInt(Constants::SceneBeforeExitGame, 0);
  StoreBlock* block = offline != nullptr ? offline->GetStoreBlock(here) : nullptr;
  // A saved store number without a block falls back to block 0, so the camera still starts over a
  // store.
  if (block == nullptr && offline != nullptr) {
    engine::Runtime::Current().GetLog().Error("ManagerTransferMap: no block " + std::to_string(here) +
                                              " among " + std::to_string(blocks) +
                                              " for the camera; block 0 is used");
    here = 0;
    block = offline->GetStoreBlock(0);
  }
  if (block != nullptr) PlaceCamera(block->GetTransform().Position());

  KAsync::DelayCall(engine::Action<>(self, &ManagerTransferMap::PlayMusic), kMusicDelayFrames);
}

// Returns null and logs when there is no entry for p; SetActive accepts the null, so callers
// needn't check.
engine::GameObject* ManagerTransferMap::AnimTut(int32_t p) const {
  if (p < 0 || static_cast<size_t>(p) >= _animTut.size()) {
    engine::Runtime::Current().GetLog().Error("ManagerTransferMap: _animTut has no entry " +
                                              std::to_string(p) + " (" + std::to_string(_animTut.size()) +
                                              " entries)");
    return nullptr;
  }
  return _animTut[static_cast<size_t>(p)].Get();
}

void ManagerTransferMap::ShowButtonTutorial() {
  // Only reads the flag, so the button is offered on each visit until other code stores a nonzero
  // value.
  if (Preferences().GetInt(Constants::ShowTutorialMap, 0) != 0) return;
  vn::corelib::KEvent::Dispatch("SHOW_BUTTON_TUTORIAL", ButtonTutorialType::WorldMapInside,
                                static_cast<engine::ui::RectTransform*>(nullptr));
}

void ManagerTransferMap::PlayMusic() {
  if (vn::corelib::KMusicPlayer* music = kMusic.Get()) music->Play(bgClip);
}

void ManagerTransferMap::OnOffBGM(bool isOn) {
  vn::corelib::KMusicPlayer* music = kMusic.Get();
  if (music == nullptr) return;
  isOn ? music->Resume() : music->Pause();
}

engine::Routine ManagerTransferMap::OpeningStore(int32_t p) {
  // While this is set, CollisionBlockStore opens no panel, so a tap can't pull the camera off the
  // car.
  _inTransfer = true;
  // Kept as a Ref and resolved anew each frame, because the car may be destroyed between frames.
  // Without a car the wait still runs its full time and the camera stays put.
  const engine::Ref<engine::GameObject> car = p >= 0 && static_cast<size_t>(p) < _carTransform.size()
                                                  ? _carTransform[static_cast<size_t>(p)]
                                                  : engine::Ref<engine::GameObject>();
  float timer = kOpeningSeconds;
  while (timer > 0.0f) {
    timer -= engine::Runtime::Current().GetTime().DeltaTime();
    if (engine::GameObject* target = car.Get()) PlaceCamera(target->GetTransform().Position());
    co_await engine::WaitForNextFrame();
  }
  SetActive(AnimTut(p), false);
  ManagerRewardOffline* offline = ManagerRewardOffline::instance();
  // The new block is initialised before its panel is shown, and taps are let through again only
  // after that.
  if (offline != nullptr) offline->InitBlockNewOpen(p);
  _inTransfer = false;
  if (StoreBlock* opened = offline != nullptr ? offline->GetStoreBlock(p + 1) : nullptr)
    ShowInfoStore(*opened);
}

void ManagerTransferMap::PlaceCamera(engine::Vector3 target) {
  CameraFollow* follow = _cameraFollow.Get();
  if (follow == nullptr) return;
  engine::Transform& camera = follow->GetTransform();
  const engine::Vector3 offset = follow->offset;
  // A zero offset counts as unset: the camera then keeps its height and moves only in x and z. For
  // a target at (4, 0, 7), offset (0, 10, -6) gives (4, 10, 1); a zero offset with the camera at
  // height 12 gives (4, 12, 7).
  if (offset.SqrMagnitude() > 0.0f) {
    camera.SetPosition(target + offset);
  } else {
    camera.SetPosition(engine::Vector3(target.x, camera.Position().y, target.z));
  }
}

// Stores the state before raising, since listeners read stateSelectMap; it raises even when the
// state is unchanged.
void ManagerTransferMap::SetState(StateSelectMap state) {
  stateSelectMap = state;
  changeState.Raise();
}

void ManagerTransferMap::OnChangeState() {
  // Dragging is allowed only while no store is selected, so it doesn't compete with the camera's
  // move to the chosen block.
  if (CameraMove* drag = _cameraMove.Get()) drag->isMoveCamera = stateSelectMap == StateSelectMap::None;
}

void ManagerTransferMap::ShowInfoStore(StoreBlock& block) {
  if (CameraFollow* follow = _cameraFollow.Get()) follow->FollowTarget(block.GetTransform().Position());
  SetState(StateSelectMap::Selected);
  if (PanelInfoStore* panel = _panelInfoStore.Get()) panel->ShowInfo(block);
}

void ManagerTransferMap::ShowInfoLockStore(StoreBlock& block) {
  if (CameraFollow* follow = _cameraFollow.Get()) follow->FollowTarget(block.GetTransform().Position());
  SetState(StateSelectMap::Selected);
  if (PanelLockStore* panel = _panelLockStore.Get()) panel->ShowInfo(block);
}

void ManagerTransferMap::HideInfoStoreBlock() {
  if (PanelInfoStore* panel = _panelInfoStore.Get()) panel->Hide();
  ResetCamera();
}

void ManagerTransferMap::ResetCamera() {
  if (CameraFollow* follow = _cameraFollow.Get()) follow->ReturnFollow();
  SetState(StateSelectMap::None);
}

void ManagerTransferMap::OnClickBtnExit() {
  LoadStoreScene(Preferences().GetInt(Constants::SceneBeforeExitGame, 0));
}

void ManagerTransferMap::LoadStoreScene(int32_t index) {
  engine::Runtime& runtime = engine::Runtime::Current();
  const auto& scenes = listSceneLevelConfig ? listSceneLevelConfig->sceneLevel
                                            : std::vector<std::shared_ptr<const SceneRefData>>{};
  // An index out of range or an empty entry is replaced by store 0: with 5 scenes, 7 becomes 0.
  if (index < 0 || static_cast<size_t>(index) >= scenes.size() || !scenes[static_cast<size_t>(index)]) {
    runtime.GetLog().Error("ManagerTransferMap: the scene list (" + std::to_string(scenes.size()) +
                           " scenes) has no store " + std::to_string(index) + "; opening store 0");
    index = 0;
  }
  // Store 0 itself may be missing, or the list empty when no config is set; then nothing is loaded
  // and the map stays open.
  if (scenes.empty() || !scenes[static_cast<size_t>(index)]) return;
  runtime.Scenes().LoadScene(scenes[static_cast<size_t>(index)]->m_ScenePath);
}

// Type 0 is gold and 1 is gems; any other type changes nothing. The amount is added as given, so a
// negative one subtracts.
void ManagerTransferMap::AddCurrencyPlayer(int32_t resourceType, int32_t amount) {
  sharedvars::ScriptableInt* target = resourceType == 0   ? _playerGold
                                      : resourceType == 1 ? _playerGem
                                                          : nullptr;
  if (target != nullptr) target->SetValue(target->Value() + amount);
}

void ManagerTransferMap::ShowTxtCountUnlock(int32_t n) {
  if (engine::ui::Text* text = txtCountUnlock.Get()) text->SetText(std::to_string(n));
}

}  // namespace Kestrolane
