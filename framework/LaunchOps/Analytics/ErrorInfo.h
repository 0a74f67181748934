#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmorant::LaunchOps {

// Where an ad failure was reported; the member's name is the text sent to analytics.
enum class EErrorFromType { Unknown = 0, MediationSdk = 1 };

inline std::string_view ToString(EErrorFromType type) {
  return type == EErrorFromType::MediationSdk ? "MediationSdk" : "Unknown";
}

// One ad failure.
struct ErrorInfo {
  ErrorInfo() = default;
  ErrorInfo(EErrorFromType errorFromType, int32_t errorCode, std::string errorStr)
      : ErrorFromType(errorFromType), ErrorCode(errorCode), ErrorStr(std::move(errorStr)) {}

  EErrorFromType ErrorFromType = EErrorFromType::Unknown;
  int32_t ErrorCode = 0;
  std::string ErrorStr;
};

}  // namespace Velmorant::LaunchOps
