/*
 * Keeps a list of cleaners, each paired with the handler it was given on its TargetInited, so that
 * both are added and removed together. Enter subscribes; Exit and Clear unsubscribe with the
 * stored handler. The two start functions use no list and meet only through a tween id built from
 * the station.
 */
#include "game/Interaction/StationCleaners.h"

#include <algorithm>
#include <utility>

#include "game/AI/StaffCleaner.h"
#include "game/TargetPoints/ITarget.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void StationCleaners::Enter(StaffCleaner& cleaner, const ITarget& station,
                            engine::Action<StaffCleaner&> announced) {
  const engine::Ref<StaffCleaner> inside(cleaner);
  const bool known = std::any_of(_inside.begin(), _inside.end(),
                                 [&inside](const Inside& entry) { return entry.cleaner == inside; });
  // A second subscription would run `announced` twice for one choice.
  if (known) return;
  engine::Action<ITarget*> heard = [station = &station, inside,
                                    announced = std::move(announced)](ITarget* target) {
    // The cleaner is held by Ref, so the handler does nothing once it is gone.
    StaffCleaner* live = inside.Get();
    if (live != nullptr && target == station) announced(*live);
  };
  cleaner.TargetInited += heard;
  // The list keeps the handler that was subscribed, because `-=` needs it to find what to remove.
  _inside.push_back({inside, std::move(heard)});
}

void StationCleaners::Exit(StaffCleaner& cleaner) {
  const engine::Ref<StaffCleaner> leaving(cleaner);
  const auto it = std::find_if(_inside.begin(), _inside.end(),
                               [&leaving](const Inside& entry) { return entry.cleaner == leaving; });
  if (it == _inside.end()) return;
  cleaner.TargetInited -= it->announced;
  _inside.erase(it);
}

void StationCleaners::Clear() {
  for (const Inside& entry : _inside) {
    if (StaffCleaner* cleaner = entry.cleaner.Get()) cleaner->TargetInited -= entry.announced;
  }
  _inside.clear();
}

void StationCleaners::DelayStart(engine::GameObject& station, engine::Action<> start) {
  const tween::TweenId delayId(station);
  tween::Kill(delayId);
  tween::DelayedCall(kStartDelay, std::move(start)).SetUnscaled().SetId(delayId);
}

void StationCleaners::CancelStart(engine::GameObject& station) {
  tween::Kill(tween::TweenId(station));
}

}  // namespace Kestrolane
