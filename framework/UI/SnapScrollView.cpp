/*
 * Makes a horizontal scroll view come to rest on an item. Init measures the item and the view,
 * then ResetItemNormals turns the content's width into one normalized scroll position per item, so
 * it needs Init first and a new call when the content changes. Releasing a drag or slowing down
 * starts a glide to the nearest position, while GoItemPos goes to a chosen one. Both kinds of
 * glide share _coSnap, so a new one replaces the old.
 */
#include "framework/UI/SnapScrollView.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Velmorant::UI {

void SnapScrollView::Init() {
  // A second pass would register the value listener again.
  if (IsInited) return;
  IsInited = true;
  const engine::ui::RectTransform* item = RTF_Item.Get();
  const engine::ui::RectTransform* viewport = Viewport();
  _itemWidth = item != nullptr ? item->GetRect().width : 0.0f;
  // The room on either side of a centred item: a view of 500 and an item of 300 give 100.
  _padding = ((viewport != nullptr ? viewport->GetRect().width : 0.0f) - _itemWidth) * 0.5f;
  const engine::ui::HorizontalLayoutGroup* layout = HLG_Contents.Get();
  _spacing = layout != nullptr ? layout->Spacing() : 0.0f;
  OnValueChanged.Add({this, &SnapScrollView::OnScrollValueChanged});
}

void SnapScrollView::ResetItemNormals() {
  engine::ui::RectTransform* content = Content();
  // Without the rebuild the width read next could predate the latest items.
  if (content != nullptr) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  const float contentWidth = content != nullptr ? content->GetRect().width : 0.0f;
  const engine::ui::RectTransform* viewport = Viewport();
  const float viewWidth = viewport != nullptr ? viewport->GetRect().width : 0.0f;
  _itemNormlas.clear();
  // Items that take no room would never end the list, and a content no wider than the view has no
  // positions to scroll to: both are refused, leaving no items (and so no glides).
  if (_itemWidth + _spacing <= 0.0f || contentWidth - viewWidth <= 0.0f) {
    engine::Runtime::Current().GetLog().Error(
        "[SnapScrollView.ResetItemNormals] the items must take room and the content must be wider than the "
        "viewport. name: " +
        GetGameObject().Name());
    return;
  }
  if (contentWidth - _padding > 0.0f) {
    float s = 0.0f;
    // With a content of 1400, a view of 500, items of 300 and a spacing of 150, s takes 0, 450 and
    // 900, staying below 1300; divided by 900 that gives 0, 0.5 and 1.
    do {
      _itemNormlas.push_back(s / (contentWidth - viewWidth));
      s += _itemWidth + _spacing;
    } while (contentWidth - _padding > s);
  }
}

void SnapScrollView::OnBeginDrag(const engine::ui::PointerEventData& event) {
  if (DragLock) return;
  OnBeginScrollEvent.Raise();
  _isOnDrag = true;
  // A glide left running would keep writing the position against the drag.
  if (_coSnap.IsRunning()) StopRoutine(_coSnap);
  _coSnap = engine::RoutineHandle();
  ScrollRect::OnBeginDrag(event);
}

void SnapScrollView::OnDrag(const engine::ui::PointerEventData& event) {
  if (DragLock) return;
  ScrollRect::OnDrag(event);
}

void SnapScrollView::OnEndDrag(const engine::ui::PointerEventData& event) {
  if (DragLock) return;
  _isOnDrag = false;
  ScrollRect::OnEndDrag(event);
  const float speed = Velocity().x;
  // A faster release coasts on, and OnScrollValueChanged snaps once the speed has dropped to
  // _snapLimitVelocity.
  if (-_snapThreshold <= speed && speed < _snapThreshold) StartSnap();
}

void SnapScrollView::OnScrollValueChanged(engine::Vector2 /*position*/) {
  // Changes made during a glide or a drag must not start another snap.
  if (_coSnap.IsRunning() || _isOnDrag) return;
  const float speed = Velocity().x;
  if (-_snapLimitVelocity <= speed && speed <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::StartSnap() {
  if (_itemNormlas.empty()) return;
  const float from = HorizontalNormalizedPosition();
  int32_t target = 0;
  // With positions 0, 0.5 and 1, a view at 0.7 picks index 1, at a distance of 0.2 against 0.3.
  for (int32_t i = 1; i < TotalItemCount(); ++i) {
    // Strictly nearer only: on equal distance the lower index stays.
    if (std::abs(_itemNormlas[static_cast<size_t>(i)] - from) <
        std::abs(_itemNormlas[static_cast<size_t>(target)] - from)) {
      target = i;
    }
  }
  // The index changes before the glide starts, whereas Co_GoItem changes it on arrival.
  SetItemIndex(target);
  if (_coSnap.IsRunning()) StopRoutine(_coSnap);
  _coSnap = StartRoutine(Co_Snap(from, target));
}

engine::Routine SnapScrollView::Co_Snap(float from, int32_t target) {
  const float to = _itemNormlas[static_cast<size_t>(target)];
  const float duration = _snapLimitDuration;
  for (float t = 0.0f; t < duration; t += engine::Runtime::Current().GetTime().DeltaTime()) {
    SetHorizontalNormalizedPosition(from + _curve.Evaluate(t / duration) * (to - from));
    co_await engine::WaitForNextFrame();
  }
  // Written while _coSnap still counts as running, so OnScrollValueChanged ignores this last step.
  SetHorizontalNormalizedPosition(to);
  // Cleared before the event, so the handle of a glide started by a listener isn't overwritten.
  _coSnap = engine::RoutineHandle();
  OnEndedScrollEvent.Raise();
}

void SnapScrollView::GoItemPos(int32_t itemIndex, bool immediate) {
  if (itemIndex < 0 || itemIndex >= TotalItemCount()) return;
  if (immediate) {
    // Borrows the drag flag so that the jump doesn't set off a snap in OnScrollValueChanged.
    _isOnDrag = true;
    SetHorizontalNormalizedPosition(_itemNormlas[static_cast<size_t>(itemIndex)]);
    _isOnDrag = false;
    SetItemIndex(itemIndex);
    return;
  }
  // The glide starts from the stored item's position, not from where the view is now; an index out
  // of range counts as 0.
  const int32_t current = ItemIndex >= 0 && ItemIndex < TotalItemCount() ? ItemIndex : 0;
  if (_coSnap.IsRunning()) StopRoutine(_coSnap);
  _coSnap = StartRoutine(Co_GoItem(_itemNormlas[static_cast<size_t>(current)], itemIndex));
}

engine::Routine SnapScrollView::Co_GoItem(float from, int32_t itemIndex) {
  constexpr float kDuration = 0.25f;
  const float to = _itemNormlas[static_cast<size_t>(itemIndex)];
  for (float t = 0.0f; t < kDuration; t += engine::Runtime::Current().GetTime().DeltaTime()) {
    SetHorizontalNormalizedPosition(from + _curve.Evaluate(t / kDuration) * (to - from));
    co_await engine::WaitForNextFrame();
  }
  SetHorizontalNormalizedPosition(to);
  _coSnap = engine::RoutineHandle();
  SetItemIndex(itemIndex);
}

void SnapScrollView::SetItemIndex(int32_t index) {
  if (index == ItemIndex) return;
  // Stored before the event, so listeners already read the new index.
  ItemIndex = index;
  OnChangeItemIndexEvent.Raise(index);
}

}  // namespace Velmorant::UI
