/*
 * Resets each star's animation, then schedules the lit ones to play in turn with their sounds
 * through delayed calls, which the unlit ones cancel under the same ids.
 */
#include "CoreLib/Runtime/UI/Basic/UIStarAnim.h"

#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KSoundFX.h"

namespace vn::corelib {

namespace {

constexpr float kPassesPerSecond = 60;

}  // namespace

void UIStarAnim::SetStar(int32_t value) {
  for (size_t i = 0; i < stars.size(); ++i) {
    const engine::Ref<engine::Animation> star = stars[i];
    engine::Animation* animation = star.Get();
    if (animation == nullptr) continue;
    animation->Play();
    animation->Sample();
    animation->Stop();
    engine::ui::Image* image = i < activeStars.size() ? activeStars[i].Get() : nullptr;
    const bool lit = static_cast<int64_t>(i) < value;
    if (image != nullptr) image->SetEnabled(lit);
    if (lit) {
      // Truncated to whole passes: with timeOffset 0.5, star 2 waits 60 passes, and a soundDelay
      // of 0.5 puts its sound at pass 90.
      const auto passes = static_cast<int32_t>(timeOffset * static_cast<float>(i) * kPassesPerSecond);
      KAsync::DelayCall(
          [star] {
            // The reference is resolved again here because the star may be gone by the time the
            // call runs.
            if (engine::Animation* playing = star.Get()) playing->Play();
          },
          passes, AsyncId(animation), true);
      if (!soundFX.empty()) {
        const std::string sound = soundFX;
        KAsync::DelayCall([sound] { KSoundFX::Play(sound, 1); },
                          passes + static_cast<int32_t>(soundDelay * kPassesPerSecond), AsyncId(image), true);
      }
    } else {
      KAsync::Kill(AsyncId(animation));
      KAsync::Kill(AsyncId(image));
    }
  }
}

}  // namespace vn::corelib
