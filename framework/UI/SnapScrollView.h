#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/animation/AnimationCurve.h"

namespace Velmorant::UI {

// A horizontal scroll view of equal-width items that, after a drag or a fling, glides to the
// nearest item and reports the current item index. The owner calls Init and ResetItemNormals once
// the items are laid out; the item positions assume a content wider than the viewport.
class SnapScrollView : public engine::ui::ScrollRect {
 public:
  void Init();
  // The normalised horizontal position of each item, from the content's layout.
  void ResetItemNormals();
  // Moves to the item, at once or over 0.25 s; nothing for an index out of range.
  void GoItemPos(int32_t itemIndex, bool immediate);
  // Stores the index; a change raises OnChangeItemIndexEvent.
  void SetItemIndex(int32_t index);

  int32_t TotalItemCount() const { return static_cast<int32_t>(_itemNormlas.size()); }
  const std::vector<float>& ItemNormals() const { return _itemNormlas; }
  bool IsSnapping() const { return _coSnap.IsRunning(); }

  void OnBeginDrag(const engine::ui::PointerEventData& event) override;
  void OnDrag(const engine::ui::PointerEventData& event) override;
  void OnEndDrag(const engine::ui::PointerEventData& event) override;

  bool IsInited = false;
  int32_t ItemIndex = 0;
  engine::Event<> OnBeginScrollEvent;
  engine::Event<> OnEndedScrollEvent;
  engine::Event<int32_t> OnChangeItemIndexEvent;
  // While set, drags are ignored completely.
  bool DragLock = false;

  template <class V>
  void VisitFields(V& v) {
    ScrollRect::VisitFields(v);
    v("HLG_Contents", HLG_Contents);
    v("RTF_Item", RTF_Item);
    v("_curve", _curve);
    v("_snapLimitVelocity", _snapLimitVelocity);
    v("_snapLimitDuration", _snapLimitDuration);
    v("_snapThreshold", _snapThreshold);
  }

 private:
  // The value-changed listener: a free-running scroll snaps once it has slowed to the limit.
  void OnScrollValueChanged(engine::Vector2 position);
  void StartSnap();
  engine::Routine Co_Snap(float from, int32_t target);
  engine::Routine Co_GoItem(float from, int32_t itemIndex);

  engine::Ref<engine::ui::HorizontalLayoutGroup> HLG_Contents;
  engine::Ref<engine::ui::RectTransform> RTF_Item;
  engine::AnimationCurve _curve;
  float _snapLimitVelocity = 0.0f;
  float _snapLimitDuration = 0.0f;
  float _snapThreshold = 10.0f;
  float _itemWidth = 0.0f;
  float _spacing = 0.0f;
  float _padding = 0.0f;
  std::vector<float> _itemNormlas;
  bool _isOnDrag = false;
  engine::RoutineHandle _coSnap;
};

}  // namespace Velmorant::UI
