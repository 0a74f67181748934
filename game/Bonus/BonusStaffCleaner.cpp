/*
 * Reacts to two named events by switching a cleaner object on and off. The listeners are held only
 * while this component is enabled, and removal passes the same name and handler as registration so
 * that the two match. CountDownStaffCleaner dispatches the hide event when its time runs out,
 * which ends what the show event began.
 */
#include "game/Bonus/BonusStaffCleaner.h"

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Transform.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

void BonusStaffCleaner::OnEnable() {
  vn::corelib::KEvent::AddListener(SHOW_STAFF_CLEANER,
                                   engine::Action<float>(this, &BonusStaffCleaner::ShowStaffCleaner));
  vn::corelib::KEvent::AddListener(HIDE_STAFF_CLEANER,
                                   engine::Action<>(this, &BonusStaffCleaner::HideStaffCleaner));
}

void BonusStaffCleaner::OnDisable() {
  vn::corelib::KEvent::RemoveListener(SHOW_STAFF_CLEANER,
                                      engine::Action<float>(this, &BonusStaffCleaner::ShowStaffCleaner));
  vn::corelib::KEvent::RemoveListener(HIDE_STAFF_CLEANER,
                                      engine::Action<>(this, &BonusStaffCleaner::HideStaffCleaner));
}

void BonusStaffCleaner::ShowStaffCleaner(float time) {
  if (engine::GameObject* cleaner = _staffCleaner.Get()) {
    cleaner->SetActive(true);
    // With no start point assigned, the cleaner appears where it last stood.
    if (engine::GameObject* start = posStartStaff.Get())
      cleaner->GetTransform().SetPosition(start->GetTransform().Position());
  }
  // The countdown is requested even when no cleaner object is assigned.
  if (UIManager* display = UIManager::Instance()) display->ShowUICountDownStaffCleaner(time);
}

void BonusStaffCleaner::HideStaffCleaner() {
  if (engine::GameObject* cleaner = _staffCleaner.Get()) cleaner->SetActive(false);
}

}  // namespace Kestrolane
