/*
 * Checks two screen overlays, a loading cover and a toast message, from showing to hiding. Each
 * test writes JSON templates and settings, calls the static entry points, and then steps the
 * runtime by hand so that fades, spins and holds reach known moments. Completion callbacks append
 * names to one shared list, which shows whether they ran and in which order. Leaving out a
 * settings file or a template exercises the fallbacks and their log messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiComponents.h"
#include "framework/Util/FrameworkComponents.h"
#include "framework/Util/STM/SimpleToastMessage.h"
#include "framework/Util/STM/SimpleToastMessageView.h"
#include "framework/Util/SimpleLoading/SimpleLoading.h"
#include "framework/Util/SimpleLoading/SimpleLoadingView.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

using Velmorant::Util::SimpleLoading;
using Velmorant::Util::STM::SimpleToastMessage;

// The numeric refs tie the view's fields to objects by id, so an id changed in one place must
// change in the other. One object can serve several fields: 10 is both the root of the full cover
// and the holder of its CanvasGroup. The names Full, Picture and Parts are also used as lookup
// paths by the tests.
constexpr const char* kCurtain = R"({"objects": [{"id": 1, "name": "SimpleLoadingView",
  "components": [{"type": "SimpleLoadingView", "fields": {
    "_fullOfScreen.Self": {"ref": 10}, "_fullOfScreen.CanvasGroup": {"ref": 10}, "_fullOfScreen.Dimd": {"ref": 11},
    "_fullOfScreen.Thumbnail": {"ref": 12}, "_fullOfScreen.ThumbnailRtf": {"ref": 12},
    "_partsOfScreen.Self": {"ref": 20}, "_partsOfScreen.CanvasGroup": {"ref": 20}, "_partsOfScreen.Dimd": {"ref": 21},
    "_partsOfScreen.Thumbnail": {"ref": 22}, "_partsOfScreen.ThumbnailRtf": {"ref": 22}}}],
  "children": [
    {"id": 10, "name": "Full", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}], "children": [
      {"id": 11, "name": "Dimd", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"id": 12, "name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"id": 20, "name": "Parts", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}], "children": [
      {"id": 21, "name": "Dimd", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"id": 22, "name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]})";

// Align starts at (5, 5), so that the offset from the settings is seen to be added and not to
// replace it. The curve is a straight line from 0 to 1, which keeps progress proportional to time.
constexpr const char* kToast = R"({"objects": [{"id": 1, "name": "SimpleToastMessageView",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                 {"type": "SimpleToastMessageView", "fields": {"_rtfAlign": {"ref": 2}, "_itemView": {"ref": 3}}}],
  "children": [{"id": 2, "name": "Align", "position": [5, 5, 0], "components": [{"type": "RectTransform"}],
    "children": [{"id": 3, "name": "Item", "components": [
      {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Image"},
      {"type": "SimpleToastMessageItemView", "fields": {"_imageBg": {"ref": 3}, "_tmpMessage": {"ref": 4},
        "_canvasGroup": {"ref": 3}, "_rtfSelf": {"ref": 3},
        "_curve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                            {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}}}],
      "children": [{"id": 4, "name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})";

class OverlaysTest : public engine::testing::ContentTest {
 protected:
  // The component types must be registered before a template is loaded, because the JSON refers to
  // them by name.
  OverlaysTest() {
    engine::RegisterUiComponents();
    Velmorant::Util::RegisterFrameworkComponents();
  }
  // Writes the template and, unless given null, the settings. The default fades last 0.5 s each
  // way, and a speed of 1 turns the icon once a second.
  void Curtain(const char* settings = R"({"_fullOfScreen": {"Duration_show": 0.5, "Duration_hide": 0.5,
      "Thumbnail": {"name": "pic", "size": [2, 2]}}, "_partsOfScreen": {"DirectingSpeed": 1}})") {
    Write("SimpleLoadingView.template.json", kCurtain);
    if (settings != nullptr) Write("Velmorant/SimpleLoadingSettings.json", settings);
  }
  // Passing false would leave the settings file out; the offset and sorting order written here are
  // read back in the first toast test.
  void Toast(bool settings = true) {
    Write("SimpleToastMessageView.template.json", kToast);
    if (settings)
      Write("Velmorant/SimpleToastMessageSettings.json", R"({"_posOffset": [0, 10], "_sortingOrder": 30})");
  }
  // Requires an existing view, since the result of View() is dereferenced without a check.
  float FullAlpha() {
    return SimpleLoading::View()
        ->GetTransform()
        .Find("Full")
        ->GetGameObject()
        .GetComponent<engine::ui::CanvasGroup>()
        ->Alpha();
  }
  // The path must exist below the view, because the found transform is dereferenced directly.
  engine::GameObject& Part(const char* path) {
    return SimpleLoading::View()->GetTransform().Find(path)->GetGameObject();
  }
  // Advances in steps of 0.05 s. The small slack absorbs rounding in the running sum: 0.25 s must
  // take 5 steps, and a sum just under 0.25 would otherwise add a sixth.
  void Steps(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) runtime.Step(0.05f);
  }
  // Names are kept in the order the callbacks ran.
  std::vector<std::string> calls;
  // The callback captures the fixture, so it must not run after the test object is gone.
  std::function<void()> Note(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(OverlaysTest, FullCoverFadesAndASecondShowOnlyAnswers) {
  Curtain();
  SimpleLoading::ShowFullOfScreen(Note("show1"));
  ASSERT_NE(SimpleLoading::View(), nullptr) << (log.Messages().empty() ? "" : log.Messages().front());
  EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
  EXPECT_TRUE(Part("Full/Picture").ActiveSelf());
  // The cover is already showing, so the second callback runs at once while the first still waits
  // for its fade to finish.
  SimpleLoading::ShowFullOfScreen(Note("show2"));
  EXPECT_EQ(calls, (std::vector<std::string>{"show2"}));
  Steps(0.25f);
  // One step changes alpha by 0.05 / 0.5 = 0.1, so the tolerance is a little over half a step.
  EXPECT_NEAR(FullAlpha(), 0.5f, 0.06f);

  SimpleLoading::HideFullOfScreen(Note("hide"));  // halfway: the fade-in's callback runs at once
  EXPECT_EQ(calls, (std::vector<std::string>{"show2", "show1"}));
  EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
  float from = FullAlpha();
  Steps(0.25f);
  EXPECT_NEAR(FullAlpha(), from / 2.0f, 0.06f);  // the whole 0.5 s from where it stood
  EXPECT_TRUE(Part("Full").ActiveSelf());
  // Together with the earlier 0.25 s this makes 0.55 s, one step beyond the fade. The callback,
  // the zero alpha and the deactivation are all due by then.
  Steps(0.3f);
  EXPECT_EQ(calls.back(), "hide");
  EXPECT_EQ(FullAlpha(), 0.0f);
  EXPECT_FALSE(Part("Full").ActiveSelf());
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(OverlaysTest, PartialCoverSpinsAndGivesWayToTheFullOne) {
  Curtain();
  SimpleLoading::ShowPartsOfScreen();
  EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
  Steps(0.25f);
  EXPECT_NEAR(SimpleLoading::View()->IconAngle(), -90.0f, 1e-3f);  // one turn a second, clockwise
  // The full cover takes over in the same call: the partial one is already inactive before another
  // frame runs.
  SimpleLoading::ShowFullOfScreen(nullptr);
  EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
  EXPECT_FALSE(Part("Parts").ActiveSelf());
  // The angle is sampled after the switch and compared two frames later, which catches an icon
  // still turning while hidden.
  float angle = SimpleLoading::View()->IconAngle();
  Steps(0.1f);
  EXPECT_EQ(SimpleLoading::View()->IconAngle(), angle);  // stopped
  SimpleLoading::ShowPartsOfScreen();                    // not over the full cover
  EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
}

TEST_F(OverlaysTest, CurtainWithoutSettingsOrTemplate) {
  // A visibility query must not try to load anything, which is why the log is still empty
  // afterwards.
  EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());  // makes nothing
  EXPECT_TRUE(log.Messages().empty());
  // Running the callback even without a view keeps a caller that waits for the cover from waiting
  // forever.
  SimpleLoading::ShowFullOfScreen(Note("done"));  // no view: completes at once
  EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{"[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.",
                                      "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다."}));
  log.Clear();
  Curtain(nullptr);  // the template appears, the settings stay missing
  // The earlier failure is not remembered: this call looks for both files again, finds the
  // template and reports just the settings.
  SimpleLoading::ShowFullOfScreen(Note("shown"));
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{"[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다."}));
  // With no settings there is no thumbnail to show, so its object is switched off.
  EXPECT_FALSE(Part("Full/Picture").ActiveSelf());
  Steps(0.25f);
  EXPECT_EQ(calls.back(), "shown");  // the default 0.25 s
  // These calls have no checks after them; they have to get through without settings, the second
  // with a null callback.
  SimpleLoading::ShowPartsOfScreen();
  SimpleLoading::HideFullOfScreen(nullptr);
}

// The toast rises for 0.25 s, holds for 2 s and rises out for 0.25 s, which adds up to 2.5 s, or
// 150 frames at 60 per second.
TEST_F(OverlaysTest, ToastRisesHoldsAndRisesOut) {
  Toast();
  SimpleToastMessage::Show("hello", Note("done"));
  auto* view = SimpleToastMessage::View();
  ASSERT_NE(view, nullptr);
  auto* item = view->Item();
  auto& rect = *item->GetGameObject().GetComponent<engine::ui::RectTransform>();
  auto& group = *item->GetGameObject().GetComponent<engine::ui::CanvasGroup>();
  EXPECT_EQ(item->GetTransform().Find("Label")->GetGameObject().GetComponent<engine::ui::Text>()->GetText(),
            "hello");
  // The template position (5, 5) plus the configured offset (0, 10) gives (5, 15).
  EXPECT_EQ(view->GetTransform()
                .Find("Align")
                ->GetGameObject()
                .GetComponent<engine::ui::RectTransform>()
                ->AnchoredPosition(),
            (engine::Vector2{5, 15}));
  EXPECT_EQ(view->GetGameObject().GetComponent<engine::ui::Canvas>()->SortingOrder(), 30);
  EXPECT_EQ(group.Alpha(), 0.0f);
  int frames = 0;
  // The frame limit ends the loop if the callback does not come; the upper bound on frames below
  // then fails.
  while (calls.empty() && frames < 400) {
    runtime.Step(1.0f / 60.0f);
    ++frames;
    // Frame 30 is 0.5 s in, well inside the hold, so the position and alpha are steady and can be
    // compared exactly.
    if (frames == 30) {
      EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0, 50}));
      EXPECT_EQ(group.Alpha(), 1.0f);
    }
  }
  EXPECT_GE(frames, 150);  // 2.5 s
  EXPECT_LE(frames, 153);  // plus the rounding of the two rises to whole frames
  EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0, 120}));
  EXPECT_EQ(group.Alpha(), 0.0f);
}

TEST_F(OverlaysTest, ASecondToastReplacesTheFirst) {
  Toast();
  SimpleToastMessage::Show("first", Note("first"));
  Steps(1.25f);  // 1 s into the hold
  // The replacement restarts the same item from its first frame, with position and alpha back at
  // zero. The callback of the first toast is dropped, not run early.
  SimpleToastMessage::Show("second", Note("second"));
  auto* item = SimpleToastMessage::View()->Item();
  EXPECT_EQ(item->GetTransform().Find("Label")->GetGameObject().GetComponent<engine::ui::Text>()->GetText(),
            "second");
  EXPECT_EQ(item->GetGameObject().GetComponent<engine::ui::RectTransform>()->AnchoredPosition(),
            (engine::Vector2{0, 0}));
  EXPECT_EQ(item->GetGameObject().GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.0f);
  // Empty text is ignored: it neither replaces the running toast nor calls back.
  SimpleToastMessage::Show("", Note("empty"));
  // Longer than the full 2.5 s, so any callback still pending would have run.
  Steps(3.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(OverlaysTest, ToastWithoutSettingsOrTemplate) {
  SimpleToastMessage::Show("a", Note("a"));
  SimpleToastMessage::Show("b", Note("b"));
  // Missing settings are reported on both calls, so a file written later can still be picked up.
  EXPECT_EQ(log.Messages().size(), 2u);  // retried each time
  EXPECT_EQ(log.Messages()[0], "[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
  log.Clear();
  Write("Velmorant/SimpleToastMessageSettings.json", "{}");
  // Once the settings load, the missing template is reported a single time for the two calls.
  SimpleToastMessage::Show("c", Note("c"));
  SimpleToastMessage::Show("d", Note("d"));
  EXPECT_EQ(
      log.Messages(),
      (std::vector<std::string>{"[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다."}));
  // Unlike the loading cover, a toast that cannot be shown does not run its callback, even after 3
  // s.
  Steps(3.0f);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
