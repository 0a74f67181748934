/*
 * Decides which view appears on which layer and keeps the registry of view stacks. A request is
 * resolved to a layer, then either reuses a context from listContexts or makes a new one, and the
 * context itself runs the show and hide steps. Contexts stay listed after hiding until FreeUpRam
 * drops them. The default instance, the id map and the stack of running hooks are shared by all
 * instances of one runtime.
 */
#include "CoreLib/Runtime/UI/Core/KView.h"

#include <utility>

#include "CoreLib/Runtime/Core/KData.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

namespace {

void Warn(std::string message) {
  engine::Runtime::Current().GetLog().Warning(std::move(message));
}

}  // namespace

// Kept by the runtime, not by an instance. The context pointers are non-owning and stay valid
// because a context is pushed only while its own hook runs.
struct KView::Statics {
  std::vector<KViewContext*> contextStack;
  std::unordered_map<std::string, engine::Ref<KView>> kViewMap;
  engine::Ref<KView> defaultInst;
};

KView::Statics& KView::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

void KView::Awake() {
  Statics& state = State();
  if (useAsDefault) {
    // The first instance to wake wins and survives scene loads; a later claimant has its flag
    // cleared and goes on as an ordinary instance.
    if (!state.defaultInst) {
      state.defaultInst = this;
      engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
    } else {
      useAsDefault = false;
      Warn("Multiple KView instances enabled <useAsDefault>!");
    }
  }
  for (size_t i = 0; i < viewLayers.size(); ++i) viewLayers[i].index = static_cast<int32_t>(i);
  for (size_t i = 0; i < viewInfos.size(); ++i) viewInfos[i].index = static_cast<int32_t>(i);
  if (!initViewId.empty()) ShowView(initViewId);
}

// Registration waits until Start, so GetKViewById can't find this instance during Awake. On a
// duplicate id, emplace leaves the first holder in place.
void KView::Start() {
  if (kViewId.empty()) return;
  if (!State().kViewMap.emplace(kViewId, this).second) Warn("Duplicated kViewId: " + kViewId);
}

void KView::OnDestroy() {
  Statics& state = State();
  if (!kViewId.empty()) {
    // Only this very instance leaves: a duplicate that never registered keeps the first one's id.
    if (const auto held = state.kViewMap.find(kViewId);
        held != state.kViewMap.end() && held->second.Get() == this) {
      state.kViewMap.erase(held);
    }
  }
  if (state.defaultInst.Get() == this) state.defaultInst.Reset();
}

void KView::ShowView(const std::string& viewIdOrAlias, std::any viewData,
                     const std::optional<std::string>& layerId) {
  // An explicit layer bypasses the alias lookup, so the name is then taken as a plain view id.
  if (layerId) {
    KViewLayer* layer = nullptr;
    if (!GetLayer(*layerId, layer)) return;
    ShowViewOnLayer(viewIdOrAlias, std::move(viewData), layer);
    return;
  }
  std::vector<std::string> entries;
  if (GetAlias(viewIdOrAlias, entries)) {
    // A short alias sets the layers it covers.
    for (size_t i = 0; i < viewLayers.size() && i < entries.size(); ++i) {
      // The data is copied, not moved, because the following layers need it too. With three layers
      // and the entries "home" and "-", the first shows home, the second stays as it is and the
      // third is not touched.
      ShowViewOnLayer(entries[i], viewData, &viewLayers[i]);
    }
    return;
  }
  KViewInfo* info = nullptr;
  if (!GetView(viewIdOrAlias, info)) return;
  // An index outside the layer list becomes null, which ShowViewOnLayer turns into a warning.
  KViewLayer* layer = info->layerIndex >= 0 && static_cast<size_t>(info->layerIndex) < viewLayers.size()
                          ? &viewLayers[static_cast<size_t>(info->layerIndex)]
                          : nullptr;
  ShowViewOnLayer(viewIdOrAlias, std::move(viewData), layer);
}

void KView::ShowViewOnLayer(const std::string& viewId, std::any viewData, KViewLayer* layer) {
  if (layer == nullptr) {
    Warn("Layer should not be null!");
    return;
  }
  if (viewId == "-") return;
  if (viewId.empty()) {
    layer->HideAll();
    return;
  }
  // A hidden context of the same view on this layer is shown again with the new data. A visible
  // one only has its data replaced, with no hooks or event, unless the layer allows duplicates;
  // then the search goes on and may end in a second context.
  for (const std::shared_ptr<KViewContext>& context : listContexts) {
    if (context->layer != layer || context->info == nullptr || context->info->viewId != viewId) continue;
    if (!context->isVisible) {
      context->viewData = std::move(viewData);
      // The loop variable refers into listContexts, which hooks run by Show may change, so a copy
      // holds the context.
      const std::shared_ptr<KViewContext> keep = context;
      keep->Show();
      return;
    }
    if (!layer->allowDuplicated) {
      context->RefreshViewData(std::move(viewData));
      return;
    }
  }
  KViewInfo* info = nullptr;
  if (!GetView(viewId, info)) return;
  // The context stores plain pointers into viewLayers and viewInfos, so those vectors must not be
  // resized or reordered while contexts exist.
  auto context = std::make_shared<KViewContext>(this, layer, info, std::move(viewData));
  listContexts.push_back(context);
  context->Show();
}

void KView::HideLayer(const std::string& layerId) {
  KViewLayer* layer = nullptr;
  if (!GetLayer(layerId, layer)) return;
  if (!layer->allowEmpty) {
    Warn("Can not hide layer " + layerId + ": allowEmpty == false!");
    return;
  }
  layer->HideAll();
}

void KView::HideLastView(const std::string& layerId) {
  KViewLayer* layer = nullptr;
  if (!GetLayer(layerId, layer)) return;
  // Only the last remaining view is protected; with two or more on the stack the top one may go.
  if (!layer->allowEmpty && layer->stack.size() == 1) {
    Warn("Can not hide last View on layer: " + layerId + ": allowEmpty == false!");
    return;
  }
  layer->HideLast();
}

void KView::FreeUpRam() {
  // Walking backwards keeps the indexes still to be visited valid after an erase. DestroyView gets
  // false because this loop removes the list entry itself.
  for (size_t i = listContexts.size(); i-- > 0;) {
    const std::shared_ptr<KViewContext> context = listContexts[i];
    if (context->isVisible) continue;
    context->DestroyView(false);
    listContexts.erase(listContexts.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool KView::GetLayer(const std::string& layerId, KViewLayer*& result) {
  for (KViewLayer& layer : viewLayers) {
    if (layer.id == layerId) {
      result = &layer;
      return true;
    }
  }
  Warn("Layer not found <" + layerId);
  return false;
}

bool KView::GetView(const std::string& viewId, KViewInfo*& result) {
  for (KViewInfo& info : viewInfos) {
    if (info.viewId == viewId) {
      result = &info;
      return true;
    }
  }
  Warn("View not found <" + viewId);
  return false;
}

bool KView::GetAlias(const std::string& alias, std::vector<std::string>& result) {
  // Built on first use and again whenever the two sizes differ; a change that keeps the number of
  // aliases the same is not noticed.
  if (_aliasCache.size() != aliases.size()) {
    KData::BuildMap(_aliasCache, &aliases, [](const KViewAlias& entry, int32_t) {
      return std::pair<std::optional<std::string>, std::vector<std::string>>(entry.alias, entry.layerViewIds);
    });
  }
  const auto found = _aliasCache.find(alias);
  if (found == _aliasCache.end()) return false;
  result = found->second;
  return true;
}

KViewContext* KView::currentContext() {
  const std::vector<KViewContext*>& stack = State().contextStack;
  return stack.empty() ? nullptr : stack.back();
}

void KView::PushContext(KViewContext* ctx) {
  // Only the innermost context is compared, so a context may appear again further down when hooks
  // nest.
  if (ctx != nullptr && ctx == currentContext()) {
    Warn("Something wrong? Same context pushed twice?");
    return;
  }
  State().contextStack.push_back(ctx);
}

// Pops must mirror pushes exactly; a context that is not on top is left where it is.
void KView::PopContext(KViewContext* ctx) {
  if (ctx == nullptr || ctx != currentContext()) {
    Warn("Something wrong! Popping context out of order!");
    return;
  }
  State().contextStack.pop_back();
}

KView* KView::GetKViewById(const std::string& id) {
  Statics& state = State();
  const auto found = state.kViewMap.find(id);
  return found == state.kViewMap.end() ? nullptr : found->second.Get();
}

KView* KView::Default() {
  return State().defaultInst.Get();
}

bool KView::HasDefaultInstance() {
  if (Default() != nullptr) return true;
  Warn("KView's default instance not found!");
  return false;
}

void KView::Goto(const std::string& viewId, std::any viewData, const std::optional<std::string>& layer) {
  if (!HasDefaultInstance()) return;
  Default()->ShowView(viewId, std::move(viewData), layer);
}

void KView::ShowPopup(const std::string& popupId, std::any viewData, bool stack) {
  if (!HasDefaultInstance()) return;
  KView* view = Default();
  // Hides just the top popup; those beneath it stay open.
  if (!stack) view->HideLastView(POPUP_LAYER);
  view->ShowView(popupId, std::move(viewData), std::string(POPUP_LAYER));
}

void KView::HidePopup() {
  if (HasDefaultInstance()) Default()->HideLayer(POPUP_LAYER);
}

void KView::CleanUp() {
  if (HasDefaultInstance()) Default()->FreeUpRam();
}

}  // namespace vn::corelib
