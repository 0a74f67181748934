#pragma once

#include "framework/UI/UIv2/IClickEventable.h"

namespace Velmorant::UIv2 {

// Holds the one mounted interface class (per runtime).
class AssignHelper {
 public:
  // Mounts `script`; with none, logs an error and returns false.
  static bool MountUI(IClickEventable* script);
  // Clears the slot only when it holds `script`.
  static void UnmountUI(IClickEventable* script);
  // The mounted class, or null.
  static IClickEventable* MountedScript();
};

}  // namespace Velmorant::UIv2
