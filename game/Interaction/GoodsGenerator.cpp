/*
 * Fills the rack's points with copies of random templates and hands the placed ones to the player
 * and staff fillers in its trigger. The filling paths end in AddCopyAt, which creates the copy,
 * occupies the point and starts the jump; FillInventory later empties the point and checks whether
 * a refill is due. SetGoodsPosition reads its target from _currentPoint, so that must be set
 * before it is called. _delayShow ties the opening to the first filling: FirstFill holds back
 * while confetti delayed by the tutorial is still to come.
 */
#include "game/Interaction/GoodsGenerator.h"

#include <algorithm>

#include "CoreLib/Runtime/System/KAsync.h"
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/AI/StaffFiller.h"
#include "game/Item/Goods.h"
#include "game/Manager/AudioManager.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Systems/Constants.h"
#include "game/Systems/FXName.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/Util/Runtime/ZRParticleFX.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kFirstFillDelay = 1.0f;
constexpr float kRefillStep = 0.2f;
constexpr float kConfettiDelay = 1.0f;

// No tutorial in the scene holds no camera.
bool TutorialHoldsCamera() {
  Game* game = Game::instance();
  SystemTutorial* tutorial = game != nullptr ? game->SystemTutorial.Get() : nullptr;
  return tutorial != nullptr && tutorial->HoldCameraMove();
}

// A carrier whose top item is garbage takes no goods.
bool CarriesGarbage(const Inventory& inventory) {
  const std::vector<engine::Ref<Goods>>& items = inventory.Items();
  if (items.empty()) return false;
  const Goods* top = items.back().Get();
  return top != nullptr && top->GetShelfType() == Item::ShelfType::Trash;
}

}  // namespace

const std::vector<engine::Ref<ClientTargetPoint>>& GoodsGenerator::ClientTargetPoints() const {
  // Returned by reference, so the empty list has to outlive the call.
  static const std::vector<engine::Ref<ClientTargetPoint>> none;
  return none;
}

void GoodsGenerator::OnEnable() {
  for (const engine::Ref<GoodsTargetPoint>& point : _spawnPoints) {
    if (point) point->Cleared += engine::Action<>(this, &GoodsGenerator::OnPointCleared);
  }
}

void GoodsGenerator::OnDisable() {
  for (const engine::Ref<GoodsTargetPoint>& point : _spawnPoints) {
    if (point) point->Cleared -= engine::Action<>(this, &GoodsGenerator::OnPointCleared);
  }
}

void GoodsGenerator::Start() {
  StartRoutine(FirstFill());
}

engine::Routine GoodsGenerator::FirstFill() {
  co_await engine::WaitForSeconds(kFirstFillDelay);
  // Both conditions must hold in the same check: when the camera is released, the delayed confetti
  // still keeps _delayShow set for a while. An opening that was not held up never sets it.
  co_await engine::WaitUntil([this] { return !TutorialHoldsCamera() && !_delayShow; });
  // One try per point, each looking for the first empty one itself. If a shipper has already
  // filled 2 of 6 points, four tries fill the rack and the last two add nothing.
  for (size_t i = 0; i < _spawnPoints.size(); ++i) {
    if (const engine::Template* prefab = RandomPrefab()) TryAddGoods(*prefab);
  }
}

GoodsTargetPoint* GoodsGenerator::EmptyPoint() {
  for (const engine::Ref<GoodsTargetPoint>& point : _spawnPoints) {
    if (point && point->IsEmpty()) {
      _currentPoint = point;
      return point.Get();
    }
  }
  // _currentPoint keeps its former value here, so callers must go by the null result.
  return nullptr;
}

const engine::Template* GoodsGenerator::RandomPrefab() const {
  if (_prefabs.empty()) return nullptr;
  // The index is used unchecked, so it must stay below the size: with three templates, 0, 1 or 2.
  const int32_t index = engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(_prefabs.size()));
  return _prefabs[static_cast<size_t>(index)].get();
}

bool GoodsGenerator::AddCopy(const engine::Template& prefab, engine::Vector3 position) {
  GoodsTargetPoint* point = EmptyPoint();
  return point != nullptr && AddCopyAt(prefab, position, *point);
}

bool GoodsGenerator::AddCopyAt(const engine::Template& prefab, engine::Vector3 position,
                               GoodsTargetPoint& point) {
  // The refill routine picks its point without EmptyPoint, so the target is set here for both
  // routes.
  _currentPoint = engine::Ref<GoodsTargetPoint>(&point);
  // The template's first object supplies the rotation, so the copy keeps its own orientation
  // wherever it is created; the prototype must hold at least one object.
  const engine::Quaternion rotation = prefab.GetPrototype().objects.front().rotation;
  Goods* goods = engine::Instantiate(prefab, position, rotation).GetComponent<Goods>();
  if (goods == nullptr) {
    engine::Runtime::Current().GetLog().Error("GoodsGenerator " + GetGameObject().Name() + ": template " +
                                              prefab.Name() + " is not a goods");
    return false;
  }
  goods->GetTransform().SetParent(&point.GetTransform(), true);
  // The point is occupied from here on, while the goods is still jumping, so the next search
  // passes it over and the IsFull test below already counts it.
  point.Add(goods);
  SetGoodsPosition(goods);
  if (IsFull()) Filled.Raise();
  return true;
}

engine::Vector3 GoodsGenerator::StartPosition() const {
  const engine::GameObject* start = _startSpawnPoint.Get();
  return start != nullptr ? start->GetTransform().Position() : GetTransform().Position();
}

bool GoodsGenerator::TryAddGoods(const engine::Template& prefab) {
  return AddCopy(prefab, StartPosition());
}

bool GoodsGenerator::TryAddGoodsFromShipper(const engine::Template& prefab, const engine::Transform& from) {
  return AddCopy(prefab, from.Position());
}

void GoodsGenerator::FillGoods(const engine::Transform& from) {
  if (IsFull()) return;
  if (const engine::Template* prefab = RandomPrefab()) TryAddGoodsFromShipper(*prefab, from);
}

bool GoodsGenerator::TryAddGoods(Goods* /*goods*/) {
  return false;
}

bool GoodsGenerator::IsFull() {
  // Unset points do not count as empty, so a rack with no usable point is full and takes nothing.
  return std::none_of(_spawnPoints.begin(), _spawnPoints.end(),
                      [](const engine::Ref<GoodsTargetPoint>& point) { return point && point->IsEmpty(); });
}

void GoodsGenerator::SetGoodsPosition(Goods* goods) {
  if (GoodsTargetPoint* point = _currentPoint.Get()) Move(goods, point->GetTransform().Position());
}

void GoodsGenerator::Move(Goods* goods, engine::Vector3 targetPosition) {
  _mover.MoveInGlobalPositionInstorage(goods, targetPosition);
}

bool GoodsGenerator::CheckListSpawnEmpty() {
  if (_spawnPoints.empty()) return false;
  const auto empty =
      std::count_if(_spawnPoints.begin(), _spawnPoints.end(),
                    [](const engine::Ref<GoodsTargetPoint>& point) { return point && point->IsEmpty(); });
  Game* game = Game::instance();
  const float remain =
      game != nullptr && game->GoodGeneralConfig ? game->GoodGeneralConfig->GoodRemainToFill : 0.0f;
  // The comparison is strict: with 10 points and a share of 0.5, five empty points are not enough
  // and the sixth is. Without a config the share is 0, so a single empty point suffices. Unset
  // points count in the total but not among the empty ones.
  if (static_cast<float>(empty) <= remain * static_cast<float>(_spawnPoints.size())) return false;
  if (game != nullptr) {
    if (engine::GameObject* hint = game->TimeLineFill.Get(); hint != nullptr && !hint->ActiveSelf())
      hint->SetActive(true);
  }
  // Raised again on each call while the rack stays below the limit, so after every further goods
  // taken; listeners must cope with repeats.
  NeedFillGoods.Raise();
  return true;
}

void GoodsGenerator::AutoFillGood() {
  StartRoutine(AutoFillGoodsRoutine());
}

engine::Routine GoodsGenerator::AutoFillGoodsRoutine() {
  for (size_t i = 0; i < _spawnPoints.size(); ++i) {
    // Another refill may have filled the point meanwhile: only a point empty now gets goods.
    GoodsTargetPoint* point = _spawnPoints[i].Get();
    const engine::Template* prefab = RandomPrefab();
    if (point != nullptr && point->IsEmpty() && prefab != nullptr)
      AddCopyAt(*prefab, StartPosition(), *point);
    // The pause does not depend on whether goods were added: eight points take 8 × 0.2 = 1.6 s
    // even if seven were full.
    co_await engine::WaitForSeconds(kRefillStep);
  }
}

}  // namespace Kestrolane

namespace Kestrolane {

// --- Opening ------------------------------------------------------------------------------------

void GoodsGenerator::ShowEffectOpenZone() {
  ArcadeIdleHelper::ShowOpeningEffect(GetTransform(), false);
  if (!TutorialHoldsCamera()) {
    ShowConfetti();
    return;
  }
  // Set before the wait begins, because FirstFill may already be polling it.
  _delayShow = true;
  const engine::Ref<GoodsGenerator> self(this);
  // A destroyed generator also ends the wait, and the callback then finds nothing to do. The id
  // lets OnDestroy cancel it.
  KAsync::WaitUntil([self] { return !self || !TutorialHoldsCamera(); },
                    [self] {
                      if (GoodsGenerator* live = self.Get()) live->ShowConfetti();
                    },
                    0, vn::corelib::AsyncId(GetGameObject()));
}

void GoodsGenerator::ShowConfetti() {
  const engine::Ref<GoodsGenerator> self(this);
  tween::DelayedCall(kConfettiDelay,
                     [self] {
                       GoodsGenerator* live = self.Get();
                       if (live == nullptr) return;
                       // From here FirstFill may go on; the unscaled delay keeps a slowed or
                       // paused game from holding this back.
                       live->_delayShow = false;
                       Utils::ZRParticleFX::PlayAt(std::string(FXName::RainbowConfetti),
                                                   live->GetTransform().Position());
                     })
      .SetUnscaled()
      .SetId(tween::TweenId(GetGameObject()));
}

void GoodsGenerator::OnDestroy() {
  // The opening is pending either as the camera wait or as the confetti delay, each under the game
  // object's id, so both are cancelled.
  KAsync::Kill(vn::corelib::AsyncId(GetGameObject()));
  tween::Kill(tween::TweenId(GetGameObject()));
}

// --- Carriers -----------------------------------------------------------------------------------

std::string GoodsGenerator::TakeGoodFirstKey() {
  const SaveSystem* save = SaveSystem::Instance();
  // Without a save system the last played store supplies the index, so the key still names a
  // store.
  const int32_t level = save != nullptr ? save->LevelGame : SaveSystem::LastLevelGame();
  return std::string(Constants::TakeGoodFirst) + std::to_string(level);
}

void GoodsGenerator::OnTriggerEnter(engine::Collider& other) {
  // Staff are handled first and return, so they never use up the store's first-visit notice or
  // touch the player's taking routine.
  if (StaffFiller* filler = other.GetComponent<StaffFiller>()) {
    OnStaffFillerEnter(*filler);
    return;
  }
  Player* player = other.GetComponent<Player>();
  if (player == nullptr) return;
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  const std::string key = TakeGoodFirstKey();
  // Zero means the notice has not gone out in this store; storing 1 and flushing at once keeps it
  // from coming again after a restart.
  if (preferences.GetInt(key) == 0) {
    TakeGoodFirst.Raise();
    preferences.SetInt(key, 1);
    preferences.Flush();
  }
  _entered.Raise();
  const ManagerCart* carts = player->ManagerCart();
  // A loaded cart only prevents taking: the first-visit and entry notices have already been
  // raised.
  if (carts != nullptr && carts->ItemsCount() > 0) return;
  Inventory* inventory = player->Inventory();
  if (inventory == nullptr) return;
  // One taking routine per contact: a second entry without an exit must not leave one running.
  StopRoutine(_fillInventoryJob);
  _fillInventoryJob = StartRoutine(FillInventory(engine::Ref<Inventory>(inventory), true));
}

void GoodsGenerator::OnTriggerExit(engine::Collider& other) {
  if (StaffFiller* filler = other.GetComponent<StaffFiller>()) {
    OnStaffFillerExit(*filler);
    return;
  }
  if (other.GetComponent<Player>() == nullptr) return;
  StopRoutine(_fillInventoryJob);
  _exited.Raise();
}

void GoodsGenerator::OnStaffFillerEnter(StaffFiller& filler) {
  const GoodsGenerator* chosen = filler.goodsGenerator.Get();
  Inventory* inventory = filler.Inventory();
  // The chosen generator need not be this one; sharing its ShelfType is enough to be served here.
  if (chosen == nullptr || chosen->ShelfType != ShelfType || inventory == nullptr) return;
  std::erase_if(_ListFillInventoryJobStaff, [](const StaffJob& entry) { return !entry.job.IsRunning(); });
  // The filler carries the handle of its latest job, which is stopped before the new one
  // overwrites it.
  StopRoutine(filler.FillInventoryJob);
  filler.FillInventoryJob = StartRoutine(FillInventory(engine::Ref<Inventory>(inventory), false));
  _ListFillInventoryJobStaff.push_back({engine::Ref<StaffFiller>(filler), filler.FillInventoryJob});
}

void GoodsGenerator::OnStaffFillerExit(StaffFiller& filler) {
  const engine::Ref<StaffFiller> leaving(filler);
  // Looked up in the rack's own list, since the filler's handle may by now belong to a job started
  // at another rack.
  const auto own = std::find_if(_ListFillInventoryJobStaff.begin(), _ListFillInventoryJobStaff.end(),
                                [&leaving](const StaffJob& entry) { return entry.filler == leaving; });
  if (own != _ListFillInventoryJobStaff.end()) {
    StopRoutine(own->job);
    _ListFillInventoryJobStaff.erase(own);
  }
  _exited.Raise();
}

bool GoodsGenerator::IsServingStaff() const {
  // Finished jobs stay listed until the next staff entry, so each handle is asked whether it still
  // runs.
  return std::any_of(_ListFillInventoryJobStaff.begin(), _ListFillInventoryJobStaff.end(),
                     [](const StaffJob& entry) { return entry.job.IsRunning(); });
}

engine::Routine GoodsGenerator::FillInventory(engine::Ref<Inventory> inventory, bool isPlayer) {
  // A full stack does not end the routine: it keeps trying until the trigger exit stops it or the
  // inventory is gone.
  while (inventory) {
    for (size_t i = 0; i < _spawnPoints.size(); ++i) {
      GoodsTargetPoint* point = _spawnPoints[i].Get();
      Goods* goods = point != nullptr ? point->Model() : nullptr;
      // A goods still jumping in is not handed out.
      if (goods == nullptr || !goods->IsPlaced()) continue;
      // Resolved anew for each point, because the carrier can disappear during the pause after a
      // handover.
      Inventory* stack = inventory.Get();
      if (stack == nullptr) co_return;
      if (CarriesGarbage(*stack)) break;
      // A refusal skips just this point, as another goods may still fit, while garbage on top ends
      // the whole pass.
      if (!stack->TryAddGoods(goods)) continue;
      if (isPlayer) {
        if (AudioManager* audio = AudioManager::instance())
          audio->PlaySound(std::string(Constants::CollectObject), 1.0f);
        if (Game* game = Game::instance()) game->VibrationEffect();
        if (DailyQuestSystem* quests = DailyQuestSystem::instance())
          quests->AddAmountDailyQuest(Constants::Carry, 1);
      }
      // Cleared only after the stack has accepted the goods, and before the check below, so that
      // the point just emptied is counted.
      point->Clear();
      CheckListSpawnEmpty();
      co_await engine::WaitForSeconds(_mover.DelayBetweenGoodsMove());
    }
    // A pass that hands out nothing has not waited anywhere, so without this the loop would spin
    // within one frame.
    co_await engine::WaitForNextFrame();
  }
}

}  // namespace Kestrolane
