/*
 * Reads the bidding record once per runtime and answers later calls from the same object, then
 * picks the Android or iOS half by the platform the app reports.
 */
#include "framework/Ads/BiddingSetting.h"

#include <memory>
#include <string>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"

namespace Velmorant::Ads {

namespace {

struct BiddingSettingState {
  std::shared_ptr<const BiddingSetting> instance;  // none until first read
};

}  // namespace

const BiddingSetting& BiddingSetting::Instance() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // A reference into the runtime's statics, so the assignments below outlive this call.
  std::shared_ptr<const BiddingSetting>& instance = runtime.Statics<BiddingSettingState>().instance;
  if (!instance) {
    instance = engine::Resources::Load<BiddingSetting>(kResourcePath);
    if (!instance) {
      runtime.GetLog().Error("[Velmorant.Ads.BiddingSetting.Instance] " + std::string(kResourcePath) +
                             " could not be loaded; the bidding ids stay empty.");
      // The empty record is stored too, so a failed load is logged once and not tried again.
      instance = std::make_shared<const BiddingSetting>();
    }
  }
  return *instance;
}

const BiddingSetting::PlatformInfo& BiddingSetting::CurPlatform() const {
  const bool android = engine::Runtime::Current().App().Platform() == engine::Application::kAndroid;
  return android ? _aosPlatformInfo : _iosPlatformInfo;
}

}  // namespace Velmorant::Ads
