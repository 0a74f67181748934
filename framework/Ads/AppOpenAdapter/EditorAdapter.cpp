/*
 * Writes one info line for each load or show request and does nothing else, so no ad state changes
 * behind these calls.
 */
#include "framework/Ads/AppOpenAdapter/EditorAdapter.h"

#include "engine/core/Runtime.h"

namespace Velmorant::Ads::AppOpenAdapter {

void EditorAdapter::LoadAd() {
  engine::Runtime::Current().GetLog().Info("[Velmorant.Ads.AppOpenAdapter.EditorAdapter.LoadAd]");
}

void EditorAdapter::ShowAdIfAvailable() {
  engine::Runtime::Current().GetLog().Info("[Velmorant.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]");
}

}  // namespace Velmorant::Ads::AppOpenAdapter
