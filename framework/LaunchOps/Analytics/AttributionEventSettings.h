#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmorant::LaunchOps {

enum class EFirstOpenStyle { Unknown = 0, App = 1, Shop = 2, Shop_RewardedVideo = 3 };
enum class ESpecificValueStyle {
  Unknown = 0,
  Level = 10,
  AdImpression_All = 20,
  AdImpression_Interstitial = 21,
  AdImpression_RewardedVideo = 22,
  AdImpression_Banner = 23
};
enum class ESpecificActionStyle { Unknown = 0, Start = 1, End = 2, Allways = 3 };

constexpr std::array<EFirstOpenStyle, 4> EnumValues(EFirstOpenStyle) {
  return {EFirstOpenStyle::Unknown, EFirstOpenStyle::App, EFirstOpenStyle::Shop,
          EFirstOpenStyle::Shop_RewardedVideo};
}
constexpr std::array<ESpecificValueStyle, 6> EnumValues(ESpecificValueStyle) {
  return {ESpecificValueStyle::Unknown,
          ESpecificValueStyle::Level,
          ESpecificValueStyle::AdImpression_All,
          ESpecificValueStyle::AdImpression_Interstitial,
          ESpecificValueStyle::AdImpression_RewardedVideo,
          ESpecificValueStyle::AdImpression_Banner};
}
constexpr std::array<ESpecificActionStyle, 4> EnumValues(ESpecificActionStyle) {
  return {ESpecificActionStyle::Unknown, ESpecificActionStyle::Start, ESpecificActionStyle::End,
          ESpecificActionStyle::Allways};
}

// The attribution SDK's event tokens of this app, from the asset "Velmorant/AttributionEventSettings":
// the first open and milestones of stages and ad impressions. Tokens are configuration: only the
// development debug line of the first-open event shows one.
class AttributionEventSettings {
 public:
  static constexpr const char* kResourcePath = "Velmorant/AttributionEventSettings";

  struct FirstOpenEventInfo {
    EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
    std::string EventToken;
    template <class V>
    void VisitFields(V& v) {
      v("FirstOpenStyleEnum", FirstOpenStyleEnum);
      v("EventToken", EventToken);
    }
  };
  struct SpecificValueEventInfo {
    ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
    ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
    int32_t Value = 0;
    std::string EventToken;
    template <class V>
    void VisitFields(V& v) {
      v("ValueStyleEnum", ValueStyleEnum);
      v("ActionStyleEnum", ActionStyleEnum);
      v("Value", Value);
      v("EventToken", EventToken);
    }
  };

  std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
  std::vector<SpecificValueEventInfo> _specificValueEventInfos;

  template <class V>
  void VisitFields(V& v) {
    v("_firstOpenEventInfos", _firstOpenEventInfos);
    v("_specificValueEventInfos", _specificValueEventInfos);
  }

  // The shared instance, loaded and its tables built on first use. A missing or refused asset logs
  // one error and gives an empty instance, which answers every lookup with false.
  static AttributionEventSettings& Instance();
  // Builds each lookup table that does not exist yet: entries with an Unknown style are skipped, a
  // later entry replaces an earlier one with the same key.
  void Init();

  bool TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const;
  bool TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                int32_t value, std::string& token) const;

  // "{0}_{1}_{2}" of the two style numbers and the value, e.g. "10_2_5".
  static std::string SpecificKey(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                 int32_t value);

 private:
  std::optional<std::map<EFirstOpenStyle, FirstOpenEventInfo>> _firstOpenSet;
  std::optional<std::map<std::string, SpecificValueEventInfo>> _specificSet;
};

}  // namespace Velmorant::LaunchOps
