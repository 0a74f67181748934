#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class ITarget;
class StaffCleaner;

// The cleaners standing in a station's trigger (a table or the rest booth). A cleaner sent again to
// the station it stands in enters no trigger, so each one inside is heard when it announces a new
// station, and announcing this station counts as entering again.
class StationCleaners {
 public:
  // Real seconds between a cleaner's arrival and the start of its timing.
  static constexpr float kStartDelay = 1.0f;

  StationCleaners() = default;
  StationCleaners(const StationCleaners&) = delete;
  StationCleaners& operator=(const StationCleaners&) = delete;
  ~StationCleaners() { Clear(); }

  // Records `cleaner` as inside `station` unless it already is; `announced` runs each time the
  // cleaner chooses `station` while inside. It must hold the station only by `Ref`.
  void Enter(StaffCleaner& cleaner, const ITarget& station, engine::Action<StaffCleaner&> announced);
  // Forgets `cleaner`; one that was never recorded changes nothing.
  void Exit(StaffCleaner& cleaner);
  // Forgets every cleaner, as the station turns off.
  void Clear();

  // Runs `start` after the start delay, on real time, replacing the pending start of `station`
  // only: a cleaner leaving one station keeps another's.
  static void DelayStart(engine::GameObject& station, engine::Action<> start);
  static void CancelStart(engine::GameObject& station);

 private:
  struct Inside {
    engine::Ref<StaffCleaner> cleaner;
    engine::Action<ITarget*> announced;
  };
  std::vector<Inside> _inside;
};

}  // namespace Kestrolane
