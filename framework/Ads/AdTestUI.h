#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Velmorant::Ads {

// The development ad test panel, made from the template "AdTestUI": buttons that show and hide the
// banner, show an interstitial and a rewarded ad, and a log of what happened. At most one is open.
class AdTestUI : public engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "AdTestUI";

  engine::Ref<engine::ui::Text> _log;

  template <class V>
  void VisitFields(V& v) {
    v("_log", _log);
  }

  // Opens the panel unless one is open.
  static void Create();
  // The open panel, or null.
  static AdTestUI* Current();
  // Names the buttons' methods for the panel's template.
  static void RegisterMethods();

  void OnShowBanner();
  void OnHideBanner();
  void OnShowInterstitial();
  void OnShowRewardVideo();
  void OnClearLog();
  void OnClose();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void AppendLog(const std::string& text);
};

}  // namespace Velmorant::Ads
