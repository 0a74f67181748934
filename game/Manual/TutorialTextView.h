#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Systems/Initializable.h"
#include "packages/tween/Tween.h"

namespace Kestrolane {

// The store's tutorial text bubble. The tutorial raises its ShowTextTut and HideTextTut events;
// a shown text grows the bubble from nothing in 0.3 s.
class TutorialTextView : public Initializable {
 public:
  static constexpr float kOpenSeconds = 0.3f;

  void Initialize() override {}
  void OnShowTextTut(const std::string& msg);
  void OnHideTextTut();

  // The bubble's text while it is shown, else null.
  const std::string* ShownText() const;

  engine::Event<const std::string&> ShowTextTut;
  engine::Event<> HideTextTut;

  // Editor fields.
  engine::Ref<engine::ui::Text> _textTut;
  engine::Ref<engine::GameObject> _bgText;

  template <class V>
  void VisitFields(V& v) {
    v("_textTut", _textTut);
    v("_bgText", _bgText);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  tween::Tween _tweenOpen;
};

}  // namespace Kestrolane
