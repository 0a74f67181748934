#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/ActionList.h"
#include "engine/content/ContentRef.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/GameObject.h"
#include "engine/services/json/PlainRecord.h"

namespace engine {

// Sets the reference fields of a built component to their built targets, by visiting index, and
// those of the records it holds (a record field or an element of a list of records) by the path.
class FieldRefBinder {
 public:
  explicit FieldRefBinder(std::span<const BoundRef> refs) : _refs(refs) {}

  template <class T>
  void operator()(std::string_view, T& field) {
    using namespace field_kinds;
    if constexpr (kIsActionList<T>) {
      // An entry's target has no further step; its object argument has one.
      for (const BoundRef& ref : _refs) {
        if (ref.field != _index) continue;
        ActionCall& call = field.calls[static_cast<size_t>(ref.element)];
        if (ref.nested.empty()) {
          call.target = Cast<GameObject>(ref.target);
        } else {
          call.argument = Cast<GameObject>(ref.target);
        }
      }
    } else if constexpr (IsRef<T>::value || IsRefList<T>::value) {
      for (const BoundRef& ref : _refs) {
        if (ref.field != _index || !ref.nested.empty()) continue;
        if constexpr (IsRef<T>::value) {
          field = Cast<typename IsRef<T>::Target>(ref.target);
        } else {
          field[static_cast<size_t>(ref.element)] = Cast<typename IsRefList<T>::Target>(ref.target);
        }
      }
    } else if constexpr (PlainRecord<T>) {
      BindRecord(field, -1);
    } else if constexpr (plain_record_detail::IsVector<T>::value) {
      if constexpr (PlainRecord<typename T::value_type>) {
        for (size_t i = 0; i < field.size(); ++i) BindRecord(field[i], static_cast<int32_t>(i));
      }
    }
    ++_index;
  }

 private:
  // Binds the references that lead into the record at this field (and element), one step down.
  template <class Record>
  void BindRecord(Record& record, int32_t element) {
    std::vector<BoundRef> inner;
    for (const BoundRef& ref : _refs) {
      if (ref.field != _index || ref.element != element || ref.nested.empty()) continue;
      inner.push_back({ref.nested.front().field, ref.nested.front().element, ref.target,
                       std::vector<RefStep>(ref.nested.begin() + 1, ref.nested.end())});
    }
    if (inner.empty()) return;
    FieldRefBinder binder(inner);
    record.VisitFields(binder);
  }

  template <class Target>
  static Ref<Target> Cast(Object* target) {
    return Ref<Target>(dynamic_cast<Target*>(target));
  }

  std::span<const BoundRef> _refs;
  size_t _index = 0;
};

}  // namespace engine
