#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/world/animation/Animator.h"

namespace Velmorant::Core {

// One logo of the loading scene: its animator (state "Logo"), its main picture and its smaller
// pictures.
struct LogoInfo {
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::ui::Image> _mainLogo;
  std::vector<engine::Ref<engine::ui::Image>> _subLogos;

  template <class V>
  void VisitFields(V& v) {
    v("_animator", _animator);
    v("_mainLogo", _mainLogo);
    v("_subLogos", _subLogos);
  }
};

}  // namespace Velmorant::Core
