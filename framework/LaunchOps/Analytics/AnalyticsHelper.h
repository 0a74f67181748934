#pragma once

#include <cstdint>
#include <string>

namespace Velmorant::LaunchOps::Analytics {

// The game's funnel steps and stage progress. A stage start is reported once per stage id and
// install: the key "ah_tssc" + stage id is written before the start is forwarded, and its presence
// (whatever its value) blocks any later start of that stage.
class AnalyticsHelper {
 public:
  static constexpr const char* TOKEN_START_STAGE_CACHE = "ah_tssc";

  AnalyticsHelper() = delete;

  static void SendFunnel_Open(const std::string& eventLog);
  static void SendFunnel_Start(const std::string& eventLog);
  static void SendFunnel_End(const std::string& eventLog);
  static void SendStage_Start(int32_t stage);
  static void SendStage_Fail(int32_t stage);
  static void SendStage_Complete(int32_t stage, int32_t score);
};

}  // namespace Velmorant::LaunchOps::Analytics
