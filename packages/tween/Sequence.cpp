/*
 * Builds sequences by passing each step to the TweenManager, which holds the state behind the
 * handle. When Manager() gives null, Append and Insert do nothing but still return the sequence,
 * so call chains keep working.
 */
#include "packages/tween/Sequence.h"

#include "packages/tween/TweenManager.h"

namespace tween {

Sequence Sequence::Create() {
  TweenManager& manager = TweenManager::Current();
  TweenHandle handle = manager.Add(detail::TweenKind::Sequence, 0.0f, nullptr);
  manager.SlotOf(handle).ease = Ease::Linear;
  return Sequence(handle);
}

Sequence& Sequence::Append(const Tween& tween) {
  if (TweenManager* manager = Manager()) manager->AddToSequence(*this, 0.0f, tween, true);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (TweenManager* manager = Manager()) manager->AddToSequence(*this, at, tween, false);
  return *this;
}

}  // namespace tween
