/*
 * Checks how a UI element moves between shown and hidden, with and without a canvas group. The
 * panel's hooks and its event listener append to one list, each noting what IsShowed returned at
 * that moment, so the list gives both the order of calls and the state they saw.
 */
#include "game/kit/UI/UIElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

// A panel that records its hooks next to what its listeners saw.
class RecordingPanel : public UIElement {
 public:
  std::vector<std::string> calls;

 protected:
  // Records the state seen from inside the hook, which already is the new one.
  void OnShow() override { calls.push_back(IsShowed() ? "show:shown" : "show:hidden"); }
  void OnHide() override { calls.push_back(IsShowed() ? "hide:shown" : "hide:hidden"); }
};

class UIElementTest : public testing::FrameTest {
 protected:
  UIElementTest() {
    auto& object = engine::GameObject::Create("Panel");
    group = &object.AddComponent<engine::ui::CanvasGroup>();
    panel = &object.AddComponent<RecordingPanel>();
    panel->_canvasGroup = engine::Ref<engine::ui::CanvasGroup>(group);
    // The listener shares the hooks' list; separate lists would lose the order between them.
    panel->OnElementStateChanged +=
        [this] { panel->calls.push_back(panel->IsShowed() ? "event:shown" : "event:hidden"); };
  }

  engine::ui::CanvasGroup* group = nullptr;
  RecordingPanel* panel = nullptr;
};

TEST_F(UIElementTest, ShowAndHideSetTheGroupAndRaiseTheEventBeforeTheStateChanges) {
  EXPECT_FALSE(panel->IsShowed());

  panel->ShowElement();
  EXPECT_TRUE(panel->IsShowed());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(group->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());

  panel->HideElement();
  EXPECT_FALSE(panel->IsShowed());
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->Interactable());
  EXPECT_FALSE(group->BlocksRaycasts());
  EXPECT_TRUE(panel->GetGameObject().ActiveSelf());  // a hidden panel keeps running

  // A listener still sees the old state, the hook the new one.
  EXPECT_EQ(panel->calls,
            (std::vector<std::string>{"event:hidden", "show:shown", "event:shown", "hide:hidden"}));
}

TEST_F(UIElementTest, APanelWithoutItsGroupStillTracksItsState) {
  panel->_canvasGroup = {};
  panel->ShowElement();
  EXPECT_TRUE(panel->IsShowed());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);  // untouched
  panel->HideElement();
  EXPECT_FALSE(panel->IsShowed());
  // This is the telling check: showing sets 1 anyway, but hiding would have set 0 on a group it
  // found by itself.
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

}  // namespace
}  // namespace Kestrolane
