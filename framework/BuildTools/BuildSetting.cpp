/*
 * Holds one settings record per runtime and hands out its fields through static getters.
 * singleton() loads the record on first use or falls back to defaults, while Apply() swaps in a
 * whole new one. The getters go through singleton(), except the release-log flag, which only looks
 * at what is already loaded. Ad unit ids come in pairs that ForPlatform() chooses between, and the
 * SDK settings builders copy values into structs of their own.
 */
#include "framework/BuildTools/BuildSetting.h"

#include <filesystem>
#include <utility>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"

namespace Velmorant::BuildTools {

namespace {

struct BuildSettingState {
  std::shared_ptr<const BuildSetting> instance;  // none until first read or Apply
};

BuildSettingState& State() {
  return engine::Runtime::Current().Statics<BuildSettingState>();
}

bool OnAndroid() {
  return engine::Runtime::Current().App().Platform() == engine::Application::kAndroid;
}

// Returns one of its arguments by reference, so both must be fields that outlive the call, not
// temporaries.
const std::string& ForPlatform(const std::string& android, const std::string& other) {
  return OnAndroid() ? android : other;
}

}  // namespace

const BuildSetting& BuildSetting::singleton() {
  BuildSettingState& state = State();
  if (!state.instance) {
    state.instance = engine::Resources::Load<BuildSetting>(kResourcePath);
    if (!state.instance) {
      engine::Runtime& runtime = engine::Runtime::Current();
      // With an error_code, exists() returns false on trouble instead of throwing, so a path that
      // cannot be checked is logged as not found.
      std::error_code error;
      // A refused file has been reported by the content loader already.
      if (!std::filesystem::exists(runtime.ContentPath() / (std::string(kResourcePath) + ".json"), error)) {
        runtime.GetLog().Error("[Velmorant.BuildTools.BuildSetting.singleton] " + std::string(kResourcePath) +
                               " was not found; the build runs with the default settings.");
      }
      // Keeping the defaults makes the next call skip the load, so neither the search nor the
      // error repeats.
      state.instance = std::make_shared<const BuildSetting>();
    }
  }
  return *state.instance;
}

// When this runs before the first read, singleton() has no reason to load the file. Getters return
// references into the stored record, so fetch them again after this call instead of keeping old
// ones.
void BuildSetting::Apply(BuildSetting values) {
  State().instance = std::make_shared<const BuildSetting>(std::move(values));
}

bool BuildSetting::IS_DEV() {
  return singleton()._dev;
}
const std::string& BuildSetting::CODE() {
  return singleton()._code;
}
const std::string& BuildSetting::STATIC_DATA_URL() {
  return singleton()._staticDataUrl;
}
// A filled _chat wins even in a deploy-all build. With _chat empty and _isDeployAll set, the
// answer is _defaultChatDeployAll, which may itself be empty.
const std::string& BuildSetting::CHAT_CHANNEL() {
  const BuildSetting& setting = singleton();
  if (!setting._chat.empty()) return setting._chat;
  return setting._isDeployAll ? setting._defaultChatDeployAll : setting._defaultChat;
}
bool BuildSetting::IS_DeployAll() {
  return singleton()._isDeployAll;
}
const std::string& BuildSetting::DEVELOPER_ID() {
  return singleton()._developerId;
}
const std::string& BuildSetting::ATTRIBUTION_KEY() {
  return singleton()._attribution;
}
const std::string& BuildSetting::ATTRIBUTION_SECRET() {
  return singleton()._attribution_secret;
}
const std::string& BuildSetting::APPLE_STORE_ID() {
  return singleton()._apple_store_id;
}
const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
  return ForPlatform(singleton()._interstitial_aos, singleton()._interstitial_ios);
}
const std::string& BuildSetting::BANNER_AD_ID() {
  return ForPlatform(singleton()._banner_aos, singleton()._banner_ios);
}
const std::string& BuildSetting::REWARDED_AD_ID() {
  return ForPlatform(singleton()._rewardedVideo_aos, singleton()._rewardedVideo_ios);
}
const std::string& BuildSetting::MREC_AD_ID() {
  return ForPlatform(singleton()._mrec_aos, singleton()._mrec_ios);
}
const std::string& BuildSetting::APPOPEN_AD_ID() {
  return ForPlatform(singleton()._appopen_ads_aos, singleton()._appopen_ads_ios);
}
const std::string& BuildSetting::PartnerLogo() {
  return singleton()._partnerLogo;
}
// Before the first load the answer is false even if the file sets the flag; a caller that needs
// the file's value must read another setting first.
bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
  const auto& instance = State().instance;
  return instance && instance->_isOnDebugLogAtReleaseMode;
}

const std::string& BuildSetting::ADS_SDK_NAME() {
  return singleton()._adsSdkName;
}
const std::string& BuildSetting::ATTRIBUTION_REVENUE_SOURCE() {
  return singleton()._attributionRevenueSource;
}
const std::string& BuildSetting::APPOPEN_REVENUE_SOURCE() {
  return singleton()._appOpenRevenueSource;
}
const std::string& BuildSetting::STORE_PAGE_FORM() {
  return singleton()._storePageForm;
}
const std::string& BuildSetting::CHAT_BASE_ADDRESS() {
  return singleton()._chatBaseAddress;
}
const std::string& BuildSetting::CHAT_BOT_TOKEN() {
  return singleton()._chatBotToken;
}

// The result is a copy, so a later Apply() does not reach it.
sdk::AdMediationSettings BuildSetting::MediationSettings() {
  const BuildSetting& setting = singleton();
  sdk::AdMediationSettings settings;
  settings.SdkKey = setting._sdkKey;
  settings.InterstitialAdUnitId = INTERSTITIAL_AD_ID();
  settings.RewardedAdUnitId = REWARDED_AD_ID();
  settings.BannerAdUnitId = BANNER_AD_ID();
  settings.MediumRectangleAdUnitId = MREC_AD_ID();
  settings.UserConsent = setting._userConsent;
  settings.AgeRestrictedUser = setting._ageRestrictedUser;
  settings.DoNotSell = setting._doNotSell;
  return settings;
}

sdk::SocialSettings BuildSetting::SocialSettings() {
  sdk::SocialSettings settings;
  settings.AdvertiserTrackingEnabled = singleton()._advertiserTrackingEnabled;
  return settings;
}

}  // namespace Velmorant::BuildTools
