/*
 * Passes both capacity fields to the current TweenManager when the component awakes.
 */
#include "game/StoreV2/TweenInitializer.h"

#include "packages/tween/TweenManager.h"

namespace Kestrolane {

void TweenInitializer::Awake() {
  tween::TweenManager::Current().SetCapacity(_maxTweenerCapacity, _maxSequenceCapacity);
}

}  // namespace Kestrolane
