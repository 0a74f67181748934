/*
 * Shows and hides the text bubble in answer to its own two events, which it listens to only while
 * enabled.
 */
#include "game/Manual/TutorialTextView.h"

#include "engine/core/Transform.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void TutorialTextView::OnEnable() {
  ShowTextTut += engine::Action<const std::string&>(this, &TutorialTextView::OnShowTextTut);
  HideTextTut += engine::Action<>(this, &TutorialTextView::OnHideTextTut);
  // The bubble starts hidden at each enabling, whatever state the scene or the last use left it
  // in.
  OnHideTextTut();
}

void TutorialTextView::OnDisable() {
  ShowTextTut -= engine::Action<const std::string&>(this, &TutorialTextView::OnShowTextTut);
  HideTextTut -= engine::Action<>(this, &TutorialTextView::OnHideTextTut);
}

void TutorialTextView::OnShowTextTut(const std::string& msg) {
  // An opening still running is stopped first, so two tweens never scale the bubble together.
  _tweenOpen.Kill();
  if (engine::GameObject* bubble = _bgText.Get()) {
    bubble->SetActive(true);
    bubble->GetTransform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    _tweenOpen = tween::Scale(bubble->GetTransform(), 1.0f, kOpenSeconds);
  }
  if (engine::ui::Text* text = _textTut.Get()) text->SetText(msg);
}

void TutorialTextView::OnHideTextTut() {
  if (engine::GameObject* bubble = _bgText.Get()) bubble->SetActive(false);
}

const std::string* TutorialTextView::ShownText() const {
  const engine::GameObject* bubble = _bgText.Get();
  const engine::ui::Text* text = _textTut.Get();
  // A bubble under an inactive parent counts as hidden too.
  if (bubble == nullptr || text == nullptr || !bubble->ActiveInHierarchy()) return nullptr;
  // Points at the label's own string, so use it only while the label lives and its text is
  // unchanged.
  return &text->GetText();
}

}  // namespace Kestrolane
