/*
 * Sets the overlay from the stored BuyEmployFirst value at each enable; a missing key reads as 0
 * and so shows the lock.
 */
#include "game/Manual/LockUIFirst.h"

#include "engine/core/Runtime.h"
#include "game/Systems/Constants.h"

namespace Kestrolane {

void LockUIFirst::OnEnable() {
  if (engine::Runtime::Current().Preferences().GetInt(Constants::BuyEmployFirst, 0) != 0) {
    HideUILock();
  } else if (engine::GameObject* lock = panelLock.Get()) {
    lock->SetActive(true);
  }
}

void LockUIFirst::HideUILock() {
  engine::GameObject* lock = panelLock.Get();
  if (lock != nullptr && lock->ActiveSelf()) lock->SetActive(false);
}

}  // namespace Kestrolane
