/*
 * Drives KView through showing, hiding, reusing and destroying views, and checks the hooks, stacks
 * and warnings that result. The fixture writes small templates to a temporary content folder,
 * builds a KView with three layers and steps the runtime so that its id is registered before a
 * test body starts. Views made from the templates append to the fixture's list through a global
 * pointer. Static KView calls reach the fixture's instance because it was made first and as
 * default.
 */
#include "CoreLib/Runtime/UI/Core/KView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEventExtension.h"
#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "CoreLib/Runtime/UI/Core/KViewBase.h"
#include "CoreLib/Runtime/UI/Core/KViewButton.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Resources.h"
#include "engine/world/WorldComponents.h"
#include "tests/engine/content/ContentFixture.h"

namespace vn::corelib {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Views are built from templates, so they can't be handed the list and reach it here instead. Note
// uses the pointer unchecked: it is set before the first view exists, and no hook may run once the
// fixture's destructor has reset it.
std::vector<std::string>* g_hooks = nullptr;

// Records its hooks as "<hook>:<view>", the view named by its object.
class RecordingView : public KViewBase {
 public:
  void Init(KViewContext* context) override {
    KViewBase::Init(context);
    Note("Init");
  }
  void OnBeforeShow() override {
    Note("BeforeShow");
    if (throwOnShow) throw std::runtime_error("hook broke");
  }
  void OnAfterShow() override { Note("AfterShow"); }
  void OnBeforeHide() override { Note("BeforeHide"); }
  void OnAfterHide() override { Note("AfterHide"); }

  bool throwOnShow = false;
  template <class V>
  void VisitFields(V& v) {
    v("throwOnShow", throwOnShow);
  }

 private:
  void Note(const std::string& hook) {
    // Init is expected to run with no current context, the show and hide hooks with the view's
    // own. A push or pop out of place in KView fails here, in whichever test triggers it.
    EXPECT_EQ(KView::currentContext(), hook == "Init" ? nullptr : _context);
    g_hooks->push_back(hook + ":" + GetGameObject().Name());
  }
};

// A stacking "MAIN", a non-stacking "POPUP" that may not be emptied, and "SYSTEM".
class KViewTest : public engine::testing::ContentTest {
 protected:
  KViewTest() {
    g_hooks = &hooks;
    engine::RegisterWorldComponents();
    RegisterCoreLibComponents();
    engine::ComponentTypes::Register<RecordingView>("RecordingView");
    for (const char* name : {"Home", "Shop", "Ask", "Warn", "Toast"}) {
      // The object in the template is called "v", yet the tests expect entries such as
      // "Init:Shop", which hold only if the copy has been renamed to its view id before Init.
      Write(
          std::string("views/") + name + ".template.json",
          R"({"objects": [{"name": "v", "components": [{"type": "RecordingView", "fields": {}}, {"type": "Animation", "fields": {"clip": "in"}}]}]})");
    }
    Write(
        "views/Broken.template.json",
        R"({"objects": [{"name": "v", "components": [{"type": "RecordingView", "fields": {"throwOnShow": true}}]}]})");
    view = &Make("ui", true);
  }
  ~KViewTest() override { g_hooks = nullptr; }

  // The root stays inactive while layers, views and aliases are filled in, so the component starts
  // up with its setup complete.
  KView& Make(const std::string& id, bool asDefault) {
    engine::GameObject& root = engine::GameObject::Create("root-" + id);
    root.SetActive(false);
    auto& made = root.AddComponent<KView>();
    made.kViewId = id;
    made.useAsDefault = asDefault;
    for (const char* layer : {"MAIN", "POPUP", "SYSTEM"}) {
      engine::GameObject& parent = engine::GameObject::Create(layer);
      parent.GetTransform().SetParent(&root.GetTransform());
      KViewLayer entry;
      entry.id = layer;
      entry.parent = &parent;
      // MAIN gets allowStack and allowEmpty, POPUP neither, and SYSTEM just allowEmpty.
      entry.allowStack = entry.id == "MAIN";
      entry.allowEmpty = entry.id != "POPUP";
      made.viewLayers.push_back(entry);
    }
    auto info = [](const char* name, int32_t layer) {
      KViewInfo entry;
      entry.viewId = name;
      entry.prefab = engine::Resources::Load<engine::Template>(std::string("views/") + name);
      // An index into viewLayers, so the order of the loop above counts: 0 is MAIN, 1 POPUP, 2
      // SYSTEM.
      entry.layerIndex = layer;
      return entry;
    };
    made.viewInfos = {info("Home", 0), info("Shop", 0),  info("Ask", 1),
                      info("Warn", 1), info("Toast", 2), info("Broken", 0)};
    made.aliases = {{"shopping", {"Shop", "", "-"}}, {"short", {"Home"}}};
    root.SetActive(true);
    runtime.Step();  // Start registers the id
    return made;
  }

  // Lists view ids in stack order, the latest shown last. The id must name an existing layer of
  // view, since the pointer filled in by GetLayer is used unchecked.
  std::vector<std::string> Stack(const std::string& layerId) {
    KViewLayer* layer = nullptr;
    view->GetLayer(layerId, layer);
    std::vector<std::string> ids;
    for (const auto& context : layer->stack) ids.push_back(context->info->viewId);
    return ids;
  }

  std::vector<std::string> hooks;
  // Belongs to its game object, so it must not be used, nor Stack called, after that object is
  // destroyed.
  KView* view = nullptr;
};

TEST_F(KViewTest, ShowingHidingAndReusingViews) {
  std::vector<std::string> shows;
  KEventExtension::AddListener(view, KView::EVENT_SHOW,
                               engine::Action<std::string, std::string>(
                                   [&](std::string l, std::string v) { shows.push_back(l + "/" + v); }));
  view->ShowView("Home", 1);
  view->ShowView("Shop");
  EXPECT_THAT(Stack("MAIN"), ElementsAre("Home", "Shop"));  // stacking keeps Home visible
  const KViewContext& shop = *view->listContexts[1];
  EXPECT_EQ(shop.holder->GetTransform().SiblingIndex(), 1);
  EXPECT_EQ(shop.holder->GetGameObject().Name(), "[Container] Shop");
  EXPECT_EQ(shop.anim->PlayingClip(), "in");
  EXPECT_EQ(shop.ToString(), "KViewContext [layerId:MAIN viewId:Shop KViewId: ui]");
  hooks.clear();
  view->ShowView("Home", std::string("data"));  // visible, no duplicates: data only
  EXPECT_THAT(hooks, IsEmpty());
  // The first show passed the int 1, so this cast would throw if the new data had not replaced it.
  EXPECT_EQ(std::any_cast<std::string>(view->listContexts[0]->viewData), "data");

  view->HideLastView("MAIN");
  EXPECT_THAT(Stack("MAIN"), ElementsAre("Home"));
  view->ShowView("Shop");  // reused: no second Init
  EXPECT_THAT(hooks, ElementsAre("BeforeHide:Shop", "AfterHide:Shop", "BeforeShow:Shop", "AfterShow:Shop"));
  EXPECT_THAT(shows, ElementsAre("MAIN/Home", "MAIN/Shop", "MAIN/Shop"));

  KView::ShowPopup("Ask");
  KView::ShowPopup("Warn");  // refused hide of the only popup, then Warn replaces Ask
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning),
              Contains("Can not hide last View on layer: POPUP: allowEmpty == false!"));
  EXPECT_THAT(Stack("POPUP"), ElementsAre("Warn"));
  view->HideLastView("POPUP");
  EXPECT_THAT(Stack("POPUP"), ElementsAre("Warn"));
  KView::HidePopup();
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning),
              Contains("Can not hide layer POPUP: allowEmpty == false!"));

  view->ShowView("Toast");
  view->ShowView("shopping");  // Shop on MAIN, MAIN... layer 2 emptied, layer 3 untouched
  EXPECT_THAT(Stack("MAIN"), ElementsAre("Home", "Shop"));
  // POPUP ends up empty although its allowEmpty is false: showing an alias is not held back by
  // that flag.
  EXPECT_THAT(Stack("POPUP"), IsEmpty());
  EXPECT_THAT(Stack("SYSTEM"), ElementsAre("Toast"));
  view->ShowView("short");
  EXPECT_THAT(Stack("SYSTEM"), ElementsAre("Toast"));

  hooks.clear();
  view->HideLayer("MAIN");
  KView::CleanUp();  // destroys the hidden ones only
  // Home, Shop, Ask and Warn are hidden by now, so the context left is Toast's.
  EXPECT_EQ(view->listContexts.size(), 1u);
  view->ShowView("Shop");
  EXPECT_THAT(hooks, Contains("Init:Shop"));
}

TEST_F(KViewTest, HooksAreGuardedAndMissesWarned) {
  // The exception is caught and logged, and the show carries on to AfterShow. The context must be
  // popped all the same, or later calls would see a stale one.
  view->ShowView("Broken");
  EXPECT_THAT(hooks, ElementsAre("Init:Broken", "BeforeShow:Broken", "AfterShow:Broken"));
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), Contains("hook broke"));
  EXPECT_EQ(KView::currentContext(), nullptr);
  view->ShowView("Nope");
  view->ShowView("Home", {}, std::string(""));
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), Contains("View not found <Nope"));
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), Contains("Layer not found <"));

  KViewContext stray(view, nullptr, nullptr, {});
  KView::PopContext(&stray);
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning),
              Contains("Something wrong! Popping context out of order!"));
  KView::PushContext(&stray);
  KView::PushContext(&stray);
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning),
              Contains("Something wrong? Same context pushed twice?"));
  // One pop undoes both pushes, so the repeated push adds no second entry. It also has to come
  // before stray, a local, goes out of scope.
  KView::PopContext(&stray);
  EXPECT_EQ(KView::currentContext(), nullptr);
}

TEST_F(KViewTest, DefaultsIdsAndButtons) {
  KView& second = Make("ui", true);
  // The second instance loses its default flag and does not take over the id; the first keeps
  // both.
  EXPECT_FALSE(second.useAsDefault);
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning),
              Contains("Multiple KView instances enabled <useAsDefault>!"));
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), Contains("Duplicated kViewId: ui"));
  EXPECT_EQ(KView::GetKViewById("ui"), view);
  engine::Object::Destroy(&second.GetGameObject());
  runtime.Step();
  EXPECT_EQ(KView::GetKViewById("ui"), view);  // only that very instance leaves

  engine::GameObject& holder = engine::GameObject::Create("button");
  auto& button = holder.AddComponent<KViewButton>();
  button.viewId = "Shop";
  button.OnClick();  // the default instance, "MAIN"
  EXPECT_THAT(Stack("MAIN"), ElementsAre("Shop"));
  button.kViewId = "elsewhere";
  // An id that is set is looked up by name, so an unknown one warns even though a default instance
  // exists.
  button.OnClick();
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), Contains("KView not found: elsewhere"));

  engine::Object::Destroy(&view->GetGameObject());
  runtime.Step();
  EXPECT_FALSE(KView::HasDefaultInstance());
  EXPECT_EQ(KView::GetKViewById("ui"), nullptr);
  KView::Goto("Shop");
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), Contains("KView's default instance not found!"));
}

}  // namespace
}  // namespace vn::corelib
