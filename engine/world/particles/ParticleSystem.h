#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/world/particles/MinMaxCurve.h"
#include "engine/world/particles/Particle.h"

namespace engine {

class GameObject;

enum class ParticleSystemSimulationSpace : int32_t { Local = 0, World = 1, Custom = 2 };
constexpr std::array<ParticleSystemSimulationSpace, 3> EnumValues(ParticleSystemSimulationSpace) {
  return {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World,
          ParticleSystemSimulationSpace::Custom};
}
enum class ParticleSystemScalingMode : int32_t { Hierarchy = 0, Local = 1, Shape = 2 };
constexpr std::array<ParticleSystemScalingMode, 3> EnumValues(ParticleSystemScalingMode) {
  return {ParticleSystemScalingMode::Hierarchy, ParticleSystemScalingMode::Local,
          ParticleSystemScalingMode::Shape};
}
enum class ParticleSystemAnimationType : int32_t { WholeSheet = 0, SingleRow = 1 };
constexpr std::array<ParticleSystemAnimationType, 2> EnumValues(ParticleSystemAnimationType) {
  return {ParticleSystemAnimationType::WholeSheet, ParticleSystemAnimationType::SingleRow};
}

// An effect the headless engine does not draw or emit: it records whether it plays and how often it
// was started, keeps its settings, and holds the live particles that its owner (a test, say) sets.
// With `playOnAwake` (the default) it plays each time its object becomes active, which is how pooled
// effects replay; going inactive stops it.
class ParticleSystem : public Component {
 public:
  // The main settings.
  struct MainModule {
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    // The object whose space a custom simulation space means; none: the particles' positions as they are.
    Ref<GameObject> customSimulationSpace;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    bool useUnscaledTime = false;
    int32_t maxParticles = 1000;

    template <class V>
    void VisitFields(V& v) {
      v("simulationSpace", simulationSpace);
      v("customSimulationSpace", customSimulationSpace);
      v("scalingMode", scalingMode);
      v("useUnscaledTime", useUnscaledTime);
      v("maxParticles", maxParticles);
    }
  };

  // A texture of numTilesX × numTilesY frames that the particles step through over their lifetime.
  struct TextureSheetAnimationModule {
    bool enabled = false;
    int32_t numTilesX = 1;
    int32_t numTilesY = 1;
    ParticleSystemAnimationType animation = ParticleSystemAnimationType::WholeSheet;
    int32_t rowIndex = 0;  // the row of single-row animation
    // The frame as a fraction of the frames, over the normalised age: 0 to 1 by default.
    MinMaxCurve frameOverTime =
        MinMaxCurve::Of(AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}));
    MinMaxCurve startFrame = MinMaxCurve::Constant(0.0f);

    template <class V>
    void VisitFields(V& v) {
      v("enabled", enabled);
      v("numTilesX", numTilesX);
      v("numTilesY", numTilesY);
      v("animation", animation);
      v("rowIndex", rowIndex);
      v("frameOverTime", frameOverTime);
      v("startFrame", startFrame);
    }
  };

  // The arguments of the last Simulate call.
  struct SimulateCall {
    float t = 0.0f;
    bool withChildren = false;
    bool restart = false;
    bool fixedTimeStep = false;
  };

  MainModule& Main() { return _main; }
  const MainModule& Main() const { return _main; }
  TextureSheetAnimationModule& TextureSheetAnimation() { return _textureSheetAnimation; }
  const TextureSheetAnimationModule& TextureSheetAnimation() const { return _textureSheetAnimation; }

  // The live particles: at most the main settings' maximum are kept.
  int32_t ParticleCount() const { return static_cast<int32_t>(_particles.size()); }
  void SetParticles(std::span<const Particle> particles);
  // Copies the first live particles into `out`, as many as fit; returns how many were copied.
  int32_t GetParticles(std::span<Particle> out) const;

  // Advances this system (and, with `withChildren`, its descendants', inactive ones too) by `t`
  // seconds, first rewinding to 0 with `restart`. Nothing is emitted; the call is recorded.
  void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
  int32_t SimulateCount() const { return _simulateCount; }
  const SimulateCall& LastSimulate() const { return _lastSimulate; }

  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

  bool IsPlaying() const { return _playing; }
  int32_t PlayCount() const { return _playCount; }

  // Starts this system and, with `withChildren`, those of active descendants. Nothing on an
  // inactive object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Rewinds this system and, with `withChildren`, every descendant to time 0, inactive ones too.
  void Restart(bool withChildren = true);
  int32_t RestartCount() const { return _restartCount; }
  // Seconds played since the last start or restart; only Simulate advances it.
  float Time() const { return _time; }

  template <class V>
  void VisitFields(V& v) {
    v("playOnAwake", _playOnAwake);
    v("main", _main);
    v("textureSheetAnimation", _textureSheetAnimation);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayThis();

  MainModule _main;
  TextureSheetAnimationModule _textureSheetAnimation;
  std::vector<Particle> _particles;
  SimulateCall _lastSimulate;
  int32_t _simulateCount = 0;
  bool _playOnAwake = true;
  bool _playing = false;
  int32_t _playCount = 0;
  int32_t _restartCount = 0;
  float _time = 0;
};

}  // namespace engine
