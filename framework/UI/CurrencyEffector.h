/*
 * Declares the effector with its editor-set pool and motion settings, its Play overloads and the
 * routines behind them. The overloads funnel into the fullest one, which starts Co_Play; that
 * routine plans the burst and drives one spread and one flight per icon. The pool and the two
 * centre points are shared by every burst, while paths and counters belong to a single one.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/world/animation/AnimationCurve.h"
#include "framework/UI/CurrencyParticle.h"

namespace Velmorant::UI {

// A screen-space burst of currency icons: idle icons of its pool burst from the spread point to a
// ring around it, wait for the slowest, then fly to the absorb point, raising OnAbsorbParticle as
// each one lands.
class CurrencyEffector : public engine::Behaviour {
 public:
  // One icon's plan, fixed when the burst starts: moving the centre points later does not redirect
  // it.
  struct SpreadInfo {
    // A Ref, so that a routine can notice between frames that the icon is gone.
    engine::Ref<CurrencyParticle> Partial;
    engine::Vector2 SpreadEndPoint;
    float SpraedTimeLength = 0.0f;
    // Measured from the icon's place on the ring, not from the centre; its rank between the
    // burst's nearest and farthest icon sets the flight time.
    float AbsorbDist = 0.0f;
    engine::Vector2 AbosrbEndPoint;
  };
  using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;

  // Makes the support transform and fills the pool up to the particle count.
  void Init();

  // The overloads without a sprite leave the icons' sprite and size alone. A count of 0 or less
  // does nothing and runs no callback.
  void Play(int32_t count, OnPlayAbsorb onPlayAbsorb, engine::Transform* spreadPoint);
  void Play(int32_t count, OnPlayAbsorb onPlayAbsorb, std::function<void()> onFinishAbsorb,
            engine::Transform* spreadPoint);
  void Play(const engine::ui::Sprite* iconSprite, engine::Vector2 iconSize, int32_t count,
            OnPlayAbsorb onPlayAbsorb, engine::Transform* spreadPoint);
  // onFinishAbsorb runs once after the burst's last icon has landed, or right after
  // onPlayAbsorb(0, 0) when no icon was free; not when HideAllParticle cuts the burst short.
  void Play(const engine::ui::Sprite* iconSprite, engine::Vector2 iconSize, int32_t count,
            OnPlayAbsorb onPlayAbsorb, std::function<void()> onFinishAbsorb, engine::Transform* spreadPoint);

  // Moves the assigned centre point itself, so the position stays for later bursts. Does nothing
  // when no point is assigned.
  void SetSpreadPoint_FromUI(engine::Vector3 worldPos);
  void SetAbsorbPoint_FromUI(engine::Vector3 worldPos);
  // Stops every routine of the effector and resets every icon.
  void HideAllParticle();

  engine::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }
  const std::vector<engine::Ref<CurrencyParticle>>& ParticleList() const { return _particleList; }
  // The slot where the last search stopped, which is not necessarily an icon that was taken.
  int32_t LastUsedPartialIndex() const { return _lastUsedPartialIndex; }
  engine::ui::RectTransform* CalcSupportRTF() const { return _calcSupportRTF.Get(); }

  // Editor values, for code that builds an effector.
  void SetParticleOrigin(std::shared_ptr<const engine::Template> origin) {
    _particleOrigin = std::move(origin);
  }
  void SetParticleCount(int32_t count) { _particleCount = count; }
  void SetAutoGenerate(bool on, int32_t count, int32_t maxCount) {
    _autoGenerate = on;
    _autoGenerateCount = count;
    _autoGenerateMaxCount = maxCount;
  }
  // Only references are kept: the caller's scene owns both points.
  void SetCenterPoints(engine::ui::RectTransform* spread, engine::ui::RectTransform* absorb) {
    _spread_CenterPoint = engine::Ref<engine::ui::RectTransform>(spread);
    _absorb_CenterPoint = engine::Ref<engine::ui::RectTransform>(absorb);
  }

  void Start() override;

  // Visits the editor settings and the pool list. The search index, the cached transforms and the
  // event are runtime state and are left out.
  template <class V>
  void VisitFields(V& v) {
    v("_autoInitOnStart", _autoInitOnStart);
    v("_particleCount", _particleCount);
    v("_autoGenerate", _autoGenerate);
    v("_autoGenerateCount", _autoGenerateCount);
    v("_autoGenerateMaxCount", _autoGenerateMaxCount);
    v("_particleOrigin", _particleOrigin);
    v("_particleList", _particleList);
    v("_spread_MinDistance", _spread_MinDistance);
    v("_spread_MaxDistance", _spread_MaxDistance);
    v("_spread_MinTimeLength", _spread_MinTimeLength);
    v("_spread_MaxTimeLength", _spread_MaxTimeLength);
    v("_spread_StartScale", _spread_StartScale);
    v("_spread_EndScale", _spread_EndScale);
    v("_spread_MoveCurve", _spread_MoveCurve);
    v("_spread_ScaleCurve", _spread_ScaleCurve);
    v("_spread_CenterPoint", _spread_CenterPoint);
    v("_absorb_MinTimeLength", _absorb_MinTimeLength);
    v("_absorb_MaxTimeLength", _absorb_MaxTimeLength);
    v("_absorb_EndScale", _absorb_EndScale);
    v("_absorb_MoveCurve", _absorb_MoveCurve);
    v("_absorb_ScaleCurve", _absorb_ScaleCurve);
    v("_absorb_CenterPoint", _absorb_CenterPoint);
  }

 private:
  // The whole burst's plan. The longest spread sets how long Co_Play waits, and the distance
  // extremes scale the flight times.
  struct PlayInfos {
    std::vector<SpreadInfo> infos;
    float maxSpreadTime = 0.0f;
    float minAbsorbDist = 0.0f;
    float maxAbsorbDist = 0.0f;
  };

  engine::Routine Co_Play(const engine::ui::Sprite* iconSprite, engine::Vector2 iconSize, int32_t count,
                          OnPlayAbsorb onPlayAbsorb, std::function<void()> onFinishAbsorb);
  // Takes its plan by value, because the original sits in the frame of Co_Play and the routine
  // must not depend on it.
  engine::Routine Co_Spread(SpreadInfo info);
  engine::Routine Co_Absorb(engine::Ref<CurrencyParticle> particle, engine::Vector2 end, float time,
                            std::shared_ptr<int32_t> flying, std::function<void()> onFinishAbsorb);
  PlayInfos Calc_PlayInfos(const engine::ui::Sprite* iconSprite, engine::Vector2 iconSize, int32_t count);
  engine::Vector2 Calc_WorldToAnchoredPos(const engine::ui::RectTransform* target);
  CurrencyParticle* MakeParticle();
  static void SetPointFromUI(engine::ui::RectTransform* point, engine::Vector3 worldPos);

  // Static, so the default member initializers below can call it. The curve runs from (0, 0) to
  // (1, 1) with slopes of 1.
  static engine::AnimationCurve Linear();

  bool _autoInitOnStart = false;
  int32_t _particleCount = 100;
  // Growth happens only when a burst runs out of idle icons. With the defaults and 100 idle icons,
  // a burst of 130 takes them all, makes one batch of 50 for the missing 30 and leaves a pool of
  // 150.
  bool _autoGenerate = true;
  int32_t _autoGenerateCount = 50;
  int32_t _autoGenerateMaxCount = 300;
  std::shared_ptr<const engine::Template> _particleOrigin;
  std::vector<engine::Ref<CurrencyParticle>> _particleList;
  float _spread_MinDistance = 30.0f;
  float _spread_MaxDistance = 130.0f;
  float _spread_MinTimeLength = 0.2f;
  float _spread_MaxTimeLength = 0.45f;
  // Equal start and end scales mean the spread's scale curve has no visible effect until one of
  // them is changed.
  float _spread_StartScale = 0.7f;
  float _spread_EndScale = 0.7f;
  engine::AnimationCurve _spread_MoveCurve = Linear();
  engine::AnimationCurve _spread_ScaleCurve = Linear();
  engine::Ref<engine::ui::RectTransform> _spread_CenterPoint;
  float _absorb_MinTimeLength = 0.3f;
  float _absorb_MaxTimeLength = 0.7f;
  float _absorb_EndScale = 1.0f;
  engine::AnimationCurve _absorb_MoveCurve = Linear();
  engine::AnimationCurve _absorb_ScaleCurve = Linear();
  engine::Ref<engine::ui::RectTransform> _absorb_CenterPoint;
  // Starting at 0 makes the first search begin at slot 1, when the pool has one, and reach slot 0
  // last.
  int32_t _lastUsedPartialIndex = 0;
  engine::Ref<engine::ui::RectTransform> _rtf;
  // Null until Init() has run; position conversions then log a warning and return a default
  // vector.
  engine::Ref<engine::ui::RectTransform> _calcSupportRTF;
  engine::Event<> _onAbsorbPartial;
};

}  // namespace Velmorant::UI
