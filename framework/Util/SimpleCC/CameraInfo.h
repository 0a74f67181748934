#pragma once

#include "engine/core/Behaviour.h"

namespace Velmorant::Util::SimpleCC {

// A camera pose: this object's transform and a field of view.
class CameraInfo : public engine::Behaviour {
 public:
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

  template <class V>
  void VisitFields(V& v) {
    v("_fieldOfView", _fieldOfView);
  }

 private:
  float _fieldOfView = 60.0f;
};

}  // namespace Velmorant::Util::SimpleCC
