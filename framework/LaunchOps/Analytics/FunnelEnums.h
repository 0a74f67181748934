/*
 * Defines the funnel enums and turns their members into text. FunnelEventHandler_GameStats puts
 * the category and action texts into its event id, so changing a returned word changes the ids
 * sent.
 */
#pragma once

#include <string_view>

namespace Velmorant::LaunchOps {

// Their member names are sent as text.
enum class EFunnelCategory { Tutorial = 0, Normal = 1 };
enum class EFunnelAction { Start = 0, End = 1, Open = 2 };
enum class EFunnelEventKey { FirstOpen = 0, World = 1, Level = 2 };

// Anything other than Tutorial gives "Normal", so a new category needs its own case here.
inline std::string_view ToString(EFunnelCategory category) {
  return category == EFunnelCategory::Tutorial ? "Tutorial" : "Normal";
}
inline std::string_view ToString(EFunnelAction action) {
  switch (action) {
    case EFunnelAction::Start:
      return "Start";
    case EFunnelAction::End:
      return "End";
    case EFunnelAction::Open:
      return "Open";
  }
  // Reached only by a value outside the listed members, such as a cast integer; the caller then
  // gets an empty text.
  return "";
}
inline std::string_view ToString(EFunnelEventKey key) {
  switch (key) {
    case EFunnelEventKey::FirstOpen:
      return "FirstOpen";
    case EFunnelEventKey::World:
      return "World";
    case EFunnelEventKey::Level:
      return "Level";
  }
  return "";
}

}  // namespace Velmorant::LaunchOps
