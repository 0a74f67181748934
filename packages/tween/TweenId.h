#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace tween {

// The id a tween is tagged with for Kill(id): a number, or an object. Tweens of many owners may
// share one id, and a kill by id reaches all of them. An object id is the object's instance id,
// which is never reused, so it stays distinct after the object is gone.
class TweenId {
 public:
  TweenId() = default;
  TweenId(int32_t number) : _kind(Kind::Number), _value(number) {}
  explicit TweenId(const engine::Object& object) : _kind(Kind::Object), _value(object.InstanceId()) {}

  bool IsNone() const { return _kind == Kind::None; }

  friend bool operator==(const TweenId&, const TweenId&) = default;

 private:
  enum class Kind : uint8_t { None, Number, Object };

  Kind _kind = Kind::None;
  int32_t _value = 0;
};

}  // namespace tween
