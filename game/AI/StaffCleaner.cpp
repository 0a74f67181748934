/*
 * Runs a cleaner off a countdown that leads either to the trash bin, when the stack is full, or to
 * a search for a dirty station. Both paths build a queue of one station and pass it through Init
 * to SetNextTarget, which announces it to the walker. isFoundTable gates the countdown: Update
 * clears it when a search falls due, and the periodic search rests until it is set again.
 */
#include "game/AI/StaffCleaner.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "game/AI/StaffSteps.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/Table.h"
#include "game/Interaction/Trash.h"
#include "game/Player/Inventory.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

namespace {

// The last station of the list that answers dirty.
template <class Station>
Station* LastDirty(const std::vector<engine::Ref<Station>>& stations) {
  // Walking from the back makes the later entry win: with entries 0 and 2 of three dirty, entry 2
  // is returned. References whose object is gone are skipped.
  for (auto it = stations.rbegin(); it != stations.rend(); ++it) {
    if (Station* station = it->Get(); station != nullptr && station->CheckDirty()) return station;
  }
  return nullptr;
}

}  // namespace

void StaffCleaner::OnEnable() {
  isFoundTable = true;
}

void StaffCleaner::Start() {
  _timeIntervalTemp = _timeInterval;
}

// Drops the carried stack and any waiting search, so a cleaner enabled again starts empty-handed
// with OnEnable restarting the countdown.
void StaffCleaner::OnDisable() {
  if (Kestrolane::Inventory* stack = Inventory()) stack->ResetInventory();
  StopRoutine(CheckTableDirtyCor);
  CheckTableDirtyCor = {};
}

void StaffCleaner::Update() {
  // While the flag is clear the short-circuit also freezes the countdown, so that time does not
  // count towards the next search.
  if (!isFoundTable || !StaffSteps::SearchIsDue(_timeIntervalTemp, _timeInterval)) return;
  isFoundTable = false;
  const Kestrolane::Inventory* stack = Inventory();
  if (stack != nullptr && stack->CheckIsFull()) {
    GoToTrash();
  } else {
    CheckTableDirty();
  }
}

void StaffCleaner::SetNextTarget() {
  StaffSteps::SendToNextTarget(*this, _targets);
}

void StaffCleaner::Init(TargetQueue targets) {
  _targets = std::move(targets);
  SetNextTarget();
}

void StaffCleaner::GoToTrash() {
  const Game* game = Game::instance();
  Trash* trash = game != nullptr ? game->trash.Get() : nullptr;
  if (trash == nullptr) {
    engine::Runtime::Current().GetLog().Error("StaffCleaner " + GetGameObject().Name() +
                                              ": the scene has no trash bin");
    return;
  }
  Init(GenerateTargetsTable(trash));
}

void StaffCleaner::CheckTableDirty() {
  if (!GetGameObject().ActiveInHierarchy() || CheckTableDirtyCor.IsRunning()) return;
  // The search runs up to its first wait inside this call, so one that finds a station at once has
  // already ended and leaves no handle to store.
  engine::RoutineHandle search = StartRoutine(CheckTableDirtyRoutine());
  if (search.IsRunning()) CheckTableDirtyCor = search;
}

engine::Routine StaffCleaner::CheckTableDirtyRoutine() {
  while (GetGameObject().ActiveInHierarchy()) {
    ITarget* found = FindExperienceBoothDirty();
    if (found == nullptr) found = FindTableDirty();
    if (found != nullptr) {
      Init(GenerateTargetsTable(found));
      break;
    }
    co_await engine::WaitForNextFrame();
  }
  // A search found in its first step never stored its handle: the station deals with the cleaner.
  if (CheckTableDirtyCor.IsRunning()) {
    CheckTableDirtyCor = {};
    isFoundTable = true;
  }
}

ExperienceBooth* StaffCleaner::FindExperienceBoothDirty() const {
  const Game* game = Game::instance();
  return game != nullptr ? LastDirty(game->ExperienceBooths()) : nullptr;
}

Table* StaffCleaner::FindTableDirty() const {
  const Game* game = Game::instance();
  return game != nullptr ? LastDirty(game->Tables()) : nullptr;
}

void StaffCleaner::ResetStaff() {
  if (Kestrolane::Inventory* stack = Inventory()) stack->ResetInventory();
}

}  // namespace Kestrolane
