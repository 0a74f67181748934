#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <type_traits>

namespace Velmorant::UI::testing {

// Sets one editor field of a component by its content name, through the component's own field
// declaration, as loading a scene would; fails the test when no field of that name takes the value.
template <class Value>
struct WidgetFieldSetter {
  std::string_view name;
  const Value& value;
  bool set = false;

  template <class Field>
  void operator()(std::string_view field, Field& target) {
    if constexpr (std::is_assignable_v<Field&, const Value&>) {
      if (field == name) {
        target = value;
        set = true;
      }
    }
  }
};

template <class Component, class Value>
void SetWidgetField(Component& component, std::string_view name, const Value& value) {
  WidgetFieldSetter<Value> setter{name, value};
  component.VisitFields(setter);
  EXPECT_TRUE(setter.set) << "no field " << name;
}

}  // namespace Velmorant::UI::testing
