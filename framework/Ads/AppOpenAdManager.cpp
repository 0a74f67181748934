/*
 * Keeps one app-open ad manager per runtime and passes its calls on to the adapter. The manager
 * lives in the runtime's statics, so a new runtime starts with a fresh one.
 */
#include "framework/Ads/AppOpenAdManager.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "framework/Ads/AppOpenAdapter/AppOpenSdkAdapter.h"
#include "framework/Core/AppPorts.h"

namespace Velmorant::Ads {

namespace {

struct AppOpenAdManagerState {
  std::optional<AppOpenAdManager> instance;
};

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
  // The ports first, so they outlive the adapter, which lets go of its port when destroyed.
  Core::AppPorts::AppOpenAds();
  std::optional<AppOpenAdManager>& instance =
      engine::Runtime::Current().Statics<AppOpenAdManagerState>().instance;
  if (!instance) {
    // The manager is built in place and then given its adapter; later calls find it and return the
    // same object.
    instance.emplace();
    instance->_adapter = AppOpenAdapter::AppOpenSdkAdapter::Create();
  }
  return *instance;
}

// Without an adapter the queries answer false and the commands do nothing.
bool AppOpenAdManager::IsAdAvailable() const {
  return _adapter && _adapter->IsAdAvailable();
}

bool AppOpenAdManager::IsShowingAd() const {
  return _adapter && _adapter->IsShowingAd();
}

void AppOpenAdManager::LoadAd() {
  if (_adapter) _adapter->LoadAd();
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (_adapter) _adapter->ShowAdIfAvailable();
}

}  // namespace Velmorant::Ads
