/*
 * Runs the hand hints from request to dismissal. Start asks the UIManager for due hints, and a
 * SHOW_BUTTON_TUTORIAL event schedules the hand and, for the two display buttons, a text and a
 * click listener. A click or a hide event removes the hand and background, stores what was seen
 * and asks for the next hint. _handGo ties these steps together: while it is set, new requests are
 * ignored.
 */
#include "game/Manual/PanelTutorial.h"

#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

namespace {

using vn::corelib::KEvent;
using vn::corelib::KPool;

// Delays in frames: a display button's hand comes 2 frames after the request and its text 5 frames
// after it, so the text follows by 3.
constexpr int32_t kCheckFrames = 5;
constexpr int32_t kHandFrames = 2;
constexpr int32_t kTextFrames = 5;

// Null covers both a missing object and one without a Button, so callers need a single test.
engine::ui::Button* ButtonOf(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* live = object.Get();
  return live != nullptr ? live->GetComponent<engine::ui::Button>() : nullptr;
}

void ShowHintText(const char* text) {
  Game* game = Game::instance();
  if (game == nullptr) return;
  if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->ShowTextTut(text);
}

}  // namespace

void PanelTutorial::OnEnable() {
  SetBackground(false);
  KEvent::AddListener("CLICK_WORLDMAP_GROUND",
                      engine::Action<>(this, &PanelTutorial::HideButtonWorldMapInside));
  KEvent::AddListener(SHOW_BUTTON_TUTORIAL, engine::Action<ButtonTutorialType, engine::ui::RectTransform*>(
                                                this, &PanelTutorial::OnShowButtonTutorial));
  KEvent::AddListener(HIDE_BUTTON_TUTORIAL,
                      engine::Action<ButtonTutorialType>(this, &PanelTutorial::HideButtonTutorial));
}

void PanelTutorial::Start() {
  KAsync::DelayCall(engine::Action<>(engine::Ref<PanelTutorial>(this), &PanelTutorial::CheckTutorial),
                    kCheckFrames, CHECK_TUT);
}

void PanelTutorial::OnDisable() {
  // The delayed calls are stopped by the ids they were started with; a new delayed call needs its
  // id killed here too, or it can fire while the panel is disabled.
  KAsync::Kill(DELAY_SHOW_TUT);
  KAsync::Kill(DELAY_SHOW_HAND);
  KAsync::Kill(CHECK_TUT);
  KEvent::RemoveListener("CLICK_WORLDMAP_GROUND",
                         engine::Action<>(this, &PanelTutorial::HideButtonWorldMapInside));
  KEvent::RemoveListener(SHOW_BUTTON_TUTORIAL, engine::Action<ButtonTutorialType, engine::ui::RectTransform*>(
                                                   this, &PanelTutorial::OnShowButtonTutorial));
  KEvent::RemoveListener(HIDE_BUTTON_TUTORIAL,
                         engine::Action<ButtonTutorialType>(this, &PanelTutorial::HideButtonTutorial));
}

void PanelTutorial::CheckTutorial() {
  UIManager* hud = UIManager::Instance();
  if (hud == nullptr) return;
  hud->CheckShowTutorialDailyQuest();
  hud->CheckShowTutorialMap();
}

void PanelTutorial::OnShowButtonTutorial(ButtonTutorialType type, engine::ui::RectTransform* rect) {
  // One hand serves all hints, so a request that comes while it is out is dropped, not queued.
  if (_handGo) return;
  const engine::Ref<PanelTutorial> self(this);
  switch (type) {
    case ButtonTutorialType::WorldMapInside:
      KAsync::DelayCall(
          [self] {
            PanelTutorial* live = self.Get();
            if (live == nullptr) return;
            // Inside the map the hand hangs under this panel itself, and the rect argument is not
            // used.
            engine::GameObject* hand = live->TakeHand(live->GetGameObject().GetTransform());
            if (hand == nullptr) return;
            if (auto* handRect = hand->GetComponent<engine::ui::RectTransform>())
              handRect->SetAnchoredPosition({0.0f, 0.0f});
          },
          kHandFrames, DELAY_SHOW_HAND);
      return;
    case ButtonTutorialType::WorldMap:
    case ButtonTutorialType::DailyQuest: {
      // Held as a Ref because the button may be destroyed within the two frames; SpawnUIHandPress
      // accepts the resulting null and does nothing.
      const engine::Ref<engine::ui::RectTransform> button(rect);
      KAsync::DelayCall(
          [self, button] {
            if (PanelTutorial* live = self.Get()) live->SpawnUIHandPress(button.Get());
          },
          kHandFrames, DELAY_SHOW_HAND);
      const bool isMap = type == ButtonTutorialType::WorldMap;
      if (UIManager* hud = UIManager::Instance()) {
        if (isMap) {
          if (engine::ui::Button* map = ButtonOf(hud->BtnStoreMap))
            map->OnClick.AddListener(engine::Action<>(this, &PanelTutorial::OnHideButtonMap));
        } else if (engine::ui::Button* quest = ButtonOf(hud->BtnQuest)) {
          // The handler removes itself when it runs, so a tap ends the hint and later taps on the
          // button do not reach it.
          quest->OnClick.AddListener(engine::Action<>(this, &PanelTutorial::OnHideButtonDailyQuest));
        }
      }
      KAsync::DelayCall([isMap] { ShowHintText(isMap ? "Open world map!" : "Open daily quests!"); },
                        kTextFrames, DELAY_SHOW_TUT);
      return;
    }
  }
}

void PanelTutorial::SpawnUIHandPress(engine::ui::RectTransform* rect) {
  if (rect == nullptr) return;
  engine::Transform* parent = rect->GetGameObject().GetTransform().Parent();
  if (parent == nullptr) return;
  SetBackground(true);
  engine::GameObject* hand = TakeHand(*parent);
  if (hand == nullptr) return;
  if (auto* handRect = hand->GetComponent<engine::ui::RectTransform>()) {
    // Both anchors sit at the parent's top left corner, so the position counts from there. A
    // button at (100, -50) with an offsetAnchor of (20, -10) puts the hand at (120, -60). This
    // lands beside the button only if the button is anchored to the same corner.
    handRect->SetAnchorMin({0.0f, 1.0f});
    handRect->SetAnchorMax({0.0f, 1.0f});
    handRect->SetAnchoredPosition(rect->AnchoredPosition() + offsetAnchor);
  }
}

// WorldMap stores nothing here, because the map hint is finished only by the step inside the map,
// which sets ShowTutorialMap.
void PanelTutorial::HideButtonTutorial(ButtonTutorialType type) {
  SetBackground(false);
  ReturnHand();
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  if (type == ButtonTutorialType::DailyQuest) {
    store.SetInt(Constants::ShowTutorialDailyQuest, 1);
    if (Game* game = Game::instance()) game->alreadyShowBtnDailyQuest = true;
  } else if (type == ButtonTutorialType::WorldMapInside) {
    store.SetInt(Constants::ShowTutorialMap, 1);
  }
  // Comes last: the hand must be back and the flags stored before the next hint is requested, as a
  // request made with the hand still out would be dropped.
  CheckTutorial();
}

void PanelTutorial::HideButtonWorldMapInside() {
  const engine::ui::Image* background = imgBg.Get();
  const bool backgroundShown = background != nullptr && background->GetGameObject().ActiveInHierarchy();
  // The ground can be tapped with no hint showing; leaving early keeps such a tap from marking the
  // map hint as seen.
  if (!backgroundShown && !_handGo) return;
  SetBackground(false);
  ReturnHand();
  engine::Runtime::Current().Preferences().SetInt(Constants::ShowTutorialMap, 1);
}

void PanelTutorial::OnHideButtonMap() {
  if (UIManager* hud = UIManager::Instance()) {
    // The listener is matched by an Action built from the same object and method as the one added.
    if (engine::ui::Button* map = ButtonOf(hud->BtnStoreMap))
      map->OnClick.RemoveListener(engine::Action<>(this, &PanelTutorial::OnHideButtonMap));
  }
  HideButtonTutorial(ButtonTutorialType::WorldMap);
}

void PanelTutorial::OnHideButtonDailyQuest() {
  if (UIManager* hud = UIManager::Instance()) {
    if (engine::ui::Button* quest = ButtonOf(hud->BtnQuest))
      quest->OnClick.RemoveListener(engine::Action<>(this, &PanelTutorial::OnHideButtonDailyQuest));
  }
  HideButtonTutorial(ButtonTutorialType::DailyQuest);
}

engine::GameObject* PanelTutorial::TakeHand(engine::Transform& parent) {
  if (!handTemplate) return nullptr;
  // The template's name is the pool key, so the name must match the pool that holds the hand.
  engine::GameObject* hand = KPool::Get(handTemplate->Name(), &parent);
  if (hand == nullptr) hand = &engine::Instantiate(*handTemplate, parent);
  _handGo = engine::Ref<engine::GameObject>(hand);
  return hand;
}

void PanelTutorial::ReturnHand() {
  engine::GameObject* hand = _handGo.Get();
  if (hand == nullptr) return;
  // A pooled hand is used again, so the offset from the last button is cleared before it goes
  // back.
  if (auto* handRect = hand->GetComponent<engine::ui::RectTransform>())
    handRect->SetAnchoredPosition({0.0f, 0.0f});
  if (!KPool::Return(_handGo)) engine::Object::Destroy(hand);
  // Needed after either outcome, since OnShowButtonTutorial tests this reference before it accepts
  // a new hint.
  _handGo.Reset();
}

void PanelTutorial::SetBackground(bool shown) {
  if (engine::ui::Image* background = imgBg.Get()) background->GetGameObject().SetActive(shown);
}

}  // namespace Kestrolane
