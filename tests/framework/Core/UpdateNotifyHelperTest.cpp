/*
 * Checks the helper that loads an update popup from a template and passes the user's answer back.
 * A settings record names the template, the template must carry a component with the popup
 * interface, and the view is then kept and used again for later popups. The tests write these
 * records as content files and answer the popup through a view of their own. When no popup can be
 * shown, the caller still gets an answer, NotNow, so it is never left waiting.
 */
#include "framework/Core/UpdateNotifyHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/Behaviour.h"
#include "framework/Core/IUpdateNotifyPopupView.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

using Velmorant::Core::IUpdateNotifyPopupView;
using Velmorant::Core::UpdateNotifyHelper;
using EResult = UpdateNotifyHelper::EResult;
using Strings = std::vector<std::string>;

// The popup view of the tests' template: it keeps the close callback for the test to answer.
class UpdateNoticeTestView : public engine::Behaviour, public IUpdateNotifyPopupView {
 public:
  void Show(engine::Action<EResult> onCloseCallback) override {
    ++shows;
    // A second Show replaces the callback of the first, so Close answers the latest caller.
    _onClose = std::move(onCloseCallback);
  }
  void Hide() override { ++hides; }
  void Close(EResult result) { _onClose(result); }

  template <class V>
  void VisitFields(V& /*v*/) {}

  int shows = 0;
  int hides = 0;

 private:
  engine::Action<EResult> _onClose;
};

class UpdateNotifyHelperTest : public engine::testing::ContentTest {
 protected:
  UpdateNotifyHelperTest() {
    // The name must equal the type written in the template below, since that is how the component
    // is found.
    engine::ComponentTypes::Register<UpdateNoticeTestView>("UpdateNoticeTestView");
    Write(
        "popups/UpdateNotice.template.json",
        R"({"objects": [{"name": "UpdateNotice", "components": [{"type": "Stock"}, {"type": "UpdateNoticeTestView"}]}]})");
    Write("popups/Plain.template.json",
          R"({"objects": [{"name": "Plain", "components": [{"type": "Stock"}]}]})");
  }

  // The path is the template's without ".template.json". It is pasted into the JSON unescaped, so
  // it must not contain quotes or backslashes. A second call overwrites the record.
  void Settings(const std::string& viewPath) {
    Write("Velmorant/UpdateNotifySettings.json", R"({"_viewPrefabPath": ")" + viewPath + R"("})");
  }

  // Records each result the popup hands back.
  engine::Action<EResult> Recorder() {
    return [this](EResult result) { results.push_back(result); };
  }

  // Searches all live objects, so it also finds a view kept across loads, and gives null when none
  // was created.
  UpdateNoticeTestView* View() {
    for (engine::GameObject* object : runtime.AllObjects()) {
      if (auto* view = object->GetComponent<UpdateNoticeTestView>()) return view;
    }
    return nullptr;
  }

  std::vector<EResult> results;
};

TEST_F(UpdateNotifyHelperTest, OnePopupAtATimeAndItsResultReachesTheCaller) {
  Settings("popups/UpdateNotice");
  UpdateNotifyHelper::ShowPopup(Recorder());
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(UpdateNotifyHelper::IsVisiblePopup());
  EXPECT_EQ(View()->shows, 1);
  EXPECT_EQ(runtime.Scenes().PersistentScene().RootCount(), 1u) << "the view is kept across loads";

  // The second caller is answered through its own callback and the view is not shown again; the
  // first caller's answer is still open until Close.
  UpdateNotifyHelper::ShowPopup(Recorder());
  EXPECT_EQ(results, std::vector<EResult>{EResult::NotNow}) << "answered at once while visible";
  EXPECT_EQ(View()->shows, 1);

  View()->Close(EResult::Update);
  EXPECT_EQ(results, (std::vector<EResult>{EResult::NotNow, EResult::Update}));
  EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());

  UpdateNotifyHelper::ShowPopup(Recorder());
  EXPECT_EQ(View()->shows, 2) << "shown again, by the same view";
  EXPECT_TRUE(UpdateNotifyHelper::IsVisiblePopup());
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(UpdateNotifyHelperTest, HidingAVisiblePopupHidesTheViewWithoutAnAnswer) {
  Settings("popups/UpdateNotice");
  // Hiding before anything was shown must do nothing. Of the two calls after ShowPopup the first
  // hides the view and the second finds nothing visible, hence a count of one.
  UpdateNotifyHelper::HidePopup();
  UpdateNotifyHelper::ShowPopup(Recorder());
  UpdateNotifyHelper::HidePopup();
  UpdateNotifyHelper::HidePopup();
  EXPECT_EQ(View()->hides, 1);
  EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
  EXPECT_TRUE(results.empty());
}

TEST_F(UpdateNotifyHelperTest, EachFailureToLoadTheViewHasItsOwnLine) {
  struct Case {
    const char* settingsPath;  // null: no settings record
    std::string line;
  };
  // The case without a settings record has to stay first, because the later cases write one and
  // nothing removes it.
  for (const Case& c : {
           Case{nullptr, "[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다."},
           Case{"", "[UpdateNotifyHelper.TryLoadView] 셋팅에 뷰 프리팹 경로가 없습니다."},
           Case{"popups/Missing",
                "[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : popups/Missing"},
           Case{"popups/Plain",
                "[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : "
                "popups/Plain"},
       }) {
    SCOPED_TRACE(c.line);
    log.Clear();
    results.clear();
    // Drops what the previous case loaded, so the settings are read again from the newly written
    // record.
    engine::Resources::UnloadUnusedAssets();
    if (c.settingsPath != nullptr) Settings(c.settingsPath);
    EXPECT_FALSE(UpdateNotifyHelper::TryLoadView());
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), Strings{c.line});
    UpdateNotifyHelper::ShowPopup(Recorder());
    // A failed load still answers the caller, and leaves no popup marked as visible.
    EXPECT_EQ(results, std::vector<EResult>{EResult::NotNow});
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
  }
  // The Plain template does produce a copy before the search for the view fails, and a step is run
  // so that its removal has taken effect.
  runtime.Step();
  EXPECT_EQ(View(), nullptr);
  EXPECT_EQ(runtime.AllObjects().size(), 0u) << "a copy without a view is not left behind";
}

}  // namespace
