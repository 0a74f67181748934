#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "packages/spline/CatmullRomPath.h"

namespace spline {

// Moves its object along a Catmull-Rom path at an even speed, once or looping, over Duration()
// seconds of scaled time, in the per-frame step. The knots are positions in the parent's space, so
// the path moves with whatever carries it; without knots the object stays where it is. Set the fields before
// the object first activates: with PlayOnAwake() it starts on its awakening.
class SplineAnimator : public engine::Behaviour {
 public:
  const CatmullRomPath& Path() const { return _path; }
  void SetKnots(std::vector<engine::Vector3> knots) {
    _knots = knots;
    _path = CatmullRomPath(std::move(knots));
  }

  // 0 or less: the object goes to the last knot at the next frame and stops.
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  // Back to the first knot at once, playing from time 0.
  void Restart();
  // False before the first Restart without PlayOnAwake, and once a single run has ended.
  bool IsPlaying() const { return _playing; }
  float ElapsedTime() const { return _elapsed; }

  template <class V>
  void VisitFields(V& v) {
    v("knots", _knots);
    v("duration", _duration);
    v("loop", _loop);
    v("playOnAwake", _playOnAwake);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Place();

  // The knots as content gives them; the path is made from them on awakening.
  std::vector<engine::Vector3> _knots;
  CatmullRomPath _path;
  float _duration = 1.0f;
  float _elapsed = 0.0f;
  bool _playOnAwake = true;
  bool _loop = true;
  bool _playing = false;
};

}  // namespace spline
