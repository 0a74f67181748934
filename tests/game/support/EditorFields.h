#pragma once

#include <string_view>
#include <type_traits>

namespace Kestrolane::testing {

// Assigns `value` to the visited field called `name` when the types match.
template <class T>
struct EditorFieldSetter {
  std::string_view name;
  const T& value;
  bool found = false;

  template <class F>
  void operator()(std::string_view field, F& target) {
    if constexpr (std::is_assignable_v<F&, const T&>) {
      if (field == name) {
        target = value;
        found = true;
      }
    }
  }
};

// Sets the editor field `name` of `component` as a scene file would, through its VisitFields.
// Returns whether a field of that name and a matching type was found.
template <class C, class T>
bool SetEditorField(C& component, std::string_view name, const T& value) {
  EditorFieldSetter<T> setter{name, value};
  component.VisitFields(setter);
  return setter.found;
}

// Reads the editor field `name` of `component` into `value`, through its VisitFields. Returns
// whether a field of that name and a matching type was found.
template <class C, class T>
bool GetEditorField(C& component, std::string_view name, T& value) {
  bool found = false;
  auto getter = [&](std::string_view field, auto& source) {
    if constexpr (std::is_assignable_v<T&, decltype(source)>) {
      if (field == name) {
        value = source;
        found = true;
      }
    }
  };
  component.VisitFields(getter);
  return found;
}

}  // namespace Kestrolane::testing
