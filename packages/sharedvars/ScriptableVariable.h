#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "packages/sharedvars/ScriptableVariableBase.h"

namespace sharedvars {

namespace detail {

template <class T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}
// Exact: the vectors' own equality is approximate and would swallow small moves.
inline bool SameValue(engine::Vector2 a, engine::Vector2 b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace detail

// A shared variable holding one value of T. A write that changes the value raises OnValueChanged
// with the new value; a write of an equal value raises nothing and saves nothing. Subscribing does
// not raise it: a subscriber applies the current value itself.
template <class T>
class ScriptableVariable : public ScriptableVariableBase {
 public:
  // Not const: the first use may load the value (see Persistence).
  const T& Value() {
    EnsureLoaded();
    return _value;
  }

  void SetValue(T value) {
    EnsureLoaded();
    if (detail::SameValue(_value, value)) return;
    _value = value;
    SaveIfPolicy();
    OnValueChanged.Raise(value);
  }

  engine::Event<const T&> OnValueChanged;

 protected:
  ScriptableVariable(std::string name, std::string id, T initial)
      : ScriptableVariableBase(std::move(name), std::move(id)), _value(std::move(initial)) {}

  // Sets the value without an event or a save: for loading and parsing.
  void Assign(T value) { _value = std::move(value); }
  const T& Current() const { return _value; }

 private:
  T _value;
};

}  // namespace sharedvars
