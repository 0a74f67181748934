/*
 * Puts a delay between a pad's purchase and its text.
 */
#include "game/Manual/WaitBuyZoneShowTut.h"

#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void WaitBuyZoneShowTut::OnSpawned(GoodsHolder* /*holder*/) {
  // The action holds a Ref instead of a bare pointer because this step may be destroyed during the
  // delay.
  tween::DelayedCall(kDelaySeconds,
                     engine::Action<>(engine::Ref<WaitBuyZoneShowTut>(this), &WaitBuyZoneShowTut::ShowText));
}

void WaitBuyZoneShowTut::ShowText() {
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) tutorial->ShowTextTut(_txtTut);
}

}  // namespace Kestrolane
