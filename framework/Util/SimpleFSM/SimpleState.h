#pragma once

#include <any>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Runtime.h"
#include "framework/Util/RoutineSlot.h"

namespace Velmorant::Util::SimpleFSM {

// One state of a SimpleStateMachine: names its key, gets set-up, release, entry, exit and update
// hooks, may ask the machine for a transition and runs its timed routines on the component the
// machine lends it.
template <class TKey>
class SimpleState {
 public:
  using ChangeCallback = std::function<void(TKey, std::any)>;

  virtual ~SimpleState() = default;

  virtual TKey StateKey() const = 0;

  // Releases first, so the release hook runs before every set-up hook.
  void Init(engine::Ref<engine::Behaviour> coroutineOwner, ChangeCallback onChangeState, std::any initParam) {
    Release();
    _coroutineOwner = coroutineOwner;
    _onChangeState = std::move(onChangeState);
    _Init(std::move(initParam));
  }
  // Forgets the owner and the callback, then runs the release hook.
  void Release() {
    _coroutineOwner.Reset();
    _onChangeState = nullptr;
    _Release();
  }
  void Start(TKey preStateKey, std::any startParam) { _Start(std::move(preStateKey), std::move(startParam)); }
  void Finish(TKey nextStateKey) { _Finish(std::move(nextStateKey)); }
  void Update() { _Update(); }

 protected:
  virtual void _Init(std::any /*initParam*/) {}
  virtual void _Release() {}
  virtual void _Start(TKey /*preStateKey*/, std::any /*startParam*/) {}
  virtual void _Finish(TKey /*nextStateKey*/) {}
  virtual void _Update() {}

  // Asks the machine for a transition; a released state does nothing.
  void ChangeState(TKey key, std::any param = {}) {
    if (_onChangeState) _onChangeState(std::move(key), std::move(param));
  }

  engine::RoutineHandle StartCoroutine(engine::Routine routine) {
    engine::Behaviour* owner = _coroutineOwner.Get();
    if (owner == nullptr) {
      Log("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
      return {};
    }
    return owner->StartRoutine(std::move(routine));
  }
  void SwapCoroutine(engine::RoutineHandle& handle, std::optional<engine::Routine> routine) {
    engine::Behaviour* owner = _coroutineOwner.Get();
    if (owner == nullptr) {
      Log("[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
      return;
    }
    RoutineSlot::Swap(*owner, handle, std::move(routine));
  }
  void StopCoroutine(const engine::RoutineHandle& handle) {
    if (engine::Behaviour* owner = _coroutineOwner.Get()) owner->StopRoutine(handle);
  }
  void ReleaseCoroutine(engine::RoutineHandle& handle) {
    RoutineSlot::Release(_coroutineOwner.Get(), handle);
  }

 private:
  static void Log(const char* message) { engine::Runtime::Current().GetLog().Error(message); }

  engine::Ref<engine::Behaviour> _coroutineOwner;
  ChangeCallback _onChangeState;
};

}  // namespace Velmorant::Util::SimpleFSM
