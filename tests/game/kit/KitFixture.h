#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane::testing {

// A game run over fresh content for the kit's components, stepped in frames of kFrame with one
// physics step a frame.
class KitTest : public GameTest {
 public:
  template <class T>
  static T& Make(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = Child(name, parent);
    return object.AddComponent<T>();
  }
  static engine::GameObject& Child(const std::string& name, engine::GameObject* parent,
                                   engine::Vector3 position = {}) {
    engine::GameObject& object = engine::GameObject::Create(name);
    if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform(), false);
    object.GetTransform().SetLocalPosition(position);
    return object;
  }

 protected:
  KitTest() { Prepare(); }

  void RestartKitRun() {
    Restart();
    Prepare();
  }

  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // The world's and the interface's types for templates, one physics step a frame.
  void Prepare() {
    engine::RegisterWorldComponents();
    engine::RegisterUiComponents();
    runtime->GetTime().SetFixedDeltaTime(kFrame);
  }

  // Turns the kit's set-up messages on.
  void ShowWarnings() const { Write("Settings.json", R"({"ShowWarnings": true})"); }

  // A template of one object named `name` at assets templates/<name>, with the components' JSON.
  std::shared_ptr<const engine::Template> MakeTemplate(const std::string& name,
                                                       const std::string& components = "",
                                                       const std::string& scale = "[1, 1, 1]") const {
    Write("templates/" + name + ".template.json", R"({"objects": [{"name": ")" + name + R"(", "scale": )" +
                                                      scale + R"(, "components": [)" + components + "]}]}");
    return engine::Resources::Load<engine::Template>("templates/" + name);
  }

  // An animator with the given parameters.
  static engine::Animator& AddAnimator(
      engine::GameObject& object, std::initializer_list<engine::AnimatorControllerParameter> parameters) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = object.Name();
    controller->parameters = parameters;
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(std::move(controller));
    return animator;
  }

  // The warnings and errors logged that start with one of the prefixes, in order.
  std::vector<std::string> KitMessages(std::initializer_list<std::string> prefixes) const {
    std::vector<std::string> found;
    for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error}) {
      for (const std::string& message : Messages(level)) {
        for (const std::string& prefix : prefixes) {
          if (message.starts_with(prefix)) {
            found.push_back(message);
            break;
          }
        }
      }
    }
    return found;
  }
};

}  // namespace Kestrolane::testing
