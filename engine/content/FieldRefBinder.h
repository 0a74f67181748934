#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "engine/content/ActionList.h"
#include "engine/content/ContentRef.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/GameObject.h"

namespace engine {

// Sets the reference fields of a built component to their built targets, by visiting index.
class FieldRefBinder {
 public:
  explicit FieldRefBinder(std::span<const BoundRef> refs) : _refs(refs) {}

  template <class T>
  void operator()(std::string_view, T& field) {
    using namespace field_kinds;
    if constexpr (kIsActionList<T>) {
      for (const BoundRef& ref : _refs) {
        if (ref.field == _index)
          field.calls[static_cast<size_t>(ref.element)].target = Cast<GameObject>(ref.target);
      }
    } else if constexpr (IsRef<T>::value || IsRefList<T>::value) {
      for (const BoundRef& ref : _refs) {
        if (ref.field != _index) continue;
        if constexpr (IsRef<T>::value) {
          field = Cast<typename IsRef<T>::Target>(ref.target);
        } else {
          field[static_cast<size_t>(ref.element)] = Cast<typename IsRefList<T>::Target>(ref.target);
        }
      }
    }
    ++_index;
  }

 private:
  template <class Target>
  static Ref<Target> Cast(Object* target) {
    return Ref<Target>(dynamic_cast<Target*>(target));
  }

  std::span<const BoundRef> _refs;
  size_t _index = 0;
};

}  // namespace engine
