/*
 * Runs an animator controller as a state machine with timed clip events. Taking a controller or
 * becoming enabled goes through Bind, which rebuilds this animator's own data and enters state 0.
 * Update then advances the time, calls the events passed and takes at most one transition. Setting
 * a parameter only changes _values, which the transitions read at the end of a step. Event methods
 * and enter hooks run game code that may change the state or the controller, so the stepping code
 * checks for that before it goes on.
 */
#include "engine/world/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/HookCall.h"
#include "engine/core/Runtime.h"
#include "engine/world/animation/AnimationMethods.h"
#include "engine/world/animation/StateMachineBehaviours.h"

namespace engine {
namespace {

// Returned by reference from CurrentStateName, so it has to outlive the call; kNoParameters serves
// Parameters the same way.
const std::string kNoState;
// Rounds of a looping state whose events one step calls at most.
constexpr int32_t kEventRoundsPerStep = 64;
const std::vector<AnimatorControllerParameter> kNoParameters;

std::string Label(int32_t hash, std::string_view label) {
  return label.empty() ? "hash " + std::to_string(hash) : "\"" + std::string(label) + "\"";
}

}  // namespace

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  Bind();
}

void Animator::SetInteger(std::string_view name, int32_t value) {
  if (ParameterValue* parameter = Find(StringToHash(name), Type::Int, name)) parameter->integer = value;
}

void Animator::SetInteger(int32_t hash, int32_t value) {
  if (ParameterValue* parameter = Find(hash, Type::Int, {})) parameter->integer = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (ParameterValue* parameter = Find(StringToHash(name), Type::Float, name)) parameter->number = value;
}

void Animator::SetFloat(int32_t hash, float value) {
  if (ParameterValue* parameter = Find(hash, Type::Float, {})) parameter->number = value;
}

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
  return _controller ? _controller->parameters : kNoParameters;
}

bool Animator::HasParameterOfType(int32_t hash, AnimatorControllerParameterType type) const {
  if (!_controller) return false;
  const int32_t index = _controller->FindParameter(hash);
  return index >= 0 && _controller->parameters[index].type == type;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  // Without a state the info is all defaults: hash 0, length 0.
  if (_state < 0) return {};
  const AnimatorState& state = _controller->states[_state];
  // A state without length counts as finished, which also avoids dividing by zero.
  const float normalized = state.length > 0.0f ? _time / state.length : 1.0f;
  return {StringToHash(state.name), normalized, state.length, state.loop};
}

const std::string& Animator::CurrentStateName() const {
  return _state < 0 ? kNoState : _controller->states[_state].name;
}

// Unlike Play, this works on an inactive or disabled animator, though EnterState then skips the
// enter hooks. Forcing the current state restarts it.
void Animator::ForceState(std::string_view state) {
  const int32_t index = _controller ? _controller->FindState(StringToHash(state)) : -1;
  if (index < 0) return Warn("ForceState: no state " + Label(StringToHash(state), state));
  EnterState(index, 0.0f);
}

// Moves the clip on and calls the events passed, round by round. For a looping state of length 1
// at time 0.75, a step of 0.5 gives end = 1.25: events in (0.75, 1] are called, end drops to 0.25,
// and then events from 0 up to 0.25 are called. Zero or negative steps do nothing, so they take no
// transition either.
void Animator::AdvanceTime(float seconds) {
  if (_state < 0 || seconds <= 0.0f) return;
  const int32_t entered = _state;
  const AnimatorState& state = _controller->states[_state];
  float end = _time + seconds;
  if (state.loop && state.length > 0.0f) {
    // Each completed round calls the rest of its events; the next starts again from 0. A step that
    // spans more rounds than kEventRoundsPerStep (a tiny length, a long frame) wraps the rest with a
    // remainder, without their events, so the step always ends.
    for (int32_t round = 0; end >= state.length; ++round) {
      if (round == kEventRoundsPerStep) {
        end = std::fmod(end, state.length);
        break;
      }
      if (!FireEvents(_eventsFrom, state.length)) return;
      end -= state.length;
      _time = 0.0f;
      _eventsFrom = -1.0f;
    }
  } else {
    // A clip that does not loop stays at its end. _eventsFrom stops there too, so later steps call
    // no event twice, yet they still reach TakeTransition.
    end = std::min(end, state.length);
  }
  // An event that left the state has already had EnterState set the new time; writing the old
  // state's time over it would be wrong.
  if (!FireEvents(_eventsFrom, end) || _state != entered) return;
  _time = end;
  _eventsFrom = end;
  TakeTransition();
}

void Animator::FireClipEvent(std::string_view functionName) {
  if (AnimationMethods::Call(GetGameObject(), functionName) == 0) {
    Runtime::Current().GetLog().Error("Animation event \"" + std::string(functionName) + "\" on \"" + Name() +
                                      "\" has no receiver");
  }
}

void Animator::OnEnable() {
  Bind();
}

void Animator::Update() {
  AdvanceTime(Runtime::Current().GetTime().DeltaTime());
}

void Animator::Bind() {
  _values.clear();
  _behaviours.clear();
  _transitions.clear();
  // Makes the next TakeTransition resolve its indices again, even if a new controller sits at the
  // old one's address.
  _resolvedFor = nullptr;
  // -1 means no state; AdvanceTime and the getters test for it, and it stays so for a controller
  // without states.
  _state = -1;
  if (!_controller) return;
  for (const AnimatorControllerParameter& parameter : _controller->parameters) {
    // One value per parameter in the controller's order, so the same index serves both lists. A
    // trigger starts unset whatever its defaultBool says.
    _values.push_back({parameter.defaultFloat, parameter.defaultInt,
                       parameter.type == Type::Bool && parameter.defaultBool});
  }
  for (const AnimatorState& state : _controller->states) {
    // Added even for a state without behaviours, so that _behaviours can be indexed by state.
    std::vector<std::unique_ptr<StateMachineBehaviour>>& made = _behaviours.emplace_back();
    for (const AnimatorState::BehaviourFactory& factory : state.behaviours) made.push_back(factory());
    for (const std::string& type : state.behaviourTypes) {
      // Content names are checked when the file is read; a controller made in code may still name
      // a type nobody registered.
      if (std::unique_ptr<StateMachineBehaviour> behaviour = StateMachineBehaviours::Make(type)) {
        made.push_back(std::move(behaviour));
      } else {
        Warn("state \"" + state.name + "\" names an unknown state behaviour \"" + type + "\"");
      }
    }
  }
  // Last, because the enter hooks may read parameters and need the behaviours made above.
  if (!_controller->states.empty()) EnterState(0, 0.0f);
}

void Animator::Play(int32_t stateHash, std::optional<float> normalizedTime, std::string_view label) {
  if (!IsActiveAndEnabled()) return;
  const int32_t index = _controller ? _controller->FindState(stateHash) : -1;
  if (index < 0) return Warn("Play: no state " + Label(stateHash, label));
  // No time given differs from time 0: Play("Run") while in Run changes nothing, while Play("Run",
  // 0) restarts it.
  if (!normalizedTime && index == _state) return;
  EnterState(index, normalizedTime.value_or(0.0f));
}

void Animator::EnterState(int32_t state, float normalizedTime) {
  _state = state;
  _time = normalizedTime * _controller->states[state].length;
  // Entering partway skips the events up to that point: 0.5 into a state of length 2 starts at
  // time 1, and an event at exactly 1 is not called. Entering at 0 uses -1, so an event at time 0
  // still is.
  _eventsFrom = normalizedTime > 0.0f ? _time : -1.0f;
  // The state and time are set even on an inactive animator; only the hooks are left out.
  if (!IsActiveAndEnabled()) return;
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
  // The controller (and with it the behaviours) may be swapped by a hook: hold what is walked.
  const std::shared_ptr<const AnimatorController> controller = _controller;
  // A hook may enter another state, whose own hooks then run inside this call; the remaining hooks
  // of the state just left are dropped.
  for (size_t i = 0; i < _behaviours[state].size() && _state == state && _controller == controller; ++i) {
    CallHook(*this, "OnStateEnter", [&] { _behaviours[state][i]->OnStateEnter(*this, info); });
  }
}

bool Animator::FireEvents(float from, float to) {
  const int32_t entered = _state;
  // Holding the controller keeps the event list alive if an event's method replaces it.
  const std::shared_ptr<const AnimatorController> controller = _controller;
  for (const AnimationEvent& event : controller->states[entered].events) {
    // Open at the start and closed at the end, so back-to-back steps call an event on their shared
    // border once. The events are called in list order; nothing here sorts them by time.
    if (event.time <= from || event.time > to) continue;
    // Recorded before the call, so a method that advances this animator again does not get the
    // same event a second time.
    _eventsFrom = event.time;
    FireClipEvent(event.functionName);
    if (_state != entered || _controller != controller) return false;
  }
  return true;
}

void Animator::ResolveTransitions() {
  _transitions.clear();
  _resolvedFor = _controller.get();
  for (const AnimatorTransition& transition : _controller->transitions) {
    ResolvedTransition& resolved = _transitions.emplace_back();
    // Names are hashed and searched once here; a name not found stays as -1, which TakeTransition
    // treats as a transition that cannot be taken.
    resolved.target = _controller->FindState(StringToHash(transition.to));
    for (const AnimatorCondition& condition : transition.conditions)
      resolved.parameters.push_back(_controller->FindParameter(StringToHash(condition.parameter)));
  }
}

void Animator::TakeTransition() {
  // The cached indices hold for one controller and one transition count; if either differs they
  // are found again.
  if (_resolvedFor != _controller.get() || _transitions.size() != _controller->transitions.size())
    ResolveTransitions();
  const std::string& current = _controller->states[_state].name;
  for (size_t t = 0; t < _transitions.size(); ++t) {
    const AnimatorTransition& transition = _controller->transitions[t];
    // An empty `from` matches every state except the target, which keeps such a transition from
    // re-entering its own target at each step while its conditions hold.
    if (transition.from.empty() ? transition.to == current : transition.from != current) continue;
    const ResolvedTransition& resolved = _transitions[t];
    bool holds = true;
    // Stops at the first condition that fails; a transition without conditions holds at once.
    for (size_t c = 0; c < transition.conditions.size() && holds; ++c)
      holds = Holds(transition.conditions[c].mode, resolved.parameters[c]);
    if (!holds || resolved.target < 0) continue;
    // Triggers are cleared only for the transition taken, and before EnterState, so one that an
    // enter hook sets again survives. The indices are valid here, since Holds refuses -1.
    for (const int32_t index : resolved.parameters) {
      if (_controller->parameters[index].type == Type::Trigger) _values[index].flag = false;
    }
    EnterState(resolved.target, 0.0f);
    // One transition per step, so the order in the controller decides between several that hold.
    return;
  }
}

bool Animator::Holds(AnimatorCondition::Mode mode, int32_t parameter) const {
  // A missing parameter fails the condition in either mode, IfNot included.
  if (parameter < 0) return false;
  const bool set = _values[parameter].flag;
  return mode == AnimatorCondition::Mode::If ? set : !set;
}

int32_t Animator::IndexOf(int32_t hash, Type type, std::string_view label) const {
  const int32_t index = _controller ? _controller->FindParameter(hash) : -1;
  // A parameter of another type counts as missing: reading an Int as a Float warns and gives the
  // default.
  if (index >= 0 && _controller->parameters[index].type == type) return index;
  Warn("no parameter " + Label(hash, label) + " of that type");
  return -1;
}

const Animator::ParameterValue& Animator::Value(int32_t hash, Type type, std::string_view label) const {
  // What the getters read for an unknown parameter: 0 or false.
  static const ParameterValue kDefault;
  const int32_t index = IndexOf(hash, type, label);
  return index < 0 ? kDefault : _values[index];
}

Animator::ParameterValue* Animator::Find(int32_t hash, Type type, std::string_view label) {
  const int32_t index = IndexOf(hash, type, label);
  // Points into _values, so it is good only until the next Bind; the setters use it at once.
  return index < 0 ? nullptr : &_values[index];
}

void Animator::SetFlag(int32_t hash, Type type, std::string_view label, bool value) {
  if (ParameterValue* parameter = Find(hash, type, label)) parameter->flag = value;
}

void Animator::Warn(const std::string& message) const {
  Runtime::Current().GetLog().Warning("Animator on \"" + Name() + "\": " + message);
}

}  // namespace engine
