#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/world/animation/AnimationCurve.h"
#include "framework/Util/SimpleCC/CameraInfo.h"

namespace Velmorant::Util::SimpleCC {

// Moves the main camera to named poses, at once or along a named curve over a duration. Without a
// main camera the operations do nothing.
class CameraController : public engine::Behaviour {
 public:
  struct CameraData {
    std::string Key;
    engine::Ref<engine::GameObject> Transform;
    engine::Ref<CameraInfo> InfoCollector;

    template <class V>
    void VisitFields(V& v) {
      v("Key", Key);
      v("Transform", Transform);
      v("InfoCollector", InfoCollector);
    }
  };
  struct CurveData {
    std::string Key;
    engine::AnimationCurve Curve;
    bool HasCurve = true;

    template <class V>
    void VisitFields(V& v) {
      v("Key", Key);
      v("Curve", Curve);
    }
  };

  void SetCameraInfos(std::vector<CameraData> infos) { _cameraInfos = std::move(infos); }
  void SetCurveInfos(std::vector<CurveData> curves) { _curveInfos = std::move(curves); }

  // A curve whose entry is missing moves at once (logged).
  void CameraMoveTo(const std::string& cameraKey, const std::string& curveType, float duration);
  void CameraMoveToImmediate(const std::string& cameraKey);
  const CameraData* GetCameraInfo(const std::string& key) const;
  const CurveData* GetCurve(const std::string& type) const;

  template <class V>
  void VisitFields(V& v) {
    v("_cameraInfos", _cameraInfos);
    v("_curveInfos", _curveInfos);
  }

 protected:
  // Builds the lookup tables; a later entry with the same key wins.
  void Awake() override;

 private:
  engine::Routine CoMoveTo(engine::Ref<engine::GameObject> pose, engine::AnimationCurve curve,
                           float fieldOfView, float duration);

  std::vector<CameraData> _cameraInfos;
  std::vector<CurveData> _curveInfos;
  engine::RoutineHandle _coMoveTo;
  std::map<std::string, CameraData> _cameraInfoSet;
  std::map<std::string, CurveData> _curveInfoSet;
};

}  // namespace Velmorant::Util::SimpleCC
