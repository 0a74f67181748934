#pragma once

#include <any>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/Util/SimpleFSM/SimpleState.h"

namespace Velmorant::Util::SimpleFSM {

// A keyed state machine over the caller's own table of states. A plain object: its owner calls
// Update each frame. Transitions are synchronous and may nest (a hook may ask for another one,
// which runs at once inside the running transition).
template <class TKey>
class SimpleStateMachine {
 public:
  using State = SimpleState<TKey>;
  using StateSet = std::map<TKey, std::shared_ptr<State>>;

  virtual ~SimpleStateMachine() = default;

  bool IsInited() const { return _isInited; }
  virtual std::shared_ptr<State> CurrentState() const { return _currentState; }
  virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

  // Takes `stateSet` itself (not a copy) and sets every present state up; no state is entered.
  virtual void Init(StateSet* stateSet, engine::Ref<engine::Behaviour> coroutineOwner,
                    std::any initParam = {}) {
    Release();
    if (stateSet == nullptr) {
      Log("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
      return;
    }
    if (!coroutineOwner) {
      Log("[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 "
          "못할 수 "
          "있습니다.");
      return;
    }
    _stateSet = stateSet;
    for (auto& [key, state] : *_stateSet) {
      if (!state) continue;
      state->Init(
          coroutineOwner,
          [this](TKey next, std::any param) { ChangeState(std::move(next), std::move(param)); }, initParam);
    }
    _coroutineOwner = coroutineOwner;
    _isInited = true;
  }

  virtual void Update() {
    if (_currentState) _currentState->Update();
  }

  // Releases every present state (the active one without its exit hook) and empties the table.
  virtual void Release() {
    _isInited = false;
    _currentState.reset();
    _coroutineOwner.Reset();
    if (_stateSet == nullptr) return;
    for (auto& [key, state] : *_stateSet) {
      if (state) state->Release();
    }
    _stateSet->clear();
    _stateSet = nullptr;
  }

  virtual void ChangeState(TKey key, std::any param = {}) {
    if (_stateSet == nullptr) {
      Log("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
      return;
    }
    const auto found = _stateSet->find(key);
    if (found == _stateSet->end()) {
      Log("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: " +
          KeyText(key));
      return;
    }
    if (!found->second) {
      Log("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: " +
          KeyText(key));
      return;
    }
    std::shared_ptr<State> next = found->second;
    if (!_currentState) {
      _currentState = next;
      next->Start(TKey{}, std::move(param));
      return;
    }
    const TKey previousKey = _currentState->StateKey();
    const TKey nextKey = next->StateKey();
    std::shared_ptr<State> leaving = _currentState;
    leaving->Finish(nextKey);
    _currentState = next;
    next->Start(previousKey, std::move(param));
  }

 private:
  static void Log(const std::string& message) { engine::Runtime::Current().GetLog().Error(message); }
  static std::string KeyText(const TKey& key) {
    std::ostringstream text;
    if constexpr (std::is_enum_v<TKey>) {
      text << static_cast<std::underlying_type_t<TKey>>(key);
    } else {
      text << key;
    }
    return text.str();
  }

  bool _isInited = false;
  engine::Ref<engine::Behaviour> _coroutineOwner;
  StateSet* _stateSet = nullptr;
  std::shared_ptr<State> _currentState;
};

}  // namespace Velmorant::Util::SimpleFSM
