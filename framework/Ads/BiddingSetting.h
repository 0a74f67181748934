#pragma once

#include <string>

namespace Velmorant::Ads {

// The settings of an extra ad-bidding source, the record "Velmorant/BiddingSetting": an app id
// and three slot ids per platform. The mediation adapter does not use this source.
class BiddingSetting {
 public:
  static constexpr const char* kResourcePath = "Velmorant/BiddingSetting";

  struct PlatformSlotIds {
    std::string Banner;
    std::string Interstitial;
    std::string RewardedVideo;

    template <class V>
    void VisitFields(V& v) {
      v("Banner", Banner);
      v("Interstitial", Interstitial);
      v("RewardedVideo", RewardedVideo);
    }
  };

  struct PlatformInfo {
    std::string Id;
    PlatformSlotIds SlotIds;

    template <class V>
    void VisitFields(V& v) {
      v("Id", Id);
      v("SlotIds", SlotIds);
    }
  };

  // The record, read on first use and kept for the runtime; its defaults (empty ids), logged,
  // when the record is missing or refused.
  static const BiddingSetting& Instance();

  // The Android entry on Android, else the iOS one.
  const PlatformInfo& CurPlatform() const;
  const std::string& AppId() const { return CurPlatform().Id; }
  const std::string& BannerSlotId() const { return CurPlatform().SlotIds.Banner; }
  const std::string& InterstitialSlotId() const { return CurPlatform().SlotIds.Interstitial; }
  const std::string& RewardedVideoSlotId() const { return CurPlatform().SlotIds.RewardedVideo; }

  template <class V>
  void VisitFields(V& v) {
    v("_aosPlatformInfo", _aosPlatformInfo);
    v("_iosPlatformInfo", _iosPlatformInfo);
  }

 private:
  PlatformInfo _aosPlatformInfo;
  PlatformInfo _iosPlatformInfo;
};

}  // namespace Velmorant::Ads
