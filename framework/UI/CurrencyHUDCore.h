/*
 * Keeps a currency text in step with its amount. A rise becomes a gain entry with its own routine,
 * which waits for the icon burst if there is one, raises the entry's partial count frame by frame
 * and then folds the whole gain into the settled value. A drop, or a refresh that skips the
 * animation, changes the settled value at once. Enabled counters are registered by concrete type,
 * so a change reported to one is passed on to all of its type.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/animation/Animation.h"
#include "framework/UI/CurrencyEffector.h"

namespace Velmorant::UI {

// What the integer and the big-integer counters share: the gains in flight, the registry of
// enabled counters per concrete type, the fly-in and count-up, and the landing feedback. Traits
// supply the value type, the partial count type, the icon count, the partial count at a moment,
// the shown value and the default text.
template <class Traits>
class CurrencyHUDCore : public engine::Behaviour {
 public:
  using Value = typename Traits::Value;
  using Partial = typename Traits::Partial;

  // One gain in flight: Target is its full amount, Current the part already counted into the text.
  struct ObtainInfo {
    Partial Current{};
    Value Target{};
  };
  // List is in order of enabling, so its back is the counter that GetFocusedHUD returns.
  struct HUDInfos {
    int64_t LastRefreshFrame = 0;
    std::vector<engine::Ref<CurrencyHUDCore>> List;
  };

  bool UseAbsorbFx() const { return _useAbsorbFx; }
  void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }

  // Both overloads act on this counter alone and pass by the once-per-frame check of RefreshAll.
  void Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
  void Refresh(const Value& value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }

  // One broadcast per concrete type per frame unless forced: the most recently enabled counter
  // animates, the others jump.
  static void RefreshAll(std::type_index key, const Value& value, bool force) {
    HUDInfos& infos = Registry()[key];
    int64_t frame = engine::Runtime::Current().GetTime().FrameCount();
    if (!force && infos.LastRefreshFrame == frame) return;
    infos.LastRefreshFrame = frame;
    // The loop runs over a copy, so a counter that is enabled or disabled during a refresh can't
    // shift the entries under it.
    std::vector<engine::Ref<CurrencyHUDCore>> list = infos.List;
    bool first = true;
    for (size_t i = list.size(); i-- > 0;) {
      // A dead entry leaves first set, so the animation goes to the next live counter.
      if (!list[i]) continue;
      list[i]->OnRefresh(value, !first);
      first = false;
    }
  }
  // Each enabled counter registers this handler, so one change can arrive several times in a
  // frame; the frame check lets the first call serve them all.
  void RefreshAll_CurrentType(Value value) { RefreshAll(std::type_index(typeid(*this)), value, false); }
  static CurrencyHUDCore* GetFocusedHUD(std::type_index key) {
    auto found = Registry().find(key);
    if (found == Registry().end() || found->second.List.empty()) return nullptr;
    return found->second.List.back().Get();
  }

  void SetAbsorbPoint_FromUI(engine::Vector3 worldPos) {
    if (_fx) _fx->SetAbsorbPoint_FromUI(worldPos);
  }
  void SetSpreadPoint_FromUI(engine::Vector3 worldPos) {
    if (_fx) _fx->SetSpreadPoint_FromUI(worldPos);
  }
  // Takes precedence over the counter's own icon in Co_Obtain until ClearFxInfo; the size is used
  // only if the sprite is set.
  void SetFxInfo(const engine::ui::Sprite& icon, engine::Vector2 size) {
    _fxIcon = icon;
    _fxSize = size;
  }
  void ClearFxInfo() {
    _fxIcon = {};
    _fxSize = {};
  }

  // Leaves out the gains in flight, so it can lag behind the latest amount.
  const Value& SettledValue() const { return _value; }
  size_t GainsInFlight() const { return _obtainInfos.size(); }
  // The value the text shows now.
  Value ShownValue() const { return Traits::Shown(_value, _obtainInfos); }

  template <class V>
  void VisitFields(V& v) {
    v("_useAbsorbFx", _useAbsorbFx);
    v("_minFxMaxCountPerObtain", _minFxMaxCountPerObtain);
    v("_maxFxMaxCountPerObtain", _maxFxMaxCountPerObtain);
    v("_fxCountPerValue", _fxCountPerValue);
    v("_fx", _fx);
    v("_icon", _icon);
    v("_iconAnim", _iconAnim);
    v("_valueTMP", _valueTMP);
  }

 protected:
  // Seconds that must have passed since the last play before the next landing may play again.
  virtual float Interval_Anim() const { return 0.1f; }
  virtual float Interval_Haptic() const { return 0.1f; }
  virtual void _Awake() {}
  virtual void _OnDestroy() = 0;
  virtual void _OnEnable() {}
  virtual void _OnDisable() {}
  virtual void _Start() = 0;
  virtual void _OnAbsorbParticle() = 0;
  virtual void PlayIconAnim() {
    if (_iconAnim) {
      _iconAnim->Stop();
      _iconAnim->Play();
    }
  }
  virtual void PlayHaptic() = 0;
  virtual void RegistEvent(engine::Action<Value> callback) = 0;
  virtual void UnregistEvent(engine::Action<Value> callback) = 0;
  virtual void _ApplyValue_ForUI(const Value& value) = 0;
  virtual Value GetCurrencyValue_FromUserData() = 0;
  virtual std::string ValueToString(const Value& value) { return Traits::ToString(value); }

  void Awake() override {
    _obtainInfos.clear();
    if (_fx) {
      _fx->Init();
      _fx->OnAbsorbParticle().Add(engine::Action<>(this, &CurrencyHUDCore::OnAbsorbParticle));
    }
    _Awake();
  }
  void Start() override { _Start(); }
  // The jump to the current amount picks up changes that happened while the counter was disabled,
  // without animating them.
  void OnEnable() override {
    auto& infos = Registry()[std::type_index(typeid(*this))];
    infos.List.emplace_back(this);
    RegistEvent(engine::Action<Value>(this, &CurrencyHUDCore::RefreshAll_CurrentType));
    OnRefresh(GetCurrencyValue_FromUserData(), true);
    _OnEnable();
  }
  void OnDisable() override {
    _OnDisable();
    auto& list = Registry()[std::type_index(typeid(*this))].List;
    // Clears out dead entries along with this counter.
    std::erase_if(list, [this](const engine::Ref<CurrencyHUDCore>& r) { return !r || r.Get() == this; });
    // This Action is built anew, so the source has to match it to the one from OnEnable by object
    // and method.
    UnregistEvent(engine::Action<Value>(this, &CurrencyHUDCore::RefreshAll_CurrentType));
  }
  void OnDestroy() override {
    if (_fx) _fx->OnAbsorbParticle().Remove(engine::Action<>(this, &CurrencyHUDCore::OnAbsorbParticle));
    _obtainInfos.clear();
    _OnDestroy();
  }

  // The icon count of a gain.
  int32_t FxCount(const Value& gain) const {
    // With the default fields a gain of 10 gives 8 icons, and a gain of 100 gives 80, cut to 30.
    return Traits::IconCount(_fxCountPerValue, gain, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
  }

  bool _useAbsorbFx = true;
  int32_t _minFxMaxCountPerObtain = 1;
  int32_t _maxFxMaxCountPerObtain = 30;
  float _fxCountPerValue = 0.8f;
  engine::Ref<CurrencyEffector> _fx;
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::Animation> _iconAnim;
  engine::Ref<engine::ui::Text> _valueTMP;
  Value _value{};
  float _lastAnimAt = 0.0f;
  float _lastHapticAt = 0.0f;
  engine::ui::Sprite _fxIcon;
  engine::Vector2 _fxSize;
  // A list, because each Co_Obtain holds an iterator to its own entry, which must stay valid while
  // other entries come and go.
  std::list<ObtainInfo> _obtainInfos;

 private:
  // Nested in the template, so each Traits type has its own Statics type and registry.
  struct Statics {
    std::map<std::type_index, HUDInfos> hudDict;
  };
  static std::map<std::type_index, HUDInfos>& Registry() {
    return engine::Runtime::Current().Statics<Statics>().hudDict;
  }

  // The amount reached once every gain in flight has landed.
  Value TargetValue() const {
    Value target = _value;
    for (const ObtainInfo& info : _obtainInfos) target = target + info.Target;
    return target;
  }

  void OnRefresh(const Value& value, bool useSkipAnim) {
    if (useSkipAnim) {
      // The routines must stop before the list is cleared, since they hold iterators into it.
      StopAllRoutines();
      if (_fx) _fx->HideAllParticle();
      _obtainInfos.clear();
      _value = value;
      ApplyValue_ForUI();
      return;
    }
    // Measured from the target, not from the text: with 100 settled, 50 in flight and a new amount
    // of 180, the new gain is 30, not 80.
    Value gain = value - TargetValue();
    if (gain > Value{} && GetGameObject().ActiveSelf()) {
      _obtainInfos.push_back({Partial{}, gain});
      StartRoutine(Co_Obtain(std::prev(_obtainInfos.end())));
    } else {
      // Gains in flight run on after a drop: with 100 settled, 50 in flight and a new amount of
      // 120, the gain is -30, the settled value becomes 70 and the count still ends at 120.
      _value = _value + gain;
      ApplyValue_ForUI();
    }
  }

  void ApplyValue_ForUI() {
    Value shown = ShownValue();
    if (_valueTMP) _valueTMP->SetText(ValueToString(shown));
    _ApplyValue_ForUI(shown);
  }

  // Icon animation and haptic are throttled separately; the subclass hook runs on every call.
  void OnAbsorbParticle() {
    float t = engine::Runtime::Current().GetTime().TimeSinceStart();
    if (t - _lastAnimAt > Interval_Anim()) {
      PlayIconAnim();
      _lastAnimAt = t;
    }
    if (t - _lastHapticAt > Interval_Haptic()) {
      PlayHaptic();
      _lastHapticAt = t;
    }
    _OnAbsorbParticle();
  }

  engine::Routine Co_Obtain(typename std::list<ObtainInfo>::iterator node) {
    const Value gain = node->Target;
    float countTime = 0.25f;
    if (_useAbsorbFx && _fx) {
      const engine::ui::Sprite* sprite = nullptr;
      engine::Vector2 size;
      // If neither this sprite nor the counter's icon is set, the effector gets a null sprite and
      // a default size.
      if (_fxIcon.IsSet()) {
        sprite = &_fxIcon;
        size = _fxSize;
      } else if (_icon && _icon->GetSprite().IsSet()) {
        sprite = &_icon->GetSprite();
        if (auto* rect = _icon->GetRectTransform()) size = {rect->GetRect().width, rect->GetRect().height};
      }
      // Shared with the effector's callback, which may outlive this routine.
      struct Absorb {
        bool started = false;
        float delay = 0.0f;
        float countTime = 0.25f;
      };
      auto absorb = std::make_shared<Absorb>();
      _fx->Play(
          sprite, size, FxCount(gain),
          [absorb](float minTime, float maxTime) {
            absorb->started = true;
            absorb->delay = minTime;
            // Times of 0.6 and 1.4 mean a wait of 0.6 s and a count over 0.8 s; equal times fall
            // back to 0.25 s, which also keeps PartialAt from dividing by zero.
            absorb->countTime = std::max(0.25f, maxTime - minTime);
          },
          nullptr);
      while (!absorb->started) co_await engine::WaitForNextFrame();
      countTime = absorb->countTime;
      if (absorb->delay > 0.0f) co_await engine::WaitForSeconds(absorb->delay);
    }
    float elapsed = 0.0f;
    while (elapsed < countTime) {
      elapsed += engine::Runtime::Current().GetTime().DeltaTime();
      node->Current = Traits::PartialAt(elapsed, countTime, gain);
      ApplyValue_ForUI();
      // Without an effector no icon lands, so the count itself gives the landing feedback, held
      // back by the intervals in OnAbsorbParticle.
      if (_useAbsorbFx && !_fx) OnAbsorbParticle();
      co_await engine::WaitForNextFrame();
    }
    // The gain moves from the entry to the settled value before the text is drawn again; drawing
    // between the two steps would count it twice.
    _value = _value + gain;
    _obtainInfos.erase(node);
    ApplyValue_ForUI();
  }
};

}  // namespace Velmorant::UI
