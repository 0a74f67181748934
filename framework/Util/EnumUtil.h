#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "framework/Util/EnumNames.h"

namespace Velmorant::Util {

// Random draws of an enumeration's declared values (those EnumNames<T> lists, ordered by value),
// optionally avoiding some of them.
class EnumUtil {
 public:
  // T's default (0), logged, for an enumeration without declared values.
  template <class T>
  static T GetRandomValue() {
    const std::vector<T> values = Values<T>();
    if (values.empty()) {
      NoValues<T>();
      return T{};
    }
    return values[engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(values.size()))];
  }

  // Up to 20 draws; the default (logged) when all of them hit the ignored value.
  template <class T>
  static T GetRandomValueWithIgnoreValue(T ignoreValue) {
    const T ignored[] = {ignoreValue};
    return Draw<T>(ignored);
  }

  // As above for a list; with an empty list the first draw.
  template <class T>
  static T GetRandomValueWithIgnoreValues(std::span<const T> ignoreValues) {
    return Draw<T>(ignoreValues);
  }
  template <class T>
  static T GetRandomValueWithIgnoreValues(std::initializer_list<T> ignoreValues) {
    return Draw<T>(std::span<const T>(ignoreValues.begin(), ignoreValues.size()));
  }

 private:
  static constexpr int32_t kDraws = 20;

  template <class T>
  static std::vector<T> Values() {
    std::vector<T> values;
    for (const auto& member : EnumNames<T>::kMembers) values.push_back(member.second);
    std::stable_sort(values.begin(), values.end());
    return values;
  }

  template <class T>
  static void NoValues() {
    engine::Runtime::Current().GetLog().Error(
        "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " + engine::ShortTypeName<T>());
  }

  template <class T>
  static T Draw(std::span<const T> ignored) {
    for (int32_t i = 0; i < kDraws; ++i) {
      const T value = GetRandomValue<T>();
      if (std::find(ignored.begin(), ignored.end(), value) == ignored.end()) return value;
    }
    NoValues<T>();
    return T{};
  }
};

}  // namespace Velmorant::Util
