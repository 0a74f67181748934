#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/services/encoding/StableHash.h"
#include "engine/world/animation/AnimatorController.h"
#include "engine/world/animation/AnimatorStateInfo.h"
#include "engine/world/animation/StateMachineBehaviour.h"

namespace engine {

// Plays the states of an animator controller: each frame it advances the current state's clip by
// the scaled frame time, calls the clip events it passes and takes the first transition whose
// conditions hold (consuming the triggers it used). Taking a controller, and becoming enabled on an
// active object, starts afresh: parameters at their defaults, the default state entered.
// Parameters and states are named or given by StringToHash of the name; an unknown one is reported
// as a warning and changes nothing.
class Animator : public Behaviour {
 public:
  static int32_t StringToHash(std::string_view name) { return StableStringHash(name); }

  const std::shared_ptr<const AnimatorController>& RuntimeAnimatorController() const { return _controller; }
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

  bool GetBool(std::string_view name) const { return Value(StringToHash(name), Type::Bool, name).flag; }
  bool GetBool(int32_t hash) const { return Value(hash, Type::Bool, {}).flag; }
  void SetBool(std::string_view name, bool value) { SetFlag(StringToHash(name), Type::Bool, name, value); }
  void SetBool(int32_t hash, bool value) { SetFlag(hash, Type::Bool, {}, value); }
  int32_t GetInteger(std::string_view name) const {
    return Value(StringToHash(name), Type::Int, name).integer;
  }
  int32_t GetInteger(int32_t hash) const { return Value(hash, Type::Int, {}).integer; }
  void SetInteger(std::string_view name, int32_t value);
  void SetInteger(int32_t hash, int32_t value);
  float GetFloat(std::string_view name) const { return Value(StringToHash(name), Type::Float, name).number; }
  float GetFloat(int32_t hash) const { return Value(hash, Type::Float, {}).number; }
  void SetFloat(std::string_view name, float value);
  void SetFloat(int32_t hash, float value);
  void SetTrigger(std::string_view name) { SetFlag(StringToHash(name), Type::Trigger, name, true); }
  void SetTrigger(int32_t hash) { SetFlag(hash, Type::Trigger, {}, true); }
  void ResetTrigger(std::string_view name) { SetFlag(StringToHash(name), Type::Trigger, name, false); }
  void ResetTrigger(int32_t hash) { SetFlag(hash, Type::Trigger, {}, false); }

  // The controller's parameters; empty without a controller.
  const std::vector<AnimatorControllerParameter>& Parameters() const;
  bool HasParameterOfType(std::string_view name, AnimatorControllerParameterType type) const {
    return HasParameterOfType(StringToHash(name), type);
  }
  bool HasParameterOfType(int32_t hash, AnimatorControllerParameterType type) const;

  // Enters the state, unless it is the current one. Does nothing on an inactive object or a
  // disabled animator.
  void Play(std::string_view state) { Play(StringToHash(state), std::nullopt, state); }
  void Play(int32_t stateHash) { Play(stateHash, std::nullopt, {}); }
  // Enters the state at the normalized time, even when it is the current one.
  void Play(std::string_view state, float normalizedTime) {
    Play(StringToHash(state), normalizedTime, state);
  }
  void Play(int32_t stateHash, float normalizedTime) { Play(stateHash, normalizedTime, {}); }

  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  // The current state's name; empty without a controller.
  const std::string& CurrentStateName() const;

  // Test controls. ForceState enters the state whatever the animator's own state; AdvanceTime moves
  // the clip on as a frame would; FireClipEvent calls a clip event's method now.
  void ForceState(std::string_view state);
  void AdvanceTime(float seconds);
  void FireClipEvent(std::string_view functionName);

  template <class V>
  void VisitFields(V& v) {
    v("controller", _controller);
  }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  using Type = AnimatorControllerParameterType;
  struct ParameterValue {
    float number = 0.0f;
    int32_t integer = 0;
    bool flag = false;  // a bool's value, or whether a trigger is set
  };

  // Resets the parameters, makes the states' behaviours and enters the default state.
  void Bind();
  void Play(int32_t stateHash, std::optional<float> normalizedTime, std::string_view label);
  void EnterState(int32_t state, float normalizedTime);
  // Calls the current state's events in (from, to]; false if one of them left the state.
  bool FireEvents(float from, float to);
  void TakeTransition();
  // Looks up, for each transition of the controller, what TakeTransition needs by index.
  void ResolveTransitions();
  bool Holds(AnimatorCondition::Mode mode, int32_t parameter) const;

  // The parameter's index if it exists with that type; otherwise a warning and -1.
  int32_t IndexOf(int32_t hash, Type type, std::string_view label) const;
  const ParameterValue& Value(int32_t hash, Type type, std::string_view label) const;
  ParameterValue* Find(int32_t hash, Type type, std::string_view label);
  void SetFlag(int32_t hash, Type type, std::string_view label, bool value);
  void Warn(const std::string& message) const;

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<ParameterValue> _values;
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;  // per state
  // Per transition of the controller: the index of the state it leads to, and of each condition's
  // parameter (-1 when there is none of that name), found once instead of at every step.
  struct ResolvedTransition {
    int32_t target = -1;
    std::vector<int32_t> parameters;
  };
  std::vector<ResolvedTransition> _transitions;
  const AnimatorController* _resolvedFor = nullptr;
  int32_t _state = -1;
  float _time = 0.0f;
  // Events after this time in the current round have not been called yet; below 0 at the start
  // of a round, so events at time 0 are called too.
  float _eventsFrom = -1.0f;
};

}  // namespace engine
