/*
 * Exercises the interface widgets one by one in a stepped runtime: the snapping scroll view,
 * buttons, scalers, the safe-area fitter, the show and hide director, the visibility follower and
 * the UIv2 lookups. SetWidgetField writes the serialized fields that a template would normally
 * fill. Where a widget reads its fields on activation, the object is kept inactive until they are
 * set. Steps of 1/64 s are used where an exact time matters, because they add up without rounding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/camera/Screen.h"
#include "framework/UI/FastButton.h"
#include "framework/UI/Popup/ShowHideDirector.h"
#include "framework/UI/SimpleClickAnimation.h"
#include "framework/UI/SimpleOpenURLBtn.h"
#include "framework/UI/SnapScrollView.h"
#include "framework/UI/UIv2/AssignHelper.h"
#include "framework/UI/UIv2/UIBase.h"
#include "framework/UI/UIv2/UIComponentUtil.h"
#include "framework/UI/UIv2/UIGeneratorSettings.h"
#include "framework/UI/Util/SafeAreaFitter.h"
#include "framework/UI/Util/UISimpleRectMatchScaler.h"
#include "framework/UI/Util/UISimpleRotation.h"
#include "framework/UI/Util/UISimpleScaler.h"
#include "framework/UI/Util/UISimpleScalerWithInterval.h"
#include "framework/Util/VisibleFollower.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/framework/UI/WidgetFieldSetter.h"

namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using engine::ui::PointerEventData;
using engine::ui::RectLayout;
using engine::ui::RectTransform;
using Velmorant::UI::testing::SetWidgetField;

// Both keys have slope 1, so the curve returns its input and expected values follow directly from
// the elapsed fraction.
AnimationCurve Linear() {
  return AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

class InterfaceWidgetsTest : public engine::ui::testing::UiTest {
 protected:
  static RectLayout Sized(Vector2 size) {
    RectLayout layout;
    layout.sizeDelta = size;
    return layout;
  }
};

// A 100-wide view over five 80-wide items 20 apart, padded 10 on either side: the content is 500
// wide and the items sit at 0, 0.25, 0.5, 0.75 and 1.
class SnapScrollViewTest : public InterfaceWidgetsTest {
 protected:
  SnapScrollViewTest() {
    RectTransform& view = MakeRect("Snap", &MakeCanvas(), Sized({100, 100}));
    snap = &view.GetGameObject().AddComponent<Velmorant::UI::SnapScrollView>();
    // The width is 10 + 5 × 80 + 4 × 20 + 10 = 500. Less the 100-wide view, that leaves 400 to
    // scroll, and items start 100 apart, hence steps of 0.25.
    RectLayout contentLayout = Sized({500, 100});
    contentLayout.anchorMin = contentLayout.anchorMax = contentLayout.pivot = {0.0f, 0.5f};
    RectTransform& content = MakeRect("Content", &view, contentLayout);
    auto& row = content.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(20);
    row.SetPadding({10, 10, 0, 0});
    RectTransform* item = nullptr;
    // The pointer ends on the last item; any of them would do as RTF_Item, since they share one
    // size.
    for (int i = 0; i < 5; ++i) item = &MakeRect("Item", &content, Sized({80, 100}));
    SetWidgetField(*snap, "content", Ref<RectTransform>(content));
    SetWidgetField(*snap, "vertical", false);
    SetWidgetField(*snap, "HLG_Contents", Ref<engine::ui::HorizontalLayoutGroup>(row));
    SetWidgetField(*snap, "RTF_Item", Ref<RectTransform>(item));
    SetWidgetField(*snap, "_curve", Linear());
    SetWidgetField(*snap, "_snapLimitVelocity", 5.0f);
    SetWidgetField(*snap, "_snapLimitDuration", 0.2f);
    // ResetItemNormals measures the laid-out row, so it follows the field setup and Init. The
    // listeners are added afterwards and record only what a test causes.
    snap->Init();
    snap->ResetItemNormals();
    snap->OnChangeItemIndexEvent.Add([this](int32_t index) { indexEvents.push_back(index); });
    snap->OnEndedScrollEvent.Add([this] { ++ended; });
  }

  // A drag that ends at the given speed, the content left at `position`.
  void Fling(float position, float speed) {
    snap->SetHorizontalNormalizedPosition(position);
    snap->OnBeginDrag(PointerEventData({0, 0}));
    // The speed is set between the begin and end of the drag because the release decides from the
    // velocity it finds. The pointer itself does not move, so the content stays at the given
    // position.
    snap->SetVelocity({speed, 0});
    snap->OnEndDrag(PointerEventData({0, 0}));
  }

  Velmorant::UI::SnapScrollView* snap = nullptr;
  std::vector<int32_t> indexEvents;
  int ended = 0;
};

TEST_F(SnapScrollViewTest, ItemPositionsComeFromTheLaidOutContent) {
  ASSERT_EQ(snap->TotalItemCount(), 5);
  const std::vector<float> expected{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(snap->ItemNormals()[i], expected[i], 1e-6f);
}

TEST_F(SnapScrollViewTest, ASlowReleaseGlidesAtOnceToTheNearestItem) {
  // 9.9 is just under the release threshold of 10, so no coasting phase comes first. The nearest
  // item to 0.3 is the one at 0.25, index 1.
  Fling(0.3f, 9.9f);
  EXPECT_TRUE(snap->IsSnapping());
  EXPECT_EQ(indexEvents, (std::vector<int32_t>{1}));  // the index is set as the glide starts
  // The release's speed still carries the content on after the glide, which snaps it back each
  // time until the speed dies away.
  StepFrames(240);
  EXPECT_FALSE(snap->IsSnapping());
  EXPECT_EQ(snap->Velocity().x, 0.0f);
  EXPECT_NEAR(snap->HorizontalNormalizedPosition(), 0.25f, 1e-3f);
  EXPECT_GE(ended, 1);
}

TEST_F(SnapScrollViewTest, AFlingAtTheThresholdCoastsUntilSlowThenGlides) {
  // Exactly 10 already counts as a fling. The glide then waits until the speed falls below the
  // fixture's _snapLimitVelocity of 5.
  Fling(0.3f, 10.0f);
  EXPECT_FALSE(snap->IsSnapping());
  StepFrames(5);
  EXPECT_FALSE(snap->IsSnapping());                       // still above the limit of 5
  EXPECT_LT(snap->HorizontalNormalizedPosition(), 0.3f);  // content moving right shows earlier items
  StepFrames(240);
  EXPECT_EQ(snap->Velocity().x, 0.0f);
  EXPECT_EQ(snap->ItemIndex, 1);
  EXPECT_NEAR(snap->HorizontalNormalizedPosition(), 0.25f, 1e-3f);
}

TEST_F(SnapScrollViewTest, HalfwayBetweenItemsTakesTheLowerIndex) {
  // 0.375 is equally far from 0.25 and 0.5, so the tie goes to index 1 rather than 2.
  Fling(0.375f, 0.0f);
  EXPECT_EQ(indexEvents, (std::vector<int32_t>{1}));
}

TEST_F(SnapScrollViewTest, DragLockIgnoresTheDragCompletely) {
  int began = 0;
  snap->OnBeginScrollEvent.Add([&] { ++began; });
  // The lock covers both ends of the drag: no begin event is raised, and the release starts no
  // glide.
  snap->DragLock = true;
  Fling(0.3f, 0.0f);
  EXPECT_EQ(began, 0);
  EXPECT_FALSE(snap->IsDragging());
  EXPECT_FALSE(snap->IsSnapping());
}

TEST_F(SnapScrollViewTest, GoItemPosKeepsToItsBounds) {
  // Valid indexes run from 0 to 4, so -1 and 5 are ignored whether or not the move is immediate.
  snap->GoItemPos(-1, true);
  snap->GoItemPos(snap->TotalItemCount(), true);
  snap->GoItemPos(snap->TotalItemCount(), false);
  snap->GoItemPos(0, true);  // already the current item: no event
  EXPECT_TRUE(indexEvents.empty());
  EXPECT_FALSE(snap->IsSnapping());

  // An immediate move sets the position and raises the index event within the call.
  snap->GoItemPos(3, true);
  EXPECT_NEAR(snap->HorizontalNormalizedPosition(), 0.75f, 1e-6f);
  EXPECT_EQ(indexEvents, (std::vector<int32_t>{3}));

  // Unlike a drag release, which sets the index as the glide starts, this move keeps index 3 until
  // it arrives.
  snap->GoItemPos(1, false);  // over 0.25 s, the index at the end
  StepFrames(5);
  EXPECT_EQ(snap->ItemIndex, 3);
  EXPECT_GT(snap->HorizontalNormalizedPosition(), 0.25f);
  StepFrames(20);
  EXPECT_EQ(indexEvents, (std::vector<int32_t>{3, 1}));
  EXPECT_NEAR(snap->HorizontalNormalizedPosition(), 0.25f, 1e-6f);
}

TEST_F(InterfaceWidgetsTest, SnapViewRefusesItemsThatTakeNoRoom) {
  RectTransform& view = MakeRect("Bare", &MakeCanvas(), Sized({100, 100}));
  auto& snap = view.GetGameObject().AddComponent<Velmorant::UI::SnapScrollView>();
  SetWidgetField(snap, "content", Ref<RectTransform>(MakeRect("Content", &view, Sized({500, 100}))));
  snap.Init();  // no item: width 0
  snap.ResetItemNormals();
  EXPECT_EQ(snap.TotalItemCount(), 0);
  ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
  // Finding the tag at position 0 makes this a prefix check, leaving the rest of the message free
  // to change.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error)[0].rfind("[SnapScrollView.ResetItemNormals] ", 0), 0u);
  // With no item positions, a drag must find nothing to snap to and still end normally.
  snap.OnBeginDrag(PointerEventData({0, 0}));
  snap.OnEndDrag(PointerEventData({0, 0}));
  EXPECT_FALSE(snap.IsSnapping());
}

TEST_F(InterfaceWidgetsTest, FastButtonFiresOnPressAtMostTwiceASecond) {
  RectTransform& rect = MakeBox("Fast", MakeCanvas(), 0, 0, 50, 50);
  auto& button = rect.GetGameObject().AddComponent<Velmorant::UI::FastButton>();
  int fired = 0;
  button.OnClick.AddListener([&] { ++fired; });
  // A full second passes first, longer than the half-second gap between firings, so the first
  // press cannot fall inside it.
  for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
  const PointerEventData at({5, 5});

  button.OnPointerDown(at);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(button.IsPressed());
  button.OnPointerUp(at);
  button.OnPointerClick(at);  // the release fires nothing
  EXPECT_EQ(fired, 1);
  for (int i = 0; i < 4; ++i) runtime.Step(0.1f);
  // The refused press does not restart the gap. If it did, the press 0.1 s later would be refused
  // as well.
  button.OnPointerDown(at);  // 0.4 s later
  EXPECT_EQ(fired, 1);
  runtime.GetTime().SetTimeScale(0.0f);  // real time runs on regardless
  runtime.Step(0.1f);
  button.OnPointerDown(at);  // 0.5 s after the firing
  EXPECT_EQ(fired, 2);

  // Waiting out the gap again leaves SetInteractable as the only reason the press does not fire.
  for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
  button.SetInteractable(false);
  button.OnPointerDown(at);
  EXPECT_EQ(fired, 2);
}

TEST_F(InterfaceWidgetsTest, ClickBounceScalesAlongTheCurveAndSettles) {
  GameObject& object = GameObject::Create("Bouncy");
  // A starting scale other than 1 shows that the curve multiplies the object's own scale: 2 × 1.2
  // gives the 2.4 expected at the peak.
  object.GetTransform().SetLocalScale({2, 2, 2});
  auto& bounce = object.AddComponent<Velmorant::UI::SimpleClickAnimation>();
  bounce.OnClickButton(nullptr);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2.0f);  // curve(0) = 1
  runtime.Step(0.075f);                                         // about 0.3 of 0.25 s
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 2.4f, 0.02f);
  StepFrames(30);
  // The end scale must be exactly the starting one, or repeated clicks would let the size drift.
  EXPECT_EQ(object.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(InterfaceWidgetsTest, OpenAddressButtonOpensOnlyForItsOwnButton) {
  GameObject& object = GameObject::Create("Link");
  auto& button = object.AddComponent<engine::ui::Button>();
  auto& other = GameObject::Create("Other").AddComponent<engine::ui::Button>();
  auto& link = object.AddComponent<Velmorant::UI::SimpleOpenURLBtn>();
  // Three calls must open nothing: no address or button set, a button but no address, and an
  // address with the wrong button. Only the last call adds to the list.
  link.OnClickButton_OpenUrlEvent(&button);  // no address yet
  SetWidgetField(link, "_button", Ref<engine::ui::Button>(button));
  link.OnClickButton_OpenUrlEvent(&button);
  SetWidgetField(link, "_url", std::string("https://example.com/help"));
  link.OnClickButton_OpenUrlEvent(&other);
  link.OnClickButton_OpenUrlEvent(&button);
  EXPECT_EQ(runtime.App().OpenedURLs(), (std::vector<std::string>{"https://example.com/help"}));
}

TEST_F(InterfaceWidgetsTest, RectMatchScalerFitsTheParentByMode) {
  RectTransform& parent = MakeRect("Parent", nullptr, Sized({200, 100}));
  using Mode = Velmorant::UI::Util::UISimpleRectMatchScaler::EMatchMode;
  struct Case {
    Mode mode;
    Vector2 size;
    float scale;
  } cases[] = {
      {Mode::Width, {100, 100}, 2.0f},
      {Mode::Height, {100, 200}, 0.5f},
      {Mode::Expand, {100, 100}, 1.0f},      // (w − pw) = −100 < (h − ph) = 0: by height
      {Mode::Expand, {300, 100}, 2.0f / 3},  // 100 is not below 0: by width
  };
  for (const Case& c : cases) {
    RectTransform& child = MakeRect("Child", &parent, Sized(c.size));
    // Inactive until _matchMode is written, so the scaler starts with the mode under test.
    child.GetGameObject().SetActive(false);
    auto& scaler = child.GetGameObject().AddComponent<Velmorant::UI::Util::UISimpleRectMatchScaler>();
    SetWidgetField(scaler, "_matchMode", c.mode);
    child.GetGameObject().SetActive(true);
    runtime.Step();
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, c.scale) << static_cast<int>(c.mode);
  }

  GameObject& orphan = GameObject::Create("Orphan");
  orphan.AddComponent<RectTransform>();
  orphan.AddComponent<Velmorant::UI::Util::UISimpleRectMatchScaler>();
  // This parent exists but has no RectTransform to measure. It is reported like a missing parent,
  // and the child's scale stays at 1.
  GameObject& plainParent = GameObject::Create("Plain");
  GameObject& child = GameObject::Create("Under");
  child.GetTransform().SetParent(&plainParent.GetTransform(), false);
  child.AddComponent<Velmorant::UI::Util::UISimpleRectMatchScaler>();
  runtime.Step();
  const auto errors = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: Orphan");
  EXPECT_EQ(errors[1].rfind("[UISimpleRectMatchScaler.Start] ", 0), 0u);
  EXPECT_NE(errors[1].find("name: Under"), std::string::npos);
  EXPECT_EQ(child.GetTransform().LocalScale(), Vector3::One());
}

TEST_F(InterfaceWidgetsTest, SpinnerWrapsItsAngle) {
  GameObject& object = GameObject::Create("Spinner");
  auto& spin = object.AddComponent<Velmorant::UI::Util::UISimpleRotation>();
  spin.SetRotationSpeed(-90.0f);
  // 64 steps of 1/64 s make exactly one second, so -90 degrees wraps to 270.
  for (int i = 0; i < 64; ++i) runtime.Step(1.0f / 64.0f);
  EXPECT_FLOAT_EQ(spin.Rot(), 270.0f);
  EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(InterfaceWidgetsTest, PulsersFollowTheirCurves) {
  GameObject& object = GameObject::Create("Pulse");
  object.SetActive(false);
  object.GetTransform().SetLocalScale({2, 2, 2});
  auto& pulse = object.AddComponent<Velmorant::UI::Util::UISimpleScaler>();
  SetWidgetField(pulse, "_scaleCurve", Linear());
  SetWidgetField(pulse, "_minScale", 1.0f);
  SetWidgetField(pulse, "_maxScale", 3.0f);
  object.SetActive(true);
  for (int i = 0; i < 33; ++i) runtime.Step(1.0f / 64.0f);      // the 33rd frame shows time 0.5
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 4.0f);  // 2 × (1 + 0.5 × 2)
  pulse.SetMaxScale(10.0f);                                     // only stored
  runtime.Step(1.0f / 64.0f);
  // The range was fixed as 3 - 1 = 2 before the change, so the next frame gives 2 × (1 + 33/64 ×
  // 2) = 4.0625. A range using the new maximum of 10 would give about 11.3.
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 2.0f * (1.0f + (33.0f / 64.0f) * 2.0f), 1e-4f);
}

TEST_F(InterfaceWidgetsTest, PulserWithIntervalsPausesOnlyWithPositiveBounds) {
  // The return type is spelled out because a lambda would otherwise return a copy of the component
  // instead of a reference.
  auto make = [&](float min, float max) -> Velmorant::UI::Util::UISimpleScalerWithInterval& {
    GameObject& object = GameObject::Create("Pulse");
    object.SetActive(false);
    auto& pulse = object.AddComponent<Velmorant::UI::Util::UISimpleScalerWithInterval>();
    SetWidgetField(pulse, "_scaleCurve", Linear());
    // The bounds are written before activation. A minimum of 0 disables pausing even though the
    // maximum is 2, while equal bounds of 0.5 leave one possible interval.
    SetWidgetField(pulse, "_intervalMin", min);
    SetWidgetField(pulse, "_intervalMax", max);
    object.SetActive(true);
    return pulse;
  };
  using State = Velmorant::UI::Util::UISimpleScalerWithInterval::EState;
  auto& never = make(0.0f, 2.0f);
  auto& pausing = make(0.5f, 0.5f);
  bool neverPaused = true;
  bool paused = false;
  // The state is sampled on every frame for three seconds, since looking only at the end could
  // miss a pause that had already passed.
  for (int i = 0; i < 64 * 3; ++i) {
    runtime.Step(1.0f / 64.0f);
    neverPaused = neverPaused && never.State() == State::Scaling;
    paused = paused || pausing.State() == State::Interval;
  }
  EXPECT_TRUE(neverPaused);
  EXPECT_EQ(never.Interval(), 0.0f);
  EXPECT_TRUE(paused);
  EXPECT_FLOAT_EQ(pausing.Interval(), 0.5f);
}

TEST_F(InterfaceWidgetsTest, SafeAreaFittersAnchorToTheSafeAreaOrItsMargins) {
  engine::Screen::SetResolution(1170, 2532);
  // The area spans y from 102 to 102 + 2361 = 2463. Divided by the height of 2532, that gives the
  // ratios 0.0403 and 0.9727 expected below.
  engine::Screen::SetSafeArea({0, 102, 1170, 2361});
  using Area = Velmorant::UI::Util::SafeAreaFitter::AreaType;
  auto fitter = [&](bool outer, Area type) -> RectTransform& {
    RectTransform& rect = MakeRect("Fit", &MakeCanvas(), RectLayout{});
    auto& fit = rect.GetGameObject().AddComponent<Velmorant::UI::Util::SafeAreaFitter>();
    fit.isOuter = outer;
    fit.type = type;
    fit.rectTransform = &rect;
    return rect;
  };
  RectTransform& inner = fitter(false, Area::Vertical);
  RectTransform& top = fitter(true, Area::Top);
  RectTransform& bottom = fitter(true, Area::Bottom);
  RectTransform& sides = fitter(true, Area::Horizontal);
  runtime.Step();

  using Velmorant::UI::Util::SafeAreaFitter;
  EXPECT_NEAR(SafeAreaFitter::RatioMin().x, 0.0f, 1e-6f);
  EXPECT_NEAR(SafeAreaFitter::RatioMin().y, 0.0403f, 1e-4f);
  EXPECT_NEAR(SafeAreaFitter::RatioMax().x, 1.0f, 1e-6f);
  EXPECT_NEAR(SafeAreaFitter::RatioMax().y, 0.9727f, 1e-4f);
  auto expect = [](const RectTransform& rect, Vector2 min, Vector2 max) {
    EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-4f);
    EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-4f);
    EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-4f);
    EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-4f);
  };
  // An inner fitter takes the safe span itself, while outer ones take the strip between that span
  // and the screen edge.
  expect(inner, {0, 0.0403f}, {1, 0.9727f});
  expect(top, {0, 0.9727f}, {1, 1});
  expect(bottom, {0, 0}, {1, 0.0403f});
  expect(sides, {0, 0}, {1, 1});

  // Unchanged, nothing is set again; a new safe area refits every fitter.
  inner.SetAnchorMin({0.5f, 0.5f});
  runtime.Step();
  EXPECT_EQ(inner.AnchorMin(), (Vector2{0.5f, 0.5f}));
  engine::Screen::ResetSafeArea();
  runtime.Step();
  expect(inner, {0, 0}, {1, 1});
  // With the whole screen safe there is no top margin, so the strip shrinks to zero height at the
  // upper edge.
  expect(top, {0, 1}, {1, 1});
}

class ShowHideDirectorTest : public InterfaceWidgetsTest {
 protected:
  ShowHideDirectorTest() {
    GameObject& object = GameObject::Create("Popup");
    group = &object.AddComponent<engine::ui::CanvasGroup>();
    GameObject& body = GameObject::Create("Body");
    body.GetTransform().SetParent(&object.GetTransform(), false);
    image = &body.AddComponent<engine::ui::Image>();
    director = &object.AddComponent<Velmorant::UI::Popup::ShowHideDirector>();
    SetWidgetField(*director, "_canvasGroupList", std::vector<Ref<engine::ui::CanvasGroup>>{group});
    // The null entry checks that a list with an unassigned slot is passed over.
    SetWidgetField(*director, "_imageList", std::vector<Ref<engine::ui::Image>>{image, nullptr});
    SetWidgetField(*director, "_transforms", std::vector<Ref<GameObject>>{&body});
    // Only the show curve is set, so fades can be checked against a straight line while hiding has
    // no scale curve to follow.
    SetWidgetField(*director, "_curveForShow", Linear());
    director->SetDuration(0.5f);
  }
  float Scale() const { return image->GetTransform().LocalScale().x; }

  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Image* image = nullptr;
  Velmorant::UI::Popup::ShowHideDirector* director = nullptr;
};

TEST_F(ShowHideDirectorTest, ImmediateHideAppliesTheEndInTheCall) {
  int done = 0;
  // An immediate hide finishes inside the call, callback included, so no frame is stepped before
  // the checks.
  director->Hide([&] { ++done; }, true);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(director->IsShown());
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(image->GetColor().a, 0.0f);
  EXPECT_EQ(Scale(), 0.0f);
  // A repeated request is ignored and its callback is not called, so callers cannot count on one
  // callback per call.
  director->Hide([&] { ++done; }, true);  // already hidden
  EXPECT_EQ(done, 1);
}

TEST_F(ShowHideDirectorTest, ShowFadesAndScalesOverTheDuration) {
  int done = 0;
  // A new director accepts Show here and Hide in the test above, so neither state blocks the first
  // call.
  director->Show([&] { ++done; }, false);
  EXPECT_TRUE(director->IsShown());
  // The starting state is applied in the call itself; otherwise the popup could appear at full
  // strength for a frame.
  EXPECT_EQ(group->Alpha(), 0.0f);
  // 16 steps of 1/64 s are 0.25 s, half of the 0.5 s duration, so alpha and scale both stand at
  // 0.5.
  for (int i = 0; i < 16; ++i) runtime.Step(1.0f / 64.0f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  EXPECT_EQ(done, 0);
  for (int i = 0; i < 16; ++i) runtime.Step(1.0f / 64.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(Scale(), 1.0f);
  director->Show([&] { ++done; }, false);  // already shown: nothing, no callback
  StepFrames(40);
  EXPECT_EQ(done, 1);
}

TEST_F(ShowHideDirectorTest, AnInterruptedSequenceCallsNothing) {
  int shown = 0;
  int hidden = 0;
  director->Show([&] { ++shown; }, false);
  runtime.Step(1.0f / 64.0f);
  director->Hide([&] { ++hidden; }, false);  // no hide curve: the scale jumps at the end
  StepFrames(40);
  // The hide replaces the running show, whose callback is dropped rather than called early. Code
  // waiting on Show must allow for that.
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(InterfaceWidgetsTest, FollowersComeOnAFrameLateAndGoAtOnce) {
  GameObject& owner = GameObject::Create("Owner");
  // The owner is inactive while the list is written, so enabling it finds the followers in place.
  // The null entry must be skipped.
  owner.SetActive(false);
  GameObject& badge = GameObject::Create("Badge");
  badge.SetActive(false);
  auto& follower = owner.AddComponent<Velmorant::Util::VisibleFollower>();
  SetWidgetField(follower, "_followers", std::vector<Ref<GameObject>>{&badge, nullptr});
  owner.SetActive(true);
  // Activation only schedules the switch-on, which happens during the next step.
  EXPECT_FALSE(badge.ActiveSelf());
  runtime.Step();
  EXPECT_TRUE(badge.ActiveSelf());
  follower.SetEnabled(false);
  EXPECT_FALSE(badge.ActiveSelf());
  follower.SetEnabled(true);
  follower.SetEnabled(false);  // disabled before the frame: the pending switch-on is dropped
  StepFrames(2);
  EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(InterfaceWidgetsTest, MountSlotAndPathLookups) {
  using Velmorant::UIv2::AssignHelper;
  using Velmorant::UIv2::UIComponentUtil;
  auto& first = GameObject::Create("First").AddComponent<Velmorant::UIv2::UIBase>();
  auto& second = GameObject::Create("Second").AddComponent<Velmorant::UIv2::UIBase>();
  EXPECT_FALSE(AssignHelper::MountUI(nullptr));
  EXPECT_TRUE(AssignHelper::MountUI(&first));
  // Only the mounted script can empty the slot, so a late unmount from another one leaves the
  // current owner alone.
  AssignHelper::UnmountUI(&second);
  EXPECT_EQ(AssignHelper::MountedScript(), &first);
  AssignHelper::UnmountUI(&first);
  EXPECT_EQ(AssignHelper::MountedScript(), nullptr);

  RectTransform& root = MakeRect("Root", nullptr, RectLayout{});
  RectTransform& panel = MakeRect("Panel", &root, RectLayout{});
  RectTransform& icon = MakeRect("Icon", &panel, RectLayout{});
  auto& image = icon.GetGameObject().AddComponent<engine::ui::Image>();
  EXPECT_EQ(UIComponentUtil::FindChild(&root.GetTransform(), "Panel/Icon"), &icon.GetTransform());
  // The same lookup is made from a RectTransform, a GameObject and a Transform, so each overload
  // is covered.
  EXPECT_EQ(UIComponentUtil::FindComponent<engine::ui::Image>(&root, "Panel/Icon"), &image);
  EXPECT_EQ(UIComponentUtil::FindComponent<engine::ui::Image>(&root.GetGameObject(), "Panel/Icon"), &image);
  EXPECT_EQ(UIComponentUtil::FindComponent<engine::ui::Image>(&root.GetTransform(), "Panel"), nullptr);
  // The exact list compared further down would otherwise have to include anything logged so far.
  log.Clear();  // a child without the component is no error

  EXPECT_EQ(UIComponentUtil::FindChild(nullptr, "Panel"), nullptr);
  // The cast picks the Transform overload, since a bare nullptr would fit more than one. This call
  // logs only its own message and not the one FindChild gives for a null start.
  EXPECT_EQ(
      UIComponentUtil::FindComponent<engine::ui::Image>(static_cast<engine::Transform*>(nullptr), "Panel"),
      nullptr);
  EXPECT_EQ(UIComponentUtil::FindComponent<engine::ui::Image>(&root, "Panel/Nope"), nullptr);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            (std::vector<std::string>{
                "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.",
                "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: Panel",
                "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: Panel/Nope",
            }));
}

class UIGeneratorSettingsTest : public engine::testing::ContentTest {};

TEST_F(UIGeneratorSettingsTest, LoadsOnFirstUseAndRetriesWhileMissing) {
  using Velmorant::UIv2::UIGeneratorSettings;
  // Nothing has been written yet, so the load fails. The failure must not be remembered, or the
  // file written below would never be picked up.
  EXPECT_EQ(UIGeneratorSettings::Instance(), nullptr);
  const auto errors = log.Messages(engine::LogLevel::Error);
  // Guards back() on the next line. Only the last message is compared, so earlier ones from the
  // failed load do not matter.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "[SkinSettings] .");

  Write("UIv2/UIGeneratorSettings.json", R"({"_tokenDataList": [{"Key": "BTN_", "ClassName": "Button",
    "Namespace": "engine.ui"}], "_ignoreTokenList": ["TMP_"]})");
  const auto settings = UIGeneratorSettings::Instance();
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->TokenDataList().size(), 1u);
  EXPECT_EQ(settings->TokenDataList()[0].ClassName, "Button");
  EXPECT_EQ(settings->IgnoreTokenList(), (std::vector<std::string>{"TMP_"}));
  // Once loaded, the same object is returned again, so holders share one set of settings.
  EXPECT_EQ(UIGeneratorSettings::Instance(), settings);
}

}  // namespace
