#include "game/Interaction/GoodsGenerator.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "game/Item/Goods.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

namespace {

constexpr float kFirstFillDelay = 1.0f;
constexpr float kRefillStep = 0.2f;

// No tutorial in the scene holds no camera.
bool TutorialHoldsCamera() {
  Game* game = Game::instance();
  SystemTutorial* tutorial = game != nullptr ? game->SystemTutorial.Get() : nullptr;
  return tutorial != nullptr && tutorial->HoldCameraMove();
}

}  // namespace

const std::vector<engine::Ref<ClientTargetPoint>>& GoodsGenerator::ClientTargetPoints() const {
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
  co_await engine::WaitUntil([this] { return !TutorialHoldsCamera() && !_delayShow; });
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
  return nullptr;
}

const engine::Template* GoodsGenerator::RandomPrefab() const {
  if (_prefabs.empty()) return nullptr;
  const int32_t index = engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(_prefabs.size()));
  return _prefabs[static_cast<size_t>(index)].get();
}

bool GoodsGenerator::AddCopy(const engine::Template& prefab, engine::Vector3 position) {
  GoodsTargetPoint* point = EmptyPoint();
  return point != nullptr && AddCopyAt(prefab, position, *point);
}

bool GoodsGenerator::AddCopyAt(const engine::Template& prefab, engine::Vector3 position,
                               GoodsTargetPoint& point) {
  _currentPoint = engine::Ref<GoodsTargetPoint>(&point);
  const engine::Quaternion rotation = prefab.GetPrototype().objects.front().rotation;
  Goods* goods = engine::Instantiate(prefab, position, rotation).GetComponent<Goods>();
  if (goods == nullptr) {
    engine::Runtime::Current().GetLog().Error("GoodsGenerator " + GetGameObject().Name() + ": template " +
                                              prefab.Name() + " is not a goods");
    return false;
  }
  goods->GetTransform().SetParent(&point.GetTransform(), true);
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
  if (static_cast<float>(empty) <= remain * static_cast<float>(_spawnPoints.size())) return false;
  if (game != nullptr) {
    if (engine::GameObject* hint = game->TimeLineFill.Get(); hint != nullptr && !hint->ActiveSelf())
      hint->SetActive(true);
  }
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
    co_await engine::WaitForSeconds(kRefillStep);
  }
}

}  // namespace Kestrolane
