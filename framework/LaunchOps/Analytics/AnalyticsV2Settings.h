#pragma once

#include <cstdint>
#include <string>

namespace Velmorant::LaunchOps {

// The analytics settings asset "Velmorant/AnalyticsV2Settings": the stage funnel switch and the
// world and stage words of stage events. The defaults are those of a new asset.
class AnalyticsV2Settings {
 public:
  struct _StageSettings {
    std::string _prefix_world = "world";
    std::string _prefix_stage = "stage";
    std::string _attribution_world = "world";
    std::string _attribution_stage = "stage";

    const std::string& Prefix_World() const { return _prefix_world; }
    const std::string& Prefix_Stage() const { return _prefix_stage; }
    const std::string& AttributionKey_World() const { return _attribution_world; }
    const std::string& AttributionKey_Stage() const { return _attribution_stage; }

    template <class V>
    void VisitFields(V& v) {
      v("_prefix_world", _prefix_world);
      v("_prefix_stage", _prefix_stage);
      v("_attribution_world", _attribution_world);
      v("_attribution_stage", _attribution_stage);
    }
  };

  static constexpr const char* kResourcePath = "Velmorant/AnalyticsV2Settings";

  bool _useLog = true;  // read by nothing
  bool _useStageAutoFunnel = true;
  int32_t _autoFunnelLastStage = 5;
  _StageSettings _stageSetting;

  bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
  int32_t AutoFunnelLastStage() const { return _autoFunnelLastStage; }
  const _StageSettings& StageSettings() const { return _stageSetting; }

  template <class V>
  void VisitFields(V& v) {
    v("_useLog", _useLog);
    v("_useStageAutoFunnel", _useStageAutoFunnel);
    v("_autoFunnelLastStage", _autoFunnelLastStage);
    v("_stageSetting", _stageSetting);
  }
};

}  // namespace Velmorant::LaunchOps
