/*
 * Checks which goal the autopilot picks in a small store built in code, and which way it tilts the
 * joystick to get there. The tests open stations through the fixture, let frames pass, call Step
 * and then read CurrentGoal and the stick. Headings are compared in world degrees, so the stick's
 * tilt is first turned by the camera's yaw. Changing the inventory, the desk, the stick's lock or
 * the rating screen between steps must change the goal at the next step.
 */
#include "app/Autopilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "game/Client/Client.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/CashierPosition.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shelf.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/UI/ScreenRateUs.h"
#include "game/UI/UIManager.h"
#include "packages/joystick/Joystick.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace {

using Goal = store::app::Autopilot::Goal;
using engine::Vector3;

// A store made in code: a camera turned 90 degrees about the vertical, the joystick, the player at
// the origin with a stack of 3, the coordinator, and stations the test opens.
class AutopilotRulesTest : public Kestrolane::testing::PlayerFigureTest {
 protected:
  // The 90 degree yaw makes stick space differ from world space, so an autopilot that ignored the
  // camera would miss every expected heading by 90 degrees.
  AutopilotRulesTest() {
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.GetTransform().SetRotation(engine::Quaternion::Euler({45, 90, 0}));
    camera.AddComponent<engine::Camera>();
    stick = &engine::GameObject::Create("Joystick").AddComponent<joystick::Joystick>();
    game = &engine::GameObject::Create("Game").AddComponent<Kestrolane::Game>();
    player = &MakePlayer(3);
  }

  // A station of type T at `position` with a 2 × 2 trigger.
  template <class T>
  T& Station(const char* name, Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create(name);
    // The object is switched off while its position, trigger and station are put in place, so the
    // station is never active half built.
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetSize({2, 1, 2});
    trigger.SetIsTrigger(true);
    T& station = object.AddComponent<T>();
    object.SetActive(true);
    return station;
  }
  Kestrolane::Shelf& OpenShelf(Vector3 position) {
    auto& shelf = Station<Kestrolane::Shelf>("Shelf", position);
    // The kind and the layout of one row by two columns are set before InitShelf, and the shelf
    // joins the game's list only once it is set up.
    shelf.ShelfType = Kestrolane::Item::ShelfType::Coca;
    Kestrolane::ItemHolderOptions options;
    options._rowNumber = 1;
    options._columnNumber = 2;
    Kestrolane::testing::SetEditorField(shelf, "_options", options);
    shelf.InitShelf();
    game->Shelves().emplace_back(&shelf);
    return shelf;
  }
  Kestrolane::GoodsGenerator& OpenGenerator(Vector3 position) {
    auto& generator = Station<Kestrolane::GoodsGenerator>("Generator", position);
    // The same kind as the shelf from OpenShelf, so that this generator can supply it.
    generator.ShelfType = Kestrolane::Item::ShelfType::Coca;
    game->GoodsSpawners.emplace_back(&generator);
    return generator;
  }
  // The world heading the stick asks of the walker (the camera's yaw added), in degrees.
  float Heading() const {
    const engine::Vector2 tilt = stick->Direction();
    // atan2(x, y) measures from forward toward the right, so a tilt of (0, 1) is 0 and gives
    // heading 90, which is world +x under this camera. The result is not wrapped: a tilt of (0,
    // -1) gives 270.
    return std::atan2(tilt.x, tilt.y) * 180.0f / 3.14159265f + 90.0f;
  }
  // Measured from +z toward +x as seen from the origin, so it holds only while the player stands
  // there. {-6, 0, 0} gives -90.
  static float HeadingTo(Vector3 target) { return std::atan2(target.x, target.z) * 180.0f / 3.14159265f; }
  // Brings the difference into 0 to 180, so one direction written in two ways still matches: 270
  // against -90 differs by 360, which fmod turns into 0. Likewise 350 against 10 gives 340 and
  // then 20.
  static float AngleBetween(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
  }

  store::app::Autopilot autopilot;
  joystick::Joystick* stick = nullptr;
  Kestrolane::Game* game = nullptr;
  Kestrolane::Player* player = nullptr;
};

TEST_F(AutopilotRulesTest, AShelfWithRoomSendsThePlayerToAGeneratorOfItsKindThenGoodsToTheShelf) {
  // With no station open there is nothing to do, so the goal is None and the stick is left alone.
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::None);
  EXPECT_FALSE(stick->IsHeld());

  OpenShelf({0, 0, 8});
  OpenGenerator({-6, 0, 0});
  Frames(1);
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Generator);
  EXPECT_LT(AngleBetween(Heading(), HeadingTo({-6, 0, 0})), 1.0f) << Heading();

  // Goods of the shelf's kind in the inventory turn the goal from fetching to delivering at the
  // very next step.
  auto& goods = engine::GameObject::Create("Coke").AddComponent<Kestrolane::Goods>();
  goods.SetShelfType(Kestrolane::Item::ShelfType::Coca);
  ASSERT_TRUE(player->Inventory()->TryAddGoods(&goods));
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Shelf);
  EXPECT_LT(AngleBetween(Heading(), HeadingTo({0, 0, 8})), 1.0f) << Heading();

  // Standing on the shelf's trigger the stick is released.
  player->GetTransform().SetPosition({0, 0, 8});
  autopilot.Step();
  // Arriving does not end the goal; only the tilt drops, to exactly zero.
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Shelf);
  EXPECT_EQ(stick->Direction().SqrMagnitude(), 0.0f);
}

TEST_F(AutopilotRulesTest, ACustomerAtTheDeskComesBeforeTheShelvesAndALockedStickWaits) {
  OpenShelf({0, 0, 8});
  OpenGenerator({-6, 0, 0});
  auto& desk = Station<Kestrolane::Cashier>("Desk", {6, 0, 0});
  auto& payment = engine::GameObject::Create("Payment").AddComponent<Kestrolane::ClientTargetPoint>();
  desk._paymentPoint = engine::Ref<Kestrolane::ClientTargetPoint>(&payment);
  engine::GameObject& spot = engine::GameObject::Create("WorkingSpot");
  spot.GetTransform().SetPosition({8, 0, -4});
  spot.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  spot.AddComponent<Kestrolane::CashierPosition>()._cashier = engine::Ref<Kestrolane::Cashier>(&desk);
  Frames(1);
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Generator) << "nobody to serve yet";

  engine::GameObject& customer = engine::GameObject::Create("Customer");
  payment.SetModel(&customer.AddComponent<Kestrolane::Client>());
  Frames(90);  // the autopilot looks for new areas once a second
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Desk);
  // The heading to {8, 0, -4} is about 116.6 degrees, while the desk at {6, 0, 0} lies at 90. The
  // tolerance of 1 degree therefore shows that the player is sent to the working spot and not to
  // the desk.
  EXPECT_LT(AngleBetween(Heading(), HeadingTo({8, 0, -4})), 1.0f) << Heading();

  // The customer is still at the payment point, so only this flag can explain the change of goal.
  desk.isHaveReception = true;
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Generator) << "a desk with its reception serves itself";

  // The shelf still has room here, yet the lock wins: the goal becomes Wait and the stick is let
  // go.
  enable->SetValue(false);
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Wait);
  EXPECT_FALSE(stick->IsHeld());
}

// The rating screen on a canvas with its Later button, offered by the display: the autopilot taps
// Later through the event system before it walks anywhere, and walks again once it is closed.
TEST_F(AutopilotRulesTest, AShownRatingScreenIsAnsweredLaterThroughTheEventSystem) {
  OpenShelf({0, 0, 8});
  OpenGenerator({-6, 0, 0});
  engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
  auto& display = engine::GameObject::Create("HUD").AddComponent<Kestrolane::UIManager>();
  engine::GameObject& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::ui::RectTransform>();
  canvas.AddComponent<engine::ui::Canvas>();
  engine::GameObject& screenObject = engine::GameObject::Create("ScreenRateUs");
  screenObject.SetActive(false);
  screenObject.GetTransform().SetParent(&canvas.GetTransform());
  screenObject.AddComponent<engine::ui::RectTransform>();
  auto& group = screenObject.AddComponent<engine::ui::CanvasGroup>();
  auto& screen = screenObject.AddComponent<Kestrolane::ScreenRateUs>();
  screen.canvasGroup = engine::Ref<engine::ui::CanvasGroup>(&group);
  engine::GameObject& later = engine::GameObject::Create("Later");
  later.GetTransform().SetParent(&screenObject.GetTransform());
  later.AddComponent<engine::ui::RectTransform>().SetSizeDelta({200, 80});
  later.AddComponent<engine::ui::Image>();
  screen._btnLater = engine::Ref<engine::ui::Button>(&later.AddComponent<engine::ui::Button>());
  display.screenRateUs = engine::Ref<Kestrolane::ScreenRateUs>(&screen);
  screenObject.SetActive(true);
  // Starts the screen closed, so the first step has nothing to answer and picks the generator as
  // in the other tests.
  screen.Close();
  Frames(1);
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Generator);

  screen.Open();
  // The screen must really be showing before the step, or the check that it is hidden afterwards
  // would pass without a tap.
  ASSERT_TRUE(engine::ui::IsShown(screenObject));
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::RatingLater);
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_FALSE(engine::ui::IsShown(screenObject)) << "Later closed the screen";
  // Answering took a whole step with the stick released; walking resumes only at this one.
  autopilot.Step();
  EXPECT_EQ(autopilot.CurrentGoal(), Goal::Generator);
}

}  // namespace
