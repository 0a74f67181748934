#pragma once

#include <memory>
#include <string>

#include "sdk/ads/AdMediationSettings.h"
#include "sdk/social/ISocial.h"

namespace Velmorant::BuildTools {

// The per-build settings record of the framework, read on first use from the configuration record
// "Velmorant/BuildSetting" (content/Velmorant/BuildSetting.json) and kept for the run of the
// runtime. A build's own values (ids, keys, tokens) never live in the repository: the packaged file
// holds empty ones, and the runner replaces the whole record with Apply().
//
// The attribution app token and secret, the mediation SDK key and the chat bot token are secrets:
// nothing here logs or dumps a value.
class BuildSetting {
 public:
  static constexpr const char* kResourcePath = "Velmorant/BuildSetting";

  // The fields of the asset, in declared order.
  bool _dev = false;                // development build
  std::string _code;                // the project code
  std::string _attribution;         // the attribution app token (secret)
  std::string _attribution_secret;  // the attribution app secret (secret)
  std::string _apple_store_id;      // read by nothing in this game
  std::string _chat;                // team-chat channel for error reports; empty: a default
  std::string _developerId;         // team-chat user mentioned in error reports
  std::string _rewardedVideo_aos;
  std::string _interstitial_aos;
  std::string _banner_aos;
  std::string _rewardedVideo_ios;
  std::string _interstitial_ios;
  std::string _banner_ios;
  std::string _mrec_aos;
  std::string _mrec_ios;
  std::string _appopen_ads_aos;
  std::string _appopen_ads_ios;
  std::string _partnerLogo;  // the loading scene's partner logo by name; empty: none
  bool _isOnDebugLogAtReleaseMode = false;
  bool _isDeployAll = false;

  // The settings the design leaves to the build.
  std::string _sdkKey;                                  // the ad-mediation SDK key (secret)
  std::string _adsSdkName = "mediation";                // the ad-mediation SDK's name in lower case
  std::string _attributionRevenueSource = "mediation";  // attribution's ad-revenue source name
  std::string _appOpenRevenueSource = "app_open";       // the app-open ads' revenue source name
  std::string _storePageForm;  // the store-page address form ("{id}" = application id)
  bool _userConsent = sdk::AdMediationSettings{}.UserConsent;
  bool _ageRestrictedUser = sdk::AdMediationSettings{}.AgeRestrictedUser;
  bool _doNotSell = sdk::AdMediationSettings{}.DoNotSell;
  bool _advertiserTrackingEnabled = sdk::SocialSettings{}.AdvertiserTrackingEnabled;
  std::string _defaultChat;           // CHAT_CHANNEL when _chat is empty
  std::string _defaultChatDeployAll;  // the same in a deploy-all build
  std::string _chatBaseAddress;       // the team-chat web API's base address
  std::string _chatBotToken;          // the team-chat bot token (secret)
  std::string _staticDataUrl;         // the remote static-data store, ending in "/statics"

  template <class V>
  void VisitFields(V& v) {
    v("_dev", _dev);
    v("_code", _code);
    v("_attribution", _attribution);
    v("_attribution_secret", _attribution_secret);
    v("_apple_store_id", _apple_store_id);
    v("_chat", _chat);
    v("_developerId", _developerId);
    v("_rewardedVideo_aos", _rewardedVideo_aos);
    v("_interstitial_aos", _interstitial_aos);
    v("_banner_aos", _banner_aos);
    v("_rewardedVideo_ios", _rewardedVideo_ios);
    v("_interstitial_ios", _interstitial_ios);
    v("_banner_ios", _banner_ios);
    v("_mrec_aos", _mrec_aos);
    v("_mrec_ios", _mrec_ios);
    v("_appopen_ads_aos", _appopen_ads_aos);
    v("_appopen_ads_ios", _appopen_ads_ios);
    v("_partnerLogo", _partnerLogo);
    v("_isOnDebugLogAtReleaseMode", _isOnDebugLogAtReleaseMode);
    v("_isDeployAll", _isDeployAll);
    v("_sdkKey", _sdkKey);
    v("_adsSdkName", _adsSdkName);
    v("_attributionRevenueSource", _attributionRevenueSource);
    v("_appOpenRevenueSource", _appOpenRevenueSource);
    v("_storePageForm", _storePageForm);
    v("_userConsent", _userConsent);
    v("_ageRestrictedUser", _ageRestrictedUser);
    v("_doNotSell", _doNotSell);
    v("_advertiserTrackingEnabled", _advertiserTrackingEnabled);
    v("_defaultChat", _defaultChat);
    v("_defaultChatDeployAll", _defaultChatDeployAll);
    v("_chatBaseAddress", _chatBaseAddress);
    v("_chatBotToken", _chatBotToken);
    v("_staticDataUrl", _staticDataUrl);
  }

  // The record, loaded on first use. A missing file logs one error naming the path, a refused one
  // the content refusal; either way the defaults above apply for the rest of the run.
  static const BuildSetting& singleton();
  // Replaces the whole record of the current runtime (the build's values).
  static void Apply(BuildSetting values);

  static bool IS_DEV();
  static const std::string& CODE();
  static const std::string& STATIC_DATA_URL();
  // _chat, or when empty the default channel of a deploy-all build or of the others.
  static const std::string& CHAT_CHANNEL();
  static bool IS_DeployAll();
  static const std::string& DEVELOPER_ID();
  static const std::string& ATTRIBUTION_KEY();
  static const std::string& ATTRIBUTION_SECRET();
  static const std::string& APPLE_STORE_ID();
  // The Android field when the app runs on Android, else the other platform's field.
  static const std::string& INTERSTITIAL_AD_ID();
  static const std::string& BANNER_AD_ID();
  static const std::string& REWARDED_AD_ID();
  static const std::string& MREC_AD_ID();
  static const std::string& APPOPEN_AD_ID();
  static const std::string& PartnerLogo();
  // True only when the record is already loaded and its flag is set; never loads it.
  static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();

  static const std::string& ADS_SDK_NAME();
  static const std::string& ATTRIBUTION_REVENUE_SOURCE();
  static const std::string& APPOPEN_REVENUE_SOURCE();
  static const std::string& STORE_PAGE_FORM();
  static const std::string& CHAT_BASE_ADDRESS();
  static const std::string& CHAT_BOT_TOKEN();
  // The mediation SDK's settings: key, this platform's unit ids and the consent flags.
  static sdk::AdMediationSettings MediationSettings();
  static sdk::SocialSettings SocialSettings();
};

}  // namespace Velmorant::BuildTools
