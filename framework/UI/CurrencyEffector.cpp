/*
 * Plays bursts of pooled icons in two phases, a spread to a ring and a flight to the absorb point.
 * Play starts Co_Play, which has Calc_PlayInfos pick idle icons and plan their paths, then runs
 * one Co_Spread per icon, waits for the slowest and runs one Co_Absorb per icon. An icon is taken
 * by Use() and given back by its own Init(), so overlapping bursts can share the pool. Init of the
 * effector must run before a burst, since planning needs the support transform it creates.
 */
#include "framework/UI/CurrencyEffector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"
#include "framework/Util/MathUtil.h"

namespace Velmorant::UI {

namespace {

using Velmorant::Util::MathUtil;

float DeltaTime() {
  return engine::Runtime::Current().GetTime().DeltaTime();
}
void Warn(const std::string& message) {
  engine::Runtime::Current().GetLog().Warning(message);
}

}  // namespace

engine::AnimationCurve CurrencyEffector::Linear() {
  return engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

void CurrencyEffector::Start() {
  if (_autoInitOnStart) Init();
}

void CurrencyEffector::Init() {
  engine::GameObject& support = engine::GameObject::Create("CalcSupport");
  support.GetTransform().SetParent(&GetTransform(), false);
  auto& rect = support.AddComponent<engine::ui::RectTransform>();
  // Centre anchors and a centre pivot make the support's anchored position an offset from the
  // parent's centre, the form in which icon positions are planned.
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  support.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  support.GetTransform().SetLocalScale(engine::Vector3::One());
  support.SetActive(false);
  _calcSupportRTF = engine::Ref<engine::ui::RectTransform>(rect);

  if (!_particleOrigin) return;
  // The list may arrive filled from the editor. Dead entries go first, or they would count as
  // icons: with 10 entries, 3 of them dead, and a count of 100, 7 stay and 93 are made.
  std::erase_if(_particleList, [](const engine::Ref<CurrencyParticle>& p) { return !p; });
  // A negative count cast to size_t would ask for an enormous reservation, hence the floor of 0.
  _particleList.reserve(static_cast<size_t>(std::max(_particleCount, 0)));
  while (static_cast<int32_t>(_particleList.size()) < _particleCount) {
    // Without this exit a failing instantiation would loop forever, as the list would stop
    // growing.
    if (MakeParticle() == nullptr) break;
  }
}

CurrencyParticle* CurrencyEffector::MakeParticle() {
  if (!_particleOrigin) return nullptr;
  auto* particle = engine::Instantiate<CurrencyParticle>(*_particleOrigin, GetTransform());
  if (particle == nullptr) return nullptr;
  particle->Init();
  _particleList.emplace_back(particle);
  return particle;
}

void CurrencyEffector::Play(int32_t count, OnPlayAbsorb onPlayAbsorb, engine::Transform* spreadPoint) {
  Play(nullptr, {}, count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}
void CurrencyEffector::Play(int32_t count, OnPlayAbsorb onPlayAbsorb, std::function<void()> onFinishAbsorb,
                            engine::Transform* spreadPoint) {
  Play(nullptr, {}, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}
void CurrencyEffector::Play(const engine::ui::Sprite* iconSprite, engine::Vector2 iconSize, int32_t count,
                            OnPlayAbsorb onPlayAbsorb, engine::Transform* spreadPoint) {
  Play(iconSprite, iconSize, count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}
void CurrencyEffector::Play(const engine::ui::Sprite* iconSprite, engine::Vector2 iconSize, int32_t count,
                            OnPlayAbsorb onPlayAbsorb, std::function<void()> onFinishAbsorb,
                            engine::Transform* spreadPoint) {
  // Neither callback runs for such a count, unlike a burst that finds no free icon, which calls
  // both.
  if (count <= 0) return;
  // Moved before the routine starts because the plan reads this point. With null, the burst uses
  // the point where it was last placed.
  if (spreadPoint != nullptr) SetSpreadPoint_FromUI(spreadPoint->Position());
  StartRoutine(Co_Play(iconSprite, iconSize, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb)));
}

void CurrencyEffector::SetPointFromUI(engine::ui::RectTransform* point, engine::Vector3 worldPos) {
  if (point == nullptr) return;
  point->GetTransform().SetPosition(worldPos);
  // Setting a world position can leave a depth offset; clearing z puts the point back in its
  // parent's plane and keeps x and y.
  engine::Vector3 anchored = point->AnchoredPosition3D();
  anchored.z = 0.0f;
  point->SetAnchoredPosition3D(anchored);
}

void CurrencyEffector::SetSpreadPoint_FromUI(engine::Vector3 worldPos) {
  SetPointFromUI(_spread_CenterPoint.Get(), worldPos);
}
void CurrencyEffector::SetAbsorbPoint_FromUI(engine::Vector3 worldPos) {
  SetPointFromUI(_absorb_CenterPoint.Get(), worldPos);
}

void CurrencyEffector::HideAllParticle() {
  // Stopped before the reset, so no routine moves an icon afterwards and no waiting burst goes on
  // to its absorb phase.
  StopAllRoutines();
  for (size_t i = 0; i < _particleList.size(); ++i) {
    if (!_particleList[i]) {
      Warn("[CurrencyEffector - HideAllParticle] " + GetGameObject().Name() + "'s ParticleList[" +
           std::to_string(i) + "] is null !");
      continue;
    }
    _particleList[i]->Init();
  }
}

engine::Vector2 CurrencyEffector::Calc_WorldToAnchoredPos(const engine::ui::RectTransform* target) {
  if (!_calcSupportRTF) {
    Warn("[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
    return {};
  }
  if (target == nullptr) {
    Warn("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
    return {};
  }
  engine::ui::RectTransform& support = *_calcSupportRTF;
  // Placing the support at the target's world position and reading back its anchored position
  // converts between the two spaces.
  support.GetTransform().SetPosition(target->GetTransform().Position());
  engine::Rect rect = target->GetRect();
  engine::Vector2 pivot = target->Pivot();
  // Shifts from the target's pivot to its centre: a 100 by 40 rect with pivot (0, 0) adds (50,
  // 20), one with pivot (0.5, 0.5) adds nothing.
  support.SetAnchoredPosition(
      support.AnchoredPosition() +
      engine::Vector2{rect.width * 0.5f - rect.width * pivot.x, rect.height * 0.5f - rect.height * pivot.y});
  return support.AnchoredPosition();
}

CurrencyEffector::PlayInfos CurrencyEffector::Calc_PlayInfos(const engine::ui::Sprite* iconSprite,
                                                             engine::Vector2 iconSize, int32_t count) {
  PlayInfos result;
  // Inverted extremes let the first icon's distance replace both. They survive only in an empty
  // plan, which Co_Play never reads them from.
  result.minAbsorbDist = std::numeric_limits<float>::max();
  result.maxAbsorbDist = std::numeric_limits<float>::lowest();
  const engine::Vector2 center = Calc_WorldToAnchoredPos(_spread_CenterPoint.Get());
  const engine::Vector2 absorb = Calc_WorldToAnchoredPos(_absorb_CenterPoint.Get());
  engine::RandomStream& random = engine::Runtime::Current().Random();
  float angle = 0.0f;
  int32_t remaining = count;

  auto take = [&](CurrencyParticle& particle) {
    // Angles are in radians and accumulate, each icon turning 18 to 40.5 degrees past the one
    // before, so a full circle takes roughly 9 to 20 icons.
    angle += random.Range(0.31415927f, 0.70685834f);
    float radius = random.Range(_spread_MinDistance, _spread_MaxDistance);
    engine::Vector2 end = center + engine::Vector2{std::cos(angle), std::sin(angle)} * radius;
    // Farther icons travel longer: with the default settings a radius of 80, halfway between 30
    // and 130, gives 0.325 s.
    float time = MathUtil::Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, radius,
                                                        _spread_MinTimeLength, _spread_MaxTimeLength);
    result.maxSpreadTime = std::max(result.maxSpreadTime, time);
    float dist = engine::Vector2::Distance(end, absorb);
    result.minAbsorbDist = std::min(result.minAbsorbDist, dist);
    result.maxAbsorbDist = std::max(result.maxAbsorbDist, dist);
    // Without a sprite, iconSize is ignored as well.
    if (iconSprite != nullptr) {
      particle.SetIconSprite(*iconSprite);
      particle.SetSizeDelta(iconSize);
    }
    // The icon waits at the centre, invisible and at zero scale, until Co_Spread gives it its
    // start scale and full alpha.
    particle.SetAnchoredPosition(center);
    particle.SetLocalScale(engine::Vector3::Zero());
    particle.SetAlpha(0.0f);
    // Must happen before the routines start: they quit on an icon that is not in use, and later
    // searches skip one that is.
    particle.Use();
    result.infos.push_back({engine::Ref<CurrencyParticle>(particle), end, time, dist, absorb});
    --remaining;
  };

  const auto poolSize = static_cast<int32_t>(_particleList.size());
  // The search resumes after the slot where the last one stopped and visits each slot at most
  // once. With 5 slots and a last index of 3 the order is 4, 0, 1, 2, 3.
  int32_t index = _lastUsedPartialIndex;
  for (int32_t examined = 0; examined < poolSize && remaining > 0; ++examined) {
    index = index + 1 >= poolSize ? 0 : index + 1;
    CurrencyParticle* particle = _particleList[static_cast<size_t>(index)].Get();
    if (particle == nullptr || particle->IsUsed()) continue;
    take(*particle);
  }
  if (poolSize > 0) _lastUsedPartialIndex = index;

  if (remaining > 0 && _autoGenerate && poolSize < _autoGenerateMaxCount && _autoGenerateCount > 0) {
    // Rounds up to whole batches, then caps at the room left. With 70 icons missing, batches of 50
    // and a pool of 250 out of 300, 2 batches ask for 100 but only 50 are made; the burst then
    // plays 20 icons short.
    int32_t batches = (remaining + _autoGenerateCount - 1) / _autoGenerateCount;
    int32_t toMake = std::min(_autoGenerateCount * batches, _autoGenerateMaxCount - poolSize);
    const size_t first = _particleList.size();
    for (int32_t i = 0; i < toMake; ++i) {
      if (MakeParticle() == nullptr) break;
    }
    // Only the new icons are tried, since the search above has already examined every older slot.
    for (size_t i = first; i < _particleList.size() && remaining > 0; ++i) {
      _lastUsedPartialIndex = static_cast<int32_t>(i);
      if (CurrencyParticle* particle = _particleList[i].Get(); particle != nullptr && !particle->IsUsed())
        take(*particle);
    }
  }
  return result;
}

engine::Routine CurrencyEffector::Co_Play(const engine::ui::Sprite* iconSprite, engine::Vector2 iconSize,
                                          int32_t count, OnPlayAbsorb onPlayAbsorb,
                                          std::function<void()> onFinishAbsorb) {
  if (!_rtf)
    _rtf = engine::Ref<engine::ui::RectTransform>(GetGameObject().GetComponent<engine::ui::RectTransform>());
  if (_rtf) _rtf->SetSizeDelta({});
  // The sprite is copied now: the caller's may not outlive the burst.
  PlayInfos plan = Calc_PlayInfos(iconSprite, iconSize, count);
  for (const SpreadInfo& info : plan.infos) StartRoutine(Co_Spread(info));
  // Both callbacks still run for an empty plan, so a caller that waits for the end of the burst is
  // not left hanging.
  if (plan.infos.empty()) {
    if (onPlayAbsorb) onPlayAbsorb(0.0f, 0.0f);
    if (onFinishAbsorb) onFinishAbsorb();
    co_return;
  }
  const engine::Time& time = engine::Runtime::Current().GetTime();
  // Scaled time matches the delta times that drive the icons, so the wait covers the slowest
  // spread.
  const double until = time.ScaledTimeExact() + plan.maxSpreadTime;
  while (engine::Runtime::Current().GetTime().ScaledTimeExact() < until) co_await engine::WaitForNextFrame();

  float minTime = std::numeric_limits<float>::max();
  float maxTime = std::numeric_limits<float>::lowest();
  // Shared because this routine ends before the icons land. Each landing takes one off, and the
  // flight that reaches 0 calls onFinishAbsorb.
  auto flying = std::make_shared<int32_t>(static_cast<int32_t>(plan.infos.size()));
  for (const SpreadInfo& info : plan.infos) {
    // Nearer icons land sooner: with the default times and distances from 200 to 400, an icon at
    // 300 flies for 0.5 s.
    float absorbTime =
        MathUtil::Lerp_Percent_Between_A_and_B(plan.minAbsorbDist, plan.maxAbsorbDist, info.AbsorbDist,
                                               _absorb_MinTimeLength, _absorb_MaxTimeLength);
    StartRoutine(Co_Absorb(info.Partial, info.AbosrbEndPoint, absorbTime, flying, onFinishAbsorb));
    minTime = std::min(minTime, absorbTime);
    maxTime = std::max(maxTime, absorbTime);
  }
  if (onPlayAbsorb) onPlayAbsorb(minTime, maxTime);
}

engine::Routine CurrencyEffector::Co_Spread(SpreadInfo info) {
  CurrencyParticle* particle = info.Partial.Get();
  if (particle == nullptr) co_return;
  const engine::Vector2 start = particle->AnchoredPosition();
  particle->SetLocalScale(engine::Vector3::One() * _spread_StartScale);
  particle->SetAlpha(1.0f);
  float elapsed = 0.0f;
  while (elapsed < info.SpraedTimeLength) {
    elapsed += DeltaTime();
    // Fetched again after each wait, because the icon may have been destroyed or reset between
    // frames.
    particle = info.Partial.Get();
    if (particle == nullptr || !particle->IsUsed()) co_return;
    float t = elapsed / info.SpraedTimeLength;
    // The last step usually passes t = 1. The clamp keeps the icon from overshooting its end
    // point, and also flattens curves that rise above 1.
    particle->SetAnchoredPosition(start + (info.SpreadEndPoint - start) *
                                              engine::Mathf::Clamp01(_spread_MoveCurve.Evaluate(t)));
    float scale = _spread_StartScale + engine::Mathf::Clamp01(_spread_ScaleCurve.Evaluate(t)) *
                                           (_spread_EndScale - _spread_StartScale);
    particle->SetLocalScale(engine::Vector3::One() * scale);
    co_await engine::WaitForNextFrame();
  }
}

engine::Routine CurrencyEffector::Co_Absorb(engine::Ref<CurrencyParticle> ref, engine::Vector2 end,
                                            float time, std::shared_ptr<int32_t> flying,
                                            std::function<void()> onFinishAbsorb) {
  if (!ref) co_return;
  const engine::Vector2 start = ref->AnchoredPosition();
  float elapsed = 0.0f;
  // The body runs at least once, so a time of 0 takes t = 1 and lands the icon without waiting a
  // frame.
  do {
    elapsed += DeltaTime();
    if (!ref || !ref->IsUsed()) co_return;
    float t = time > 0.0f ? elapsed / time : 1.0f;
    ref->SetAnchoredPosition(start + (end - start) * engine::Mathf::Clamp01(_absorb_MoveCurve.Evaluate(t)));
    // Starts from the spread's end scale, so the size does not jump between the phases: by default
    // 0.7 grows to 1, passing 0.85 at half the curve.
    float scale = _spread_EndScale + engine::Mathf::Clamp01(_absorb_ScaleCurve.Evaluate(t)) *
                                         (_absorb_EndScale - _spread_EndScale);
    ref->SetLocalScale(engine::Vector3::One() * scale);
    if (elapsed < time) co_await engine::WaitForNextFrame();
  } while (elapsed < time);
  // The icon goes back to the pool before listeners hear of the landing, so a burst started by one
  // of them can already take it.
  ref->Init();
  _onAbsorbPartial.Raise();
  if (--*flying == 0 && onFinishAbsorb) onFinishAbsorb();
}

}  // namespace Velmorant::UI
