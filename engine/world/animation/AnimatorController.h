#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/CheckedFields.h"

namespace engine {

class StateMachineBehaviour;

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
constexpr std::array<AnimatorControllerParameterType, 4> EnumValues(AnimatorControllerParameterType) {
  using Type = AnimatorControllerParameterType;
  return {Type::Float, Type::Int, Type::Bool, Type::Trigger};
}

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int32_t defaultInt = 0;
  bool defaultBool = false;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("type", type);
    v("defaultFloat", defaultFloat);
    v("defaultInt", defaultInt);
    v("defaultBool", defaultBool);
  }
};

// A clip event: at `time` seconds into the state, the method `functionName` is called on the
// animator's object (see AnimationMethods).
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;

  template <class V>
  void VisitFields(V& v) {
    v("time", time);
    v("functionName", functionName);
  }
};

// A state and the clip it plays: `length` seconds (finite and above 0), held at its end or looped.
struct AnimatorState {
  using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;
  // Each animator makes its own behaviours from these when it takes the controller: first the
  // factories set in code, then one of each type named in `behaviourTypes` (content "behaviours",
  // names registered with StateMachineBehaviours). Its default initializer lets a brace list stop
  // at the factories.
  std::vector<BehaviourFactory> behaviours;
  std::vector<std::string> behaviourTypes = {};

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("length", length);
    v("loop", loop);
    v("events", events);
    v("behaviours", behaviourTypes);
  }

  // Refuses a length that is not finite and above 0, and a behaviour type no one registered.
  void CheckFields(const FieldRefusal& refuse) const;
};

// Holds when the bool parameter is true or the trigger is set (If), or when the bool is false (IfNot).
struct AnimatorCondition {
  enum class Mode : int32_t { If = 1, IfNot = 2 };
  friend constexpr std::array<Mode, 2> EnumValues(Mode) { return {Mode::If, Mode::IfNot}; }

  std::string parameter;
  Mode mode = Mode::If;

  template <class V>
  void VisitFields(V& v) {
    v("parameter", parameter);
    v("mode", mode);
  }
};

// From the state `from` (any state but `to` when empty) to `to` once every condition holds.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;

  template <class V>
  void VisitFields(V& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions);
  }
};

// An animator controller asset, shared by every animator that uses it. The first state is the
// default one.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  // Index of the state with that name hash, or -1.
  int32_t FindState(int32_t nameHash) const;
  int32_t FindParameter(int32_t nameHash) const;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("parameters", parameters);
    v("states", states);
    v("transitions", transitions);
  }
};

}  // namespace engine
