#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "packages/cameras/CameraPose.h"

namespace cameras {

// A camera the view can be handed to. It is active while enabled on an active object; the brain
// shows the live one (see CameraRegistry::Live). Switching a camera's object on and off is how the
// game moves the view.
class VirtualCamera : public engine::Behaviour {
 public:
  // The transform the camera keeps FollowOffset() away from, or null: the camera stays where its
  // object is. A followed object that is destroyed counts as none.
  engine::Transform* Follow() const;
  void SetFollow(engine::Transform* target);
  engine::Vector3 FollowOffset() const { return _followOffset; }
  void SetFollowOffset(engine::Vector3 offset) { _followOffset = offset; }

  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  int32_t Priority() const { return _priority; }
  void SetPriority(int32_t priority) { _priority = priority; }

  // The pose the camera gives the view now: the followed position plus the offset (or the object's
  // position), the object's rotation and the camera's orthographic size.
  CameraPose State() const;

  template <class V>
  void VisitFields(V& v) {
    v("follow", _follow);
    v("followOffset", _followOffset);
    v("orthographicSize", _orthographicSize);
    v("priority", _priority);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::GameObject> _follow;
  engine::Vector3 _followOffset;
  float _orthographicSize = 5.0f;
  int32_t _priority = 10;
};

}  // namespace cameras
