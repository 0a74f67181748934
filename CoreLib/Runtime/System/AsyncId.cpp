/*
 * Gives an id its message text and its hash by visiting the variant that holds it. Both cover
 * every kind the variant can hold, so a new kind needs a text here and a std::hash specialisation.
 */
#include "CoreLib/Runtime/System/AsyncId.h"

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vn::corelib {

namespace {

// Merges several lambdas into one visitor, so that overload resolution picks the one for the held
// kind.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};

// A reference that resolves to nothing reads "null", the same text as an empty id, so texts are
// not unique keys.
std::string ObjectText(const engine::Object* object) {
  if (object == nullptr) return "null";
  if (const auto* gameObject = dynamic_cast<const engine::GameObject*>(object)) return gameObject->Name();
  if (const auto* component = dynamic_cast<const engine::Component*>(object)) return component->Name();
  return std::to_string(object->InstanceId());
}

}  // namespace

std::string AsyncId::Text() const {
  return std::visit(Overloaded{
                        [](std::monostate) -> std::string { return "null"; },
                        [](const std::string& text) { return text; },
                        [](int64_t number) { return std::to_string(number); },
                        [](const engine::Ref<engine::Object>& object) { return ObjectText(object.Get()); },
                        [](const engine::Action<>&) -> std::string { return "Action"; },
                        [](const engine::Func<bool>&) -> std::string { return "Func<bool>"; },
                        [](const engine::Action<float>&) -> std::string { return "Action<float>"; },
                    },
                    _value);
}

size_t AsyncId::Hash() const {
  // The kind is mixed in so that values of different kinds with the same inner hash, such as a
  // number and a text, get different results. An empty id has kind 0 and hashes to 0.
  const size_t kind = _value.index();
  return std::visit(Overloaded{
                        [](std::monostate) -> size_t { return 0; },
                        [](const auto& value) -> size_t {
                          // std::hash is specialised for plain types, so const and the reference
                          // are stripped first.
                          return std::hash<std::decay_t<decltype(value)>>{}(value);
                        },
                    },
                    _value) ^
         (kind * 0x9E3779B97F4A7C15ull);
}

}  // namespace vn::corelib
