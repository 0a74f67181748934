#pragma once

#include <memory>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Manual/ButtonTutorialType.h"

namespace Kestrolane {

// The display's hand-hint overlay: for a button new to the player it dims the screen, puts a hand
// beside the button and a text in the bubble; tapping the button ends the hint. Inside the world
// map it shows a hand in its centre until the map ground is first tapped.
class PanelTutorial : public engine::Behaviour {
 public:
  static constexpr const char* SHOW_BUTTON_TUTORIAL = "SHOW_BUTTON_TUTORIAL";
  static constexpr const char* HIDE_BUTTON_TUTORIAL = "HIDE_BUTTON_TUTORIAL";
  static constexpr const char* CHECK_TUT = "CHECK_TUT";
  static constexpr const char* DELAY_SHOW_TUT = "DELAY_SHOW_TUT";
  static constexpr const char* DELAY_SHOW_HAND = "DELAY_SHOW_HAND";

  // Asks the display for the hints whose buttons are new: the daily quests', then the world map's.
  void CheckTutorial();
  void OnShowButtonTutorial(ButtonTutorialType type, engine::ui::RectTransform* rect);
  void HideButtonTutorial(ButtonTutorialType type);
  void HideButtonWorldMapInside();
  // The dimming background on, and the hand beside the button, under the button's parent.
  void SpawnUIHandPress(engine::ui::RectTransform* rect);
  void OnHideButtonMap();
  void OnHideButtonDailyQuest();

  // The hand that is out, or null.
  engine::GameObject* Hand() const { return _handGo.Get(); }

  // Editor fields.
  engine::Ref<engine::ui::Image> imgBg;
  std::shared_ptr<const engine::Template> handTemplate;
  engine::Vector2 offsetAnchor;

  template <class V>
  void VisitFields(V& v) {
    v("imgBg", imgBg);
    v("handTemplate", handTemplate);
    v("offsetAnchor", offsetAnchor);
  }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  // The hand from its pool under `parent`, or a new copy of the template when the pool gives none.
  engine::GameObject* TakeHand(engine::Transform& parent);
  // Puts the hand back (anchored at the centre) into its pool, or destroys a copy without one.
  void ReturnHand();
  void SetBackground(bool shown);

  engine::Ref<engine::GameObject> _handGo;
};

}  // namespace Kestrolane
