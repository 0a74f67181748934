#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/world/animation/Animation.h"

namespace vn::corelib {

// A row of stars played one after another: star i starts `timeOffset` × i seconds after the call
// and sounds `soundDelay` seconds after its start, both counted as delayed-call passes at a fixed
// 60 a second. A new call restarts the whole row.
class UIStarAnim : public engine::Behaviour {
 public:
  float timeOffset = 0;
  float soundDelay = 0.5f;
  std::string soundFX = "star";
  std::vector<engine::Ref<engine::Animation>> stars;
  std::vector<engine::Ref<engine::ui::Image>> activeStars;

  void SetStar(int32_t value);
  void Play2() { SetStar(2); }
  void Play3() { SetStar(3); }

  template <class V>
  void VisitFields(V& v) {
    v("timeOffset", timeOffset);
    v("soundDelay", soundDelay);
    v("soundFX", soundFX);
    v("stars", stars);
    v("activeStars", activeStars);
  }
};

}  // namespace vn::corelib
