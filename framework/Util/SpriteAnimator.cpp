/*
 * Plays the sprite list inherited from SpriteImport as a coroutine held in _play; OnEnable and
 * Play both start it through the same slot swap.
 */
#include "framework/Util/SpriteAnimator.h"

#include "engine/core/Wait.h"
#include "framework/Util/RoutineSlot.h"

namespace Velmorant::Util {

void SpriteAnimator::OnEnable() {
  if (playOnAwake) Play(m_Loop);
}

void SpriteAnimator::Play(bool inLoop) {
  RoutineSlot::Swap(*this, _play, CoPlay(inLoop));
}

engine::Routine SpriteAnimator::CoPlay(bool inLoop) {
  do {
    if (m_Sprites.empty()) co_return;  // a loop over nothing would never wait
    for (size_t i = 0; i < m_Sprites.size(); ++i) {
      // The list is read afresh after each wait, so sprites replaced meanwhile show from the next
      // step on.
      const engine::ui::Sprite sprite = m_Sprites[i];
      if (engine::ui::Image* image = m_Image.Get()) {
        image->SetSprite(sprite);
        if (m_SetNativeSize) image->SetNativeSize();
      }
      if (engine::SpriteRenderer* renderer = m_Renderer.Get()) renderer->SetSprite(sprite);
      co_await engine::WaitForSeconds(m_Interval);
    }
  } while (inLoop);
}

}  // namespace Velmorant::Util
