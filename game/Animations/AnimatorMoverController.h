/*
 * Keeps the animator parameter names in one place as compile-time constants, so that callers can
 * write States::IsMove instead of repeating the text.
 */
#pragma once

#include "engine/core/Component.h"

namespace Kestrolane {

// The names of the walking figures' animator parameters.
class AnimatorMoverController : public engine::Component {
 public:
  // Has only static members, so no object of it is needed. Each text is spelled like its constant,
  // but renaming a constant does not change the text that names the parameter.
  struct States {
    static constexpr const char* IsMove = "IsMove";
    static constexpr const char* IsCarryMove = "IsCarryMove";
    static constexpr const char* IsEmpty = "IsEmpty";
    static constexpr const char* IsSitting = "IsSitting";
    static constexpr const char* IsSittingOnChair = "IsSittingOnChair";
    static constexpr const char* IsIdle = "IsIdle";
    static constexpr const char* BoredAnim = "BoredAnim";
    static constexpr const char* ClientIdle = "ClientIdle";
    static constexpr const char* IsSpeedUp = "IsSpeedUp";
    static constexpr const char* SitDownAtBooth = "SitDownAtBooth";
    static constexpr const char* SitAtSofa = "SitAtSofa";
    static constexpr const char* IsHappy = "IsHappy";
    static constexpr const char* IsClean = "IsClean";
  };

  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Kestrolane
