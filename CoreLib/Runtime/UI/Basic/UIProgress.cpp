/*
 * Spreads one progress value between 0 and 1 over the bindings chosen by the mode bits. Preprocess
 * turns those bits into a list, SetProgress clamps and stores the value, and Refresh hands it to
 * each listed binding. A change of mode therefore has no effect until Preprocess runs again, and a
 * binding without a target does nothing.
 */
#include "CoreLib/Runtime/UI/Basic/UIProgress.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"

namespace vn::corelib {

void UIProgress::ImageFillBinding::Refresh(float p) {
  if (engine::ui::Image* image = target.Get()) image->SetFillAmount(p);
}

void UIProgress::AlphaBinding::Refresh(float p) {
  if (engine::ui::Graphic* graphic = target.Get()) {
    engine::ui::Color color = graphic->GetColor();
    color.a = p;
    graphic->SetColor(color);
  }
}

void UIProgress::TextBinding::Refresh(float p) {
  engine::ui::Text* label = target.Get();
  if (label == nullptr) return;
  try {
    // Progress is mapped onto the range: with min 0 and max 200, 0.25 gives 50.
    label->SetText(engine::Format(format, min + (max - min) * p));
  } catch (const std::invalid_argument& error) {
    engine::Runtime::Current().GetLog().Warning("UIProgress: the format \"" + format +
                                                "\" does not fit: " + error.what());
  }
}

void UIProgress::AnchoredPositionBinding::Refresh(float p) {
  engine::ui::RectTransform* rect = target.Get();
  if (rect == nullptr) return;
  const engine::ui::RectTransform* parent = rect->ParentRectTransform();
  if (parent == nullptr) return;
  const engine::Rect outer = parent->GetRect();
  const engine::Rect own = rect->GetRect();
  const float a = padding.x;
  const float b = padding.y;
  const engine::Vector2 anchor = rect->AnchorMin();
  engine::Vector2 position = rect->AnchoredPosition();
  if (isHorz) {
    // Padding counts in multiples of the element's own width. With padding 0.5 and 0.5, own width
    // 20, outer width 200 and anchor 0, x runs from 10 through 100 to 190.
    position.x = a * own.width + (outer.width - own.width * (a + b)) * p - outer.width * anchor.x;
  } else {
    position.y = a * own.height + (outer.height - own.height * (a + b)) * (p - anchor.y);
  }
  rect->SetAnchoredPosition(position);
}

void UIProgress::AnchoredSizeBinding::Refresh(float p) {
  engine::ui::RectTransform* rect = target.Get();
  if (rect == nullptr) return;
  engine::Vector2 anchor = rect->AnchorMax();
  (isHorz ? anchor.x : anchor.y) = p;
  rect->SetAnchorMax(anchor);
}

void UIProgress::Preprocess() {
  // Emptied first, so that a repeated call does not list a binding twice.
  list.clear();
  if (mode & ImageFill) list.push_back(&imageFill);
  if (mode & Alpha) list.push_back(&alpha);
  if (mode & Text) list.push_back(&text);
  if (mode & AnchoredPosition) list.push_back(&anchoredPos);
  if (mode & AnchoredSize) list.push_back(&anchorSize);
}

void UIProgress::SetProgress(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  // The comparison is with the last stored value, so small steps add up: from 0.5, 0.5004 is
  // ignored but 0.5012 is taken.
  if (std::abs(v - progress) < 0.001f) return;
  progress = v;
  Refresh();
}

void UIProgress::Refresh() {
  for (BaseBinding* binding : list) binding->Refresh(progress);
}

}  // namespace vn::corelib
