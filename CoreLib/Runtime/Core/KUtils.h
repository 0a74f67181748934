#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace vn::corelib {

// Hierarchy walks, button wiring and the sound-effect command.
class KUtils {
 public:
  // The parents of `child` up to and including `root` (or to the top when `root` is not an
  // ancestor), the outermost first; with `includeMe`, `child` last.
  static std::vector<engine::Transform*> GetParents(engine::Transform* child, bool includeMe,
                                                    engine::Transform* root);

  // The first of the object's own script components (behaviours) that is a T.
  template <class T>
  static T* GetComponent(engine::Transform& t) {
    engine::GameObject& object = t.GetGameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      if (auto* behaviour = dynamic_cast<engine::Behaviour*>(&object.ComponentAt(i))) {
        if (T* match = dynamic_cast<T*>(behaviour)) return match;
      }
    }
    return nullptr;
  }

  // Every T in the subtree, inactive objects included, depth first: a node's own, then each child's
  // subtree in order. A component type is looked up by type; an interface is tested on each script
  // component.
  template <class T>
  static std::vector<T*> GetComponentsInChildren(engine::Transform& t) {
    std::vector<T*> result;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      AppendComponents<T>(t, result);
    } else {
      AppendInterface<T>(t, result);
    }
    return result;
  }

  template <class T>
  static void AppendComponents(engine::Transform& t, std::vector<T*>& result) {
    for (T* component : t.GetGameObject().GetComponents<T>()) result.push_back(component);
    for (size_t i = 0; i < t.ChildCount(); ++i) AppendComponents<T>(t.GetChild(i), result);
  }

  template <class T>
  static void AppendInterface(engine::Transform& t, std::vector<T*>& result) {
    engine::GameObject& object = t.GetGameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      if (auto* behaviour = dynamic_cast<engine::Behaviour*>(&object.ComponentAt(i))) {
        if (T* match = dynamic_cast<T*>(behaviour)) result.push_back(match);
      }
    }
    for (size_t i = 0; i < t.ChildCount(); ++i) AppendInterface<T>(t.GetChild(i), result);
  }

  // Subscribes `action` to the button's click exactly once, however often this runs.
  static void SetupButton(engine::ui::Button* button, const engine::Action<>& action);
  // The same for each pair; a pair without an action or with a missing or destroyed button is skipped.
  static void SetupButtons(const std::vector<std::pair<engine::ui::Button*, engine::Action<>>>& pairs);

  // Runs the command "PlaySFX" with "id" = `id`.
  static void PlaySFX(const std::string& id);
};

}  // namespace vn::corelib
