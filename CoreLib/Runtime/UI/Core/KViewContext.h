#pragma once

#include <any>
#include <memory>
#include <string>

#include "CoreLib/Runtime/UI/Core/IKViewTransition.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/animation/Animation.h"

namespace vn::corelib {

class KView;
struct KViewInfo;
struct KViewLayer;

// One view made by a view stack on one layer: made on its first show, then visible or hidden, and
// reused until it is destroyed.
class KViewContext : public std::enable_shared_from_this<KViewContext> {
 public:
  KViewContext(KView* owner, KViewLayer* viewLayer, KViewInfo* viewInfo, std::any data);

  void Show();
  void Hide();
  // Brings the holder to the front of its siblings.
  void BringToTop();
  void DestroyView(bool removeFromKView);
  void RefreshViewData(std::any newViewData) { viewData = std::move(newViewData); }
  // Calls the hook on the view's transition component, if any, with this context current; what it
  // throws is logged as a warning.
  void TriggerCallback(void (IKViewTransition::*callback)());

  // "KViewContext [layerId:<layer> viewId:<view> KViewId: <owner's id>]".
  std::string ToString() const;

  engine::Ref<KView> kView;
  KViewLayer* layer = nullptr;
  KViewInfo* info = nullptr;
  std::any viewData;
  bool isVisible = true;
  engine::Ref<engine::ui::RectTransform> holder;
  engine::Ref<engine::GameObject> viewGO;
  engine::Ref<engine::Component> viewTrans;  // the instance's first IKViewTransition, if any
  engine::Ref<engine::Animation> anim;

 private:
  void MakeView();
  void LeaveLayer();
};

}  // namespace vn::corelib
