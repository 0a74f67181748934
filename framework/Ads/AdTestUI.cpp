/*
 * Runs a panel whose buttons call AdManager and write each call and its result to a text log.
 * Create makes the panel from its template and records it in a per-runtime slot, which Current
 * reads and OnClose or OnDestroy empties. Show results come back later through callbacks that hold
 * a Ref to the panel and not a bare pointer.
 */
#include "framework/Ads/AdTestUI.h"

#include "engine/content/EditorMethods.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Ads/AdManager.h"
#include "framework/Ads/AdManagerTypes.h"

namespace Velmorant::Ads {

namespace {

struct AdTestUIState {
  engine::Ref<AdTestUI> _it;
};

engine::Ref<AdTestUI>& It() {
  return engine::Runtime::Current().Statics<AdTestUIState>()._it;
}

}  // namespace

AdTestUI* AdTestUI::Current() {
  AdTestUI* panel = It().Get();
  // A panel already marked for destruction counts as closed, so Create can open a new one without
  // waiting for the old one to go.
  return panel && !panel->IsMarkedForDestroy() ? panel : nullptr;
}

// The strings are the keys the template's buttons use, separate from the C++ names: renaming a
// method does not change its key.
void AdTestUI::RegisterMethods() {
  engine::EditorMethods::Register<AdTestUI>("OnShowBanner", &AdTestUI::OnShowBanner);
  engine::EditorMethods::Register<AdTestUI>("OnHideBanner", &AdTestUI::OnHideBanner);
  engine::EditorMethods::Register<AdTestUI>("OnShowInterstitial", &AdTestUI::OnShowInterstitial);
  engine::EditorMethods::Register<AdTestUI>("OnShowRewardVideo", &AdTestUI::OnShowRewardVideo);
  engine::EditorMethods::Register<AdTestUI>("OnClearLog", &AdTestUI::OnClearLog);
  engine::EditorMethods::Register<AdTestUI>("OnClose", &AdTestUI::OnClose);
}

void AdTestUI::Create() {
  if (Current()) return;
  const std::shared_ptr<const engine::Template> original =
      engine::Resources::Load<engine::Template>(kTemplatePath);
  if (!original) {
    engine::Runtime::Current().GetLog().Warning("[Velmorant.Ads.AdTestUI.Create] Stop. no template AdTestUI");
    return;
  }
  engine::GameObject& panel = engine::Instantiate(*original);
  AdTestUI* component = panel.GetComponent<AdTestUI>();
  if (!component) {
    engine::Runtime::Current().GetLog().Warning(
        "[Velmorant.Ads.AdTestUI.Create] Stop. the template has no AdTestUI");
    Destroy(panel);
    return;
  }
  // Recorded only once the component is found, so a failed Create leaves the slot empty and can be
  // tried again.
  It() = engine::Ref<AdTestUI>(component);
}

void AdTestUI::Start() {
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
}

void AdTestUI::OnDestroy() {
  // An old panel may be destroyed after a new one has taken the slot; the test keeps it from
  // clearing the new panel's reference.
  if (It().Get() == this) It().Reset();
}

void AdTestUI::AppendLog(const std::string& text) {
  if (!_log) return;
  _log->SetText(_log->GetText() + "\n" + text);
}

void AdTestUI::OnShowBanner() {
  AppendLog("AdManager.ShowBanner");
  // Only a note in the log: the call below still goes ahead, and AdManager::ShowBanner does its
  // own check of the switch.
  if (!AdManager::Enable()) AppendLog("AdManager is disabled");
  AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
  AppendLog("AdManager.HideBanner");
  AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
  AppendLog("AdManager.ShowInterstitial");
  if (!AdManager::Enable()) {
    AppendLog("AdManager is disabled");
    return;
  }
  // The panel stops here and does not wait for a load, although the request below passes true for
  // waitUntilLoaded.
  if (!AdManager::IsInterstitialReady()) {
    AppendLog("Interstitial is not ready");
    return;
  }
  // The result arrives in a later frame, when the panel may have been closed. The Ref then yields
  // null and the line is dropped, where a captured `this` would dangle.
  const engine::Ref<AdTestUI> self(this);
  AdManager::ShowInterstitial(
      [self](bool result) {
        if (AdTestUI* panel = self.Get()) {
          panel->AppendLog(std::string("AdManager.ShowInterstitial.onComplete : ") +
                           (result ? "True" : "False"));
        }
      },
      "", true);
}

void AdTestUI::OnShowRewardVideo() {
  AppendLog("AdManager.ShowRewardedVideo");
  if (!AdManager::Enable()) {
    AppendLog("AdManager is disabled");
    return;
  }
  if (!AdManager::IsRewardedAdReady()) {
    AppendLog("RewardedVideo is not ready");
    return;
  }
  const engine::Ref<AdTestUI> self(this);
  AdManager::ShowRewardedVideo(
      [self](Code code) {
        if (AdTestUI* panel = self.Get()) {
          panel->AppendLog("AdManager.ShowRewardedVideo.onComplete : " + std::string(ToString(code)));
        }
      },
      "", true, 5.0f);
}

void AdTestUI::OnClearLog() {
  if (_log) _log->SetText("");
}

void AdTestUI::OnClose() {
  // Emptied at once and not left to OnDestroy, so the panel stops being the current one as soon as
  // it is closed.
  if (It().Get() == this) It().Reset();
  Destroy(GetGameObject());
}

}  // namespace Velmorant::Ads
