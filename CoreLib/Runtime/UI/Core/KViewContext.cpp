/*
 * Carries one view through its life: building its objects, showing, hiding and destroying them.
 * Show builds the objects if there are none, then joins the layer's stack; Hide leaves that stack
 * but keeps the objects for the next Show. Hooks run around both steps with this context on
 * KView's context stack. Since hooks and list removals can drop the last outside reference, the
 * steps hold a shared pointer to themselves, so a context must be owned by a shared_ptr.
 */
#include "CoreLib/Runtime/UI/Core/KViewContext.h"

#include <algorithm>
#include <utility>

#include "CoreLib/Runtime/Core/ExceptionText.h"
#include "CoreLib/Runtime/Core/KEventExtension.h"
#include "CoreLib/Runtime/Core/KUtils.h"
#include "CoreLib/Runtime/UI/Core/IKViewInit.h"
#include "CoreLib/Runtime/UI/Core/KView.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

KViewContext::KViewContext(KView* owner, KViewLayer* viewLayer, KViewInfo* viewInfo, std::any data)
    : kView(owner), layer(viewLayer), info(viewInfo), viewData(std::move(data)) {}

std::string KViewContext::ToString() const {
  const KView* owner = kView.Get();
  return "KViewContext [layerId:" + (layer ? layer->id : std::string()) +
         " viewId:" + (info ? info->viewId : std::string()) +
         " KViewId: " + (owner ? owner->kViewId : std::string()) + "]";
}

void KViewContext::MakeView() {
  auto& holderObject = engine::GameObject::Create("[Container] " + info->viewId);
  auto& rect = holderObject.AddComponent<engine::ui::RectTransform>();
  if (engine::GameObject* parent = layer->parent.Get())
    holderObject.GetTransform().SetParent(&parent->GetTransform(), false);
  // Anchors at opposite corners with no size difference make the container fill its parent.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  holder = &rect;
  engine::GameObject* view = nullptr;
  if (info->prefab) {
    view = &engine::Instantiate(*info->prefab, holderObject.GetTransform());
  } else {
    // A view without a template gets an empty object, so the rest of the code has an instance to
    // work on.
    view = &engine::GameObject::Create(info->viewId);
    view->GetTransform().SetParent(&holderObject.GetTransform(), false);
  }
  view->SetName(info->viewId);
  view->SetActive(true);
  viewGO = view;
  // Init comes before any hook, because Show triggers the first one only after this method
  // returns.
  if (auto* init = KUtils::GetComponent<IKViewInit>(view->GetTransform())) init->Init(this);
  if (auto* transition = KUtils::GetComponent<IKViewTransition>(view->GetTransform())) {
    // Stored as a component so the reference can track its lifetime; TriggerCallback casts it back
    // to the interface.
    viewTrans = dynamic_cast<engine::Component*>(transition);
  }
  anim = view->GetComponent<engine::Animation>();
}

void KViewContext::Show() {
  const std::shared_ptr<KViewContext> keep = shared_from_this();
  if (layer == nullptr || info == nullptr) return;
  // Must come before this context is pushed, or it would hide itself. The outgoing view's hide
  // hooks therefore finish before the new view's OnBeforeShow.
  if (!layer->allowStack) layer->HideLast();
  if (!viewGO) MakeView();
  TriggerCallback(&IKViewTransition::OnBeforeShow);
  if (engine::Animation* animation = anim.Get()) animation->Play();
  isVisible = true;
  if (engine::GameObject* view = viewGO.Get()) view->SetActive(true);
  layer->stack.push_back(keep);
  if (layer->allowStack) BringToTop();
  KEventExtension::Dispatch(kView.Get(), KView::EVENT_SHOW, layer->id, info->viewId);
  TriggerCallback(&IKViewTransition::OnAfterShow);
}

void KViewContext::Hide() {
  const std::shared_ptr<KViewContext> keep = shared_from_this();
  TriggerCallback(&IKViewTransition::OnBeforeHide);
  isVisible = false;
  // OnBeforeHide can still read the data; OnAfterHide finds it empty.
  viewData.reset();
  LeaveLayer();
  if (engine::GameObject* view = viewGO.Get()) view->SetActive(false);
  TriggerCallback(&IKViewTransition::OnAfterHide);
}

void KViewContext::LeaveLayer() {
  if (layer == nullptr) return;
  std::erase_if(layer->stack,
                [this](const std::shared_ptr<KViewContext>& context) { return context.get() == this; });
}

void KViewContext::BringToTop() {
  if (engine::ui::RectTransform* rect = holder.Get()) {
    engine::Transform& transform = rect->GetTransform();
    const engine::Transform* parent = transform.Parent();
    // The last sibling index is the front: with four children the holder moves to index 3.
    if (parent != nullptr) transform.SetSiblingIndex(static_cast<int32_t>(parent->ChildCount()) - 1);
  }
}

void KViewContext::DestroyView(bool removeFromKView) {
  const std::shared_ptr<KViewContext> keep = shared_from_this();
  // A view destroyed while visible leaves its layer without its hide hooks being called.
  if (isVisible) {
    engine::Runtime::Current().GetLog().Warning("Deleting a visible view?");
    isVisible = false;
    viewData.reset();
    LeaveLayer();
  }
  if (removeFromKView) {
    if (KView* owner = kView.Get()) {
      std::erase_if(owner->listContexts,
                    [this](const std::shared_ptr<KViewContext>& c) { return c.get() == this; });
    }
  }
  if (engine::GameObject* view = viewGO.Get()) engine::Object::Destroy(view);
  if (engine::ui::RectTransform* rect = holder.Get()) engine::Object::Destroy(&rect->GetGameObject());
  // With the layer and info cleared, a later Show on this context returns at once.
  kView.Reset();
  layer = nullptr;
  info = nullptr;
  holder.Reset();
  viewGO.Reset();
  viewTrans.Reset();
  anim.Reset();
}

void KViewContext::TriggerCallback(void (IKViewTransition::*callback)()) {
  auto* transition = dynamic_cast<IKViewTransition*>(viewTrans.Get());
  if (callback == nullptr || transition == nullptr) return;
  KView::PushContext(this);
  try {
    (transition->*callback)();
  } catch (...) {
    engine::Runtime::Current().GetLog().Warning(CurrentExceptionText());
  }
  KView::PopContext(this);
}

}  // namespace vn::corelib
