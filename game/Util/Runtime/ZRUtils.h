#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CoreLib/Runtime/Core/TypeNames.h"
#include "engine/core/Callback.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Transform;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace Kestrolane::Utils {

// The studio's small helpers: short number texts, points on a figure, button wiring, sound ids
// played at most once per delay, and typed reads of loosely typed data.
class ZRUtils {
 public:
  ZRUtils() = delete;

  // Numbers up to 999 as they are; larger ones in thousands ("K"), millions ("M") or billions ("B")
  // with at most two truncated decimals: 1050 → "1.05K", 1005 → "1K", 1234567 → "1.23M".
  static std::string AbbreviateNumber(int64_t number);
  // value / divisor, then "." and the truncated hundredths without trailing zeros, then the suffix.
  static std::string FormatValue(int64_t value, int64_t divisor, std::string_view suffix);

  // The world point half-way up, and at the top of, the transform's local height (its scale y).
  static engine::Vector3 CalculateVerticalCenter(const engine::Transform& t);
  static engine::Vector3 CalculateVerticalTop(const engine::Transform& t);

  // Whether any parameter of the animator has the name hash.
  static bool HasParameter(int32_t paramHash, const engine::Animator& animator);

  // Pairs of a button (engine::ui::Button*) and its action (engine::Action<>) in turn: each pair of
  // those types adds, or removes, the action as a click listener; other items are skipped.
  static void SetupButtonsEvents(const std::vector<std::any>& buttonActionList);
  static void RemoveButtonsEvent(const std::vector<std::any>& buttonActionList);
  // Adds the action once: an earlier copy is removed first.
  static void SetupButton(engine::ui::Button* button, const engine::Action<>& action);
  static void SetupButtons(const std::vector<std::pair<engine::ui::Button*, engine::Action<>>>& buttons);

  // Runs the command "PlaySFX" with "id". With checkContains an id already sounding in the last
  // `delay` seconds is skipped; the id is released by a routine on the persistent system object.
  static void PlaySFX(const std::string& id, bool checkContains = false, float delay = 0.1f);
  static void ClearSfxIdCache();
  // Editor-only logging; nothing at run time.
  static void EditorLog(std::string_view /*message*/) {}

  // The value under `key` as T: a T as it is, another arithmetic type converted, an integer as the
  // enum member of that number. Missing data or key gives T's default (with a warning when
  // `logNull`); a value that does not convert gives the default with a warning.
  template <class T>
  static T GetDataPram(const std::unordered_map<std::string, std::any>* data, const std::string& key,
                       bool logNull = false);

 private:
  static void Warn(const std::string& message);
};

namespace detail {

template <class To, class From>
bool ConvertArithmetic(const std::any& value, To& out) {
  if (const From* found = std::any_cast<From>(&value)) {
    if constexpr (std::is_enum_v<To>) {
      if constexpr (std::is_integral_v<From>) {
        out = static_cast<To>(*found);
        return true;
      } else {
        return false;
      }
    } else {
      out = static_cast<To>(*found);
      return true;
    }
  }
  return false;
}

template <class To>
bool ConvertAny(const std::any& value, To& out) {
  if constexpr (std::is_arithmetic_v<To> || std::is_enum_v<To>) {
    return ConvertArithmetic<To, bool>(value, out) || ConvertArithmetic<To, int8_t>(value, out) ||
           ConvertArithmetic<To, uint8_t>(value, out) || ConvertArithmetic<To, int16_t>(value, out) ||
           ConvertArithmetic<To, uint16_t>(value, out) || ConvertArithmetic<To, int32_t>(value, out) ||
           ConvertArithmetic<To, uint32_t>(value, out) || ConvertArithmetic<To, int64_t>(value, out) ||
           ConvertArithmetic<To, uint64_t>(value, out) || ConvertArithmetic<To, float>(value, out) ||
           ConvertArithmetic<To, double>(value, out);
  } else {
    return false;
  }
}

}  // namespace detail

template <class T>
T ZRUtils::GetDataPram(const std::unordered_map<std::string, std::any>* data, const std::string& key,
                       bool logNull) {
  if (data == nullptr || data->empty()) {
    if (logNull) Warn("[GetDataPram] Data dict is null or empty !!");
    return T{};
  }
  const auto found = data->find(key);
  if (found == data->end() || !found->second.has_value()) {
    if (logNull) Warn("[GetDataPram] Data dict cannot find key: " + key);
    return T{};
  }
  if (const T* exact = std::any_cast<T>(&found->second)) return *exact;
  T converted{};
  if (detail::ConvertAny(found->second, converted)) return converted;
  Warn("[GetDataPram] Cannot convert the value of " + key + " to " + vn::corelib::FullTypeName(typeid(T)));
  return T{};
}

}  // namespace Kestrolane::Utils
