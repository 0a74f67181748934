#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreLib/Runtime/Core/IKEventSource.h"
#include "CoreLib/Runtime/UI/Core/KViewAlias.h"
#include "CoreLib/Runtime/UI/Core/KViewContext.h"
#include "CoreLib/Runtime/UI/Core/KViewInfo.h"
#include "CoreLib/Runtime/UI/Core/KViewLayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vn::corelib {

// An interface-screen manager: layers of views made from templates on their first show and reused
// afterwards, and aliases that set several layers at once. Showing a view raises "KView.Show"
// (layer id, view id) on this component's own dispatcher. One instance may be the default, reached
// by the static calls; others are found by `kViewId`. Every miss is a warning and does nothing more.
class KView : public engine::Behaviour, public IKEventSource {
 public:
  static constexpr const char* MAIN_LAYER = "MAIN";
  static constexpr const char* POPUP_LAYER = "POPUP";
  static constexpr const char* SYSTEM_LAYER = "SYSTEM";
  static constexpr const char* EVENT_SHOW = "KView.Show";

  std::string kViewId;
  bool useAsDefault = false;
  std::string initViewId;
  std::vector<KViewLayer> viewLayers;
  std::vector<KViewInfo> viewInfos;
  std::vector<KViewAlias> aliases;
  std::vector<std::shared_ptr<KViewContext>> listContexts;

  // With `layerId`, the view (or hiding, "-") on that layer; else an alias, else the view on its
  // own layer.
  void ShowView(const std::string& viewIdOrAlias, std::any viewData = {},
                const std::optional<std::string>& layerId = std::nullopt);
  void HideLayer(const std::string& layerId);
  void HideLastView(const std::string& layerId);
  // Destroys every hidden view.
  void FreeUpRam();
  bool GetLayer(const std::string& layerId, KViewLayer*& result);
  bool GetView(const std::string& viewId, KViewInfo*& result);
  bool GetAlias(const std::string& alias, std::vector<std::string>& result);

  // The context whose hook is running, innermost; null outside hooks.
  static KViewContext* currentContext();
  static void PushContext(KViewContext* ctx);
  static void PopContext(KViewContext* ctx);
  static KView* GetKViewById(const std::string& id);
  static bool HasDefaultInstance();
  static void Goto(const std::string& viewId, std::any viewData = {},
                   const std::optional<std::string>& layer = std::nullopt);
  static void ShowPopup(const std::string& popupId, std::any viewData = {}, bool stack = false);
  static void HidePopup();
  static void CleanUp();

  template <class V>
  void VisitFields(V& v) {
    v("kViewId", kViewId);
    v("useAsDefault", useAsDefault);
    v("initViewId", initViewId);
    v("viewLayers", viewLayers);
    v("viewInfos", viewInfos);
    v("aliases", aliases);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Statics;
  static Statics& State();
  static KView* Default();
  void ShowViewOnLayer(const std::string& viewId, std::any viewData, KViewLayer* layer);

  std::unordered_map<std::string, std::vector<std::string>> _aliasCache;
};

}  // namespace vn::corelib
