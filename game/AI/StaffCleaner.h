#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "game/AI/StaffMovement.h"

namespace Kestrolane {

class ExperienceBooth;
class Table;

// A staff cleaner: it looks for a dirty rest booth, else a dirty table (the last dirty one of the
// scene's list), walks there, takes the garbage the station hands over and empties its stack at
// the trash bin. The stations drive the cleaning; the cleaner decides where to go and when to
// search: every `_timeInterval` while its periodic search runs, and whenever a station or the bin
// asks it to.
class StaffCleaner : public StaffMovement {
 public:
  using TargetQueue = std::deque<engine::Ref<ITarget>>;

  // Sends the cleaner to the next station of the queue; nothing when the queue is empty.
  void SetNextTarget();
  void Init(TargetQueue targets);
  // The scene's trash bin becomes the only station.
  void GoToTrash();
  // Starts the search for a dirty station, unless the object is inactive or a search waits.
  void CheckTableDirty();
  // The last dirty booth, then the last dirty table, of the scene's lists; null when none.
  ExperienceBooth* FindExperienceBoothDirty() const;
  Table* FindTableDirty() const;
  static TargetQueue GenerateTargetsTable(ITarget* station) { return {engine::Ref<ITarget>(station)}; }
  void ReachedTarget() { IsReachedTarget = true; }
  void CustomReachedTarget() override { ReachedTarget(); }
  // Destroys everything carried.
  void ResetStaff();
  const TargetQueue& Targets() const { return _targets; }
  // A search waits for a dirty station.
  bool IsSearching() const { return CheckTableDirtyCor.IsRunning(); }

  // The station walked to.
  engine::Ref<ITarget> СurrentTarget;
  // True from the first arrival on; tables wait for it before handing garbage over.
  bool IsReachedTarget = false;
  // The periodic search counts down while set; stations set it back.
  bool isFoundTable = false;
  engine::Event<ITarget*> TargetInited;
  // Heard by the figure's animation; nothing raises it.
  engine::Event<> StaffCleanerFree;

  // Editor field.
  float _timeInterval = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    StaffMovement::VisitFields(v);
    v("_timeInterval", _timeInterval);
  }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine CheckTableDirtyRoutine();

  TargetQueue _targets;
  // Stored only when the search had to wait a frame; its end then switches the periodic search on.
  engine::RoutineHandle CheckTableDirtyCor;
  float _timeIntervalTemp = 0.0f;
};

}  // namespace Kestrolane
