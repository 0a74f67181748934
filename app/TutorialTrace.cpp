/*
 * Follows the tutorial by polling and prints a line only where a reading differs from the last one
 * kept. Observe turns each part of the tutorial into a short string, compares it with the copy in
 * _shown, and then lets ReadFlags do the same with the numbers in _flags. The constructor fills
 * _flags from the current runtime's preferences, so a runtime has to exist before the trace does.
 * Observe is meant to follow each step, since a state that comes and goes between two calls leaves
 * no line.
 */
#include "app/TutorialTrace.h"

#include <cstdio>
#include <string_view>

#include "app/StoreSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Manual/PanelTutorial.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialTextView.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "packages/cameras/VirtualCamera.h"
#include "packages/sharedvars/ScriptableBool.h"

namespace store::app {

namespace {

using Kestrolane::Constants;

// The flags the tutorial's steps and hints write, each also looked at with a store index appended.
constexpr std::string_view kFlags[] = {Constants::tutOpening,
                                       Constants::TakeMoneyFreeFirst,
                                       Constants::ShowWalletView,
                                       Constants::TakeGoodFirst,
                                       Constants::FillGoodFirst,
                                       Constants::SellGoodFirst,
                                       Constants::SellGoodDone,
                                       Constants::AlreadyHaveShelfFirst,
                                       Constants::BuyEmployFirst,
                                       Constants::OpenUIStaffFirstTime,
                                       Constants::CollectTrashFirst,
                                       Constants::FillGarbageFirst,
                                       Constants::CleanUpGarbageFirst,
                                       Constants::OnTutCleanUpGarbage,
                                       Constants::CollectCartFirst,
                                       Constants::TutCollectCartFirst,
                                       Constants::OffTutCollectCart,
                                       Constants::TutFroster,
                                       Constants::TutTakeCupToFroster,
                                       Constants::FillFrosterFirst,
                                       Constants::OpenDeliveryFirst,
                                       Constants::FillDeliveryFirst,
                                       Constants::TutDelivery,
                                       Constants::CamTutDelivery,
                                       Constants::ShowButtonStore,
                                       Constants::ShowBtnQuest,
                                       Constants::ShowTutorialMap,
                                       Constants::ShowTutorialDailyQuest,
                                       Constants::alreadyTutStoreUnlock,
                                       Constants::showRateUs};
// Store indexes looked at; the build list holds fewer stores.
constexpr int32_t kStores = 5;

// Climbs from the object to its root and puts each parent's name in front: Pad gives "Zone/Pad",
// then "Store/Zone/Pad". Siblings with equal names give equal paths, so a move from one to the
// other prints no line.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* up = object.GetTransform().Parent(); up != nullptr; up = up->Parent())
    path = up->GetGameObject().Name() + "/" + path;
  return path;
}

// Simulated time comes from the frame number alone, so equal runs print equal times. The cast
// keeps the division from dropping the fraction: frame 100 gives 100 / 90 = "1.11".
std::string Seconds(int64_t frame) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(frame) / StoreSession::kFramesPerSecond);
  return text;
}

// The marker above the target: its target is not kept, so only whether it shows.
std::string MarkerOf(const Kestrolane::SystemTutorial& tutorial) {
  const engine::GameObject* marker = tutorial._arrow.Get();
  return marker != nullptr && marker->ActiveInHierarchy() ? "shown" : "hidden";
}

// A missing arrow, a disabled one and one without a live target all read the same, so passing
// between these states prints nothing.
std::string ArrowOf(const Kestrolane::SystemTutorial& tutorial) {
  const Kestrolane::PointerArrow* arrow = tutorial._arrowPlayer.Get();
  if (arrow == nullptr || !arrow->IsActiveAndEnabled() || !arrow->Target) return "hidden";
  return PathOf(*arrow->Target.Get());
}

// Gives "back" outside a visit, which is also the starting value in Shown, so the first camera
// line comes with the first visit. The format %g drops trailing zeros: a size of 7.5 prints as
// "7.5" and 7 as "7". A change of target or of size during a visit counts as a change and prints a
// new line.
std::string CameraOf(const Kestrolane::SystemTutorial& tutorial) {
  const cameras::VirtualCamera* camera = tutorial._cineTarget.Get();
  if (!tutorial.IsVisiting() || camera == nullptr) return "back";
  char size[16];
  std::snprintf(size, sizeof size, "%g", camera->OrthographicSize());
  const engine::Transform* target = camera->Follow();
  return (target != nullptr ? PathOf(target->GetGameObject()) : std::string("nothing")) + " size " + size;
}

}  // namespace

TutorialTrace::TutorialTrace() {
  const engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  for (std::string_view flag : kFlags) {
    const std::string key(flag);
    _flags[key] = store.GetInt(key);
    // Each flag gets six entries: the plain key and the key followed by 0 to 4. ReadFlags walks
    // only the entries made here, so a key left out is never traced.
    for (int32_t index = 0; index < kStores; ++index) {
      const std::string storeKey = key + std::to_string(index);
      _flags[storeKey] = store.GetInt(storeKey);
    }
  }
}

TutorialTrace::~TutorialTrace() = default;

void TutorialTrace::Observe(int64_t frame, std::ostream& out) {
  // The kept copy is replaced before printing, so a lasting state is printed once. Passing `now`
  // by value lets it be moved into that copy.
  const auto report = [&](std::string& shown, std::string now, const char* what) {
    if (now == shown) return;
    shown = std::move(now);
    out << "tutorial t=" << Seconds(frame) << " " << what << " " << shown << "\n";
  };
  const Kestrolane::Game* game = Kestrolane::Game::instance();
  const Kestrolane::SystemTutorial* tutorial = game != nullptr ? game->SystemTutorial.Get() : nullptr;
  // Without a tutorial the camera, marker and arrow keep their last values and print nothing. The
  // text differs: it falls back to "hidden" when the game or the bubble is gone.
  if (tutorial != nullptr) report(_shown.camera, CameraOf(*tutorial), "camera");
  auto* input = Kestrolane::GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable");
  // A switch that cannot be found counts as on, the same as the starting value in Shown.
  report(_shown.input, input == nullptr || input->Value() ? "on" : "off", "input_enable");
  if (tutorial != nullptr) {
    report(_shown.marker, MarkerOf(*tutorial), "marker");
    report(_shown.arrow, ArrowOf(*tutorial), "arrow");
  }
  const Kestrolane::TutorialTextView* bubble = game != nullptr ? game->TutorialTextView.Get() : nullptr;
  const std::string* text = bubble != nullptr ? bubble->ShownText() : nullptr;
  // The quotes keep a bubble whose text is the word hidden apart from a bubble that is not shown.
  report(_shown.text, text != nullptr ? "\"" + *text + "\"" : "hidden", "text");
  report(_shown.hand, HandOf(frame), "hand");
  ReadFlags(frame, out);
}

std::string TutorialTrace::HandOf(int64_t frame) {
  // The overlays are looked for when the scene changes and once a second, not every frame.
  const engine::Scene& scene = engine::Runtime::Current().Scenes().ActiveScene();
  // The index starts at -1, so a scene with any other build index is searched on the first call.
  // An overlay added later within the same scene is found at the next multiple of 90 frames, so
  // its hint can be reported up to 89 frames late.
  if (scene.BuildIndex() != _sceneIndex || frame % StoreSession::kFramesPerSecond == 0) {
    _sceneIndex = scene.BuildIndex();
    _overlays.clear();
    for (size_t i = 0; i < scene.RootCount(); ++i) {
      for (Kestrolane::PanelTutorial* overlay :
           scene.Root(i).GetGameObject().GetComponentsInChildren<Kestrolane::PanelTutorial>(true))
        _overlays.emplace_back(overlay);
    }
  }
  for (const engine::Ref<Kestrolane::PanelTutorial>& overlay : _overlays) {
    // The list can be older than the scene's objects, so each reference is tested before its
    // overlay is used. The first hand that is shown wins; a second one shown at the same time is
    // not reported.
    const engine::GameObject* hand = overlay ? overlay->Hand() : nullptr;
    if (hand == nullptr || !engine::ui::IsShown(*hand)) continue;
    const engine::Transform* beside = hand->GetTransform().Parent();
    // The hand's parent is what the hint points out, so its path is reported; a hand at the scene
    // root has only its own name to give.
    return beside != nullptr ? PathOf(beside->GetGameObject()) : hand->Name();
  }
  return "hidden";
}

void TutorialTrace::ReadFlags(int64_t frame, std::ostream& out) {
  const engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  // The map is walked in key order, so flags that change in the same frame print sorted by name,
  // not in the order they were written. The value is held by reference, which makes the new number
  // the base for the next frame.
  for (auto& [key, value] : _flags) {
    const int32_t now = store.GetInt(key);
    if (now == value) continue;
    value = now;
    out << "tutorial t=" << Seconds(frame) << " flag " << key << "=" << now << "\n";
  }
}

}  // namespace store::app
