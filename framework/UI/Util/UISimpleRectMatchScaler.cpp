/*
 * Sets the element's local scale once, at start, from the ratio of its parent's rectangle to its
 * own. If the parent or either rectangle is missing, it logs an error and leaves the scale as it
 * was.
 */
#include "framework/UI/Util/UISimpleRectMatchScaler.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Velmorant::UI::Util {

namespace {

constexpr const char* kPrefix = "[UISimpleRectMatchScaler.Start] ";

}  // namespace

void UISimpleRectMatchScaler::Start() {
  engine::Log& log = engine::Runtime::Current().GetLog();
  const engine::Transform* parent = GetTransform().Parent();
  if (parent == nullptr) {
    log.Error(std::string(kPrefix) + "부모를 찾을 수 없습니다. name: " + GetGameObject().Name());
    return;
  }
  const auto* parentRect = parent->GetGameObject().GetComponent<engine::ui::RectTransform>();
  if (parentRect == nullptr) {
    log.Error(std::string(kPrefix) +
              "부모의 RectTransform 을 찾을 수 없습니다. name: " + GetGameObject().Name());
    return;
  }
  const auto* ownRect = GetComponent<engine::ui::RectTransform>();
  if (ownRect == nullptr) {
    log.Error(std::string(kPrefix) + "RectTransform 을 찾을 수 없습니다. name: " + GetGameObject().Name());
    return;
  }
  const engine::Rect p = parentRect->GetRect();
  const engine::Rect own = ownRect->GetRect();
  float s = 1.0f;
  switch (_matchMode) {
    case EMatchMode::Width:
      s = p.width / own.width;
      break;
    case EMatchMode::Height:
      s = p.height / own.height;
      break;
    case EMatchMode::Expand:
      // The differences are signed, and the axis with the larger own-minus-parent value sets the
      // scale, width on a tie. Own 1000 by 700 in 800 by 600 compares 200 with 100 and takes the
      // width: 0.8.
      s = (own.width - p.width) < (own.height - p.height) ? p.height / own.height : p.width / own.width;
      break;
  }
  GetTransform().SetLocalScale({s, s, s});
}

}  // namespace Velmorant::UI::Util
