/*
 * Runs money collections, pad payments and opening effects frame by frame and checks in which
 * frame things happen. MakePile takes bills from the pool, Collect starts the routine on the pile,
 * and FlightPoolProbe notes when bills and puffs leave or rejoin their pools. Times turn into
 * whole frames of 1/64 s unless a test steps the runtime itself, so an effect shows in the first
 * frame at or past its time. The probe's lists are static and shared by the tests, which is why
 * the fixture clears them first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/IKPoolHandler.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSoundFX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Resources.h"
#include "engine/world/animation/Animator.h"
#include "game/Manager/AudioManager.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Systems/Game.h"
#include "game/Systems/PlayerSetting.h"
#include "game/Wallet/Money.h"
#include "packages/haptics/Haptics.h"
#include "packages/tween/Tweens.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using testing::ExpectNear;
using ::testing::IsEmpty;

// Notes the frames in which a pooled object is taken and given back.
class FlightPoolProbe : public engine::Behaviour, public vn::corelib::IKPoolHandler {
 public:
  void OnGet() override { gets.push_back(engine::Runtime::Current().GetTime().FrameCount()); }
  void OnReturn() override { returns.push_back(engine::Runtime::Current().GetTime().FrameCount()); }
  template <class V>
  void VisitFields(V&) {}

  // Bills and puffs write to the same lists, so a test that counts one kind has to keep the other
  // out of its numbers.
  static inline std::vector<int64_t> gets;
  static inline std::vector<int64_t> returns;
};

// A money pile: the component the collection runs on, its bills and its first slot.
class FlightPile : public engine::Behaviour {
 public:
  // ServeMoney works on this very list and not on a copy: it is empty once the last bill has
  // landed.
  std::vector<engine::Ref<Money>> bills;
  engine::Transform* firstSlot = nullptr;
  template <class V>
  void VisitFields(V&) {}
};

// Pools of bills ("Bill") and smoke puffs ("FX_SmokePuff"), sound and vibration on, a coordinator
// for the haptics, and the player at (4, 0, 0).
class MoneyFlightTest : public testing::PlayerFigureTest {
 protected:
  MoneyFlightTest() {
    FlightPoolProbe::gets.clear();
    FlightPoolProbe::returns.clear();
    // The templates below name this type as a string, so it has to be known before they are
    // loaded.
    engine::ComponentTypes::Register<FlightPoolProbe>("FlightPoolProbe");
    Write("templates/Bill.template.json", R"({"objects": [{"name": "Bill", "components": [
      {"type": "Money", "fields": {}}, {"type": "FlightPoolProbe", "fields": {}}]}]})");
    Write("templates/FX_SmokePuff.template.json", R"({"objects": [{"name": "FX_SmokePuff", "components": [
      {"type": "FlightPoolProbe", "fields": {}}]}]})");
    vn::corelib::KPool::CreatePrefabPool(engine::Resources::Load<engine::Template>("templates/Bill"), {});
    vn::corelib::KPool::CreatePrefabPool(engine::Resources::Load<engine::Template>("templates/FX_SmokePuff"),
                                         {});

    engine::GameObject& sound = engine::GameObject::Create("Sound");
    // Inactive until the limit and the clips are set, so that the sound component comes alive
    // fully configured.
    sound.SetActive(false);
    sfx = &sound.AddComponent<vn::corelib::KSoundFX>();
    sfx->SetMaxSFX(2);
    sfx->SetClips({std::make_shared<const engine::AudioClip>(engine::AudioClip{"S_CollectMoney", 1.0f})});
    sound.SetActive(true);
    engine::GameObject& settings = engine::GameObject::Create("Settings");
    settings.AddComponent<PlayerSetting>().SetVibration(true);
    settings.AddComponent<AudioManager>();
    engine::GameObject::Create("Game").AddComponent<Game>();
    player = &MakePlayer();
    player->GetTransform().SetPosition({4, 0, 0});
    money->SetValue(100);
    // One frame lets the new components start. Pulses from the set-up are then dropped, so the
    // tests count from zero.
    Frames(1);
    haptics::Haptics::Current().ClearPlays();
  }

  // A pile at `position` with `bills` bills stacked upwards from it.
  FlightPile& MakePile(Vector3 position, int bills) {
    engine::GameObject& object = engine::GameObject::Create("Pile");
    object.GetTransform().SetPosition(position);
    auto& pile = object.AddComponent<FlightPile>();
    engine::GameObject& slot = engine::GameObject::Create("Slot");
    // With false the slot keeps its local pose, which puts it exactly at the pile's position.
    slot.GetTransform().SetParent(&object.GetTransform(), false);
    pile.firstSlot = &slot.GetTransform();
    for (int i = 0; i < bills; ++i) {
      Money* bill = vn::corelib::KPool::Get<Money>("Bill");
      bill->GetTransform().SetPosition(position + Vector3{0, 0.1f * static_cast<float>(i), 0});
      pile.bills.emplace_back(bill);
    }
    return pile;
  }

  // The value is what the whole pile pays, however many bills it has: three bills with 20 add 20.
  // 0.1 s is the flight time of the first bill.
  void Collect(FlightPile& pile, int32_t value) {
    pile.StartRoutine(ArcadeIdleHelper::ServeMoney(pile, pile.bills, engine::Ref<Player>(player), value,
                                                   *pile.firstSlot, 0.1f));
  }

  // Sums over the child audio sources, since a sound may play on any one of them.
  int32_t Plays() const {
    int32_t plays = 0;
    const engine::Transform& transform = sfx->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
      plays += transform.GetChild(i).GetGameObject().GetComponent<engine::AudioSource>()->PlayCount();
    return plays;
  }

  int64_t Frame() const { return runtime->GetTime().FrameCount(); }

  vn::corelib::KSoundFX* sfx = nullptr;
  Player* player = nullptr;
};

// 0.1 s is 6.4 frames: the bill is placed on the arc in 7 frames and lands in the 7th after the
// start; the counter needs 32 frames for its 0.5 s.
TEST_F(MoneyFlightTest, OneBillFliesTheArcHomingOnTheMovingPlayerWhileTheCounterRunsHalfASecond) {
  FlightPile& pile = MakePile({0, 0, 0}, 1);
  Money* bill = pile.bills[0].Get();
  const int64_t start = Frame();
  Collect(pile, 20);
  EXPECT_EQ(money->Value(), 100);
  ExpectNear(bill->GetTransform().Position(), {0, 0, 0}, 1e-6f, "at the pile");
  // The control point is 7 above the pile. At half time it weighs 0.5, so the arc passes y = 3.5
  // there.
  const Vector3 control{0, 7, 0};
  for (int frame = 1; frame <= 6; ++frame) {
    // The player moves on before each frame, so a bill aimed at the place where the flight began
    // would miss the expected points.
    player->GetTransform().SetPosition({4.0f + 0.25f * static_cast<float>(frame), 0, 0});
    Frames(1);
    // Frame 1 gives t = 0.156 and frame 6 gives 0.9375; frame 7 would pass 1, so the bill lands
    // there.
    const float t = static_cast<float>(frame) / 64.0f / 0.1f;
    ExpectNear(bill->GetTransform().Position(),
               ArcadeIdleHelper::EvaluateQuadratic({0, 0, 0}, control, player->GetTransform().Position(), t),
               1e-5f, "frame " + std::to_string(frame));
  }
  EXPECT_THAT(FlightPoolProbe::returns, IsEmpty());
  Frames(1);
  EXPECT_THAT(FlightPoolProbe::returns, ElementsAre(start + 7));
  EXPECT_TRUE(pile.bills.empty());

  int32_t last = money->Value();
  // Covers frames 8 to 31, so the step after the loop is the 32nd, exactly 0.5 s after the start.
  for (int frame = 8; frame < 32; ++frame) {
    Frames(1);
    EXPECT_GE(money->Value(), last);
    last = money->Value();
  }
  EXPECT_LT(money->Value(), 120);
  Frames(1);
  EXPECT_EQ(money->Value(), 120);
  Frames(10);
  EXPECT_EQ(money->Value(), 120);
  EXPECT_EQ(Plays(), 1);
  EXPECT_EQ(haptics::Haptics::Current().Plays().size(), 1u);
}

TEST_F(MoneyFlightTest, AnEmptyPilePaysAndPlaysNothing) {
  FlightPile& pile = MakePile({0, 0, 0}, 0);
  Collect(pile, 20);
  // Longer than the 32 frames a counter takes, so a late payment would show.
  Frames(40);
  EXPECT_EQ(money->Value(), 100);
  EXPECT_EQ(Plays(), 0);
}

TEST_F(MoneyFlightTest, PilesPadsAndCountUpsDuringACollectionAllStand) {
  // A count-up of 50 that runs from 1 s to 1.3 s, and a pad payment of 10 on the way.
  vn::corelib::KEvent::Dispatch(Player::ADD_MONEY, 50, true);
  // 56 frames are 0.875 s, so the first collection is already counting when the count-up of 50
  // begins.
  Frames(56);
  FlightPile& first = MakePile({0, 0, 0}, 3);
  FlightPile& second = MakePile({0, 0, 3}, 2);
  Collect(first, 20);
  Frames(13);  // 0.2 s later
  Collect(second, 30);
  Frames(5);
  // By now 56 + 13 + 5 = 74 frames, or 1.16 s, have passed: the payment falls inside the count-up
  // and both collections.
  player->RemoveMoney(10);
  Frames(40);
  // A counter that wrote totals worked out at its own start would wipe out the other changes.
  EXPECT_EQ(money->Value(), 100 + 50 + 20 + 30 - 10);
}

// From 0.1 s each flight is 10 % shorter: 7, 6, 6 and 5 frames at 1/64 s; a later bill starts in
// the frame the one before lands.
TEST_F(MoneyFlightTest, EachBillFliesFasterThanTheOneBeforeAndGoesBackToItsPoolOnArrival) {
  FlightPile& pile = MakePile({0, 0, 0}, 4);
  const int64_t start = Frame();
  // The flights last 0.1, 0.09, 0.081 and 0.0729 s, which is 6.4, 5.8, 5.2 and 4.7 frames, each
  // rounded up.
  Collect(pile, 40);
  Frames(30);
  EXPECT_THAT(FlightPoolProbe::returns, ElementsAre(start + 7, start + 13, start + 19, start + 24));
}

// At 1/16 s a frame two frame times (0.125 s) are more than 0.1 s: every flight takes two frames.
TEST_F(MoneyFlightTest, FlightsNeverGetShorterThanTwoFrameTimes) {
  FlightPile& pile = MakePile({0, 0, 0}, 3);
  // One long frame runs before the start, so that the first flight already sees a frame time of
  // 1/16 s.
  runtime->Step(1.0f / 16);
  const int64_t start = Frame();
  Collect(pile, 30);
  for (int i = 0; i < 8; ++i) runtime->Step(1.0f / 16);
  EXPECT_THAT(FlightPoolProbe::returns, ElementsAre(start + 2, start + 4, start + 6));
}

TEST_F(MoneyFlightTest, AManyBillPileVibratesAtMostOncePerATenthOfASecond) {
  FlightPile& pile = MakePile({0, 0, 0}, 30);
  Collect(pile, 300);
  // The flights shrink to two frames, about 0.03 s, so bills land far more often than vibration is
  // allowed.
  Frames(120);
  EXPECT_EQ(FlightPoolProbe::returns.size(), 30u);
  const auto& pulses = haptics::Haptics::Current().Plays();
  // With fewer than two pulses the loop below would compare nothing.
  ASSERT_GE(pulses.size(), 2u);
  for (size_t i = 1; i < pulses.size(); ++i) EXPECT_GE(pulses[i].time - pulses[i - 1].time, 0.1 - 1e-9);
  EXPECT_EQ(money->Value(), 400);
}

TEST(ArcadeIdleHelperCurve, EvaluateQuadraticClampsItsTimeToTheCurve) {
  const Vector3 start{0, 0, 0}, mid{4, 8, 0}, end{8, 0, 4};
  struct Case {
    float time;
    Vector3 point;
  };
  // Times outside 0 to 1 give the end points. At 0.5 the weights 0.25, 0.5 and 0.25 give (4, 4,
  // 1).
  for (const Case& c : {Case{-1, start}, Case{0, start}, Case{2, end}, Case{1, end},
                        Case{0.5f, start * 0.25f + mid * 0.5f + end * 0.25f}}) {
    ExpectNear(ArcadeIdleHelper::EvaluateQuadratic(start, mid, end, c.time), c.point, 1e-6f,
               "time " + std::to_string(c.time));
  }
}

class SpendResourceTest : public testing::FrameTest {};

// 1000 needed, 900 paid: with 50 the pad takes it all over 0.95 s, with 500 only the 100 left over 1 s.
TEST_F(SpendResourceTest, ThePadTakesWhatItStillNeedsOrWhatThePlayerHasOverItsShareOfTheTime) {
  struct Case {
    int32_t mine;
    int32_t end;
    int frames;  // the first frame at or past the share of the 1 s spending time
  };
  // The time is the end value's share of the need: 950 / 1000 of 1 s is 60.8 frames, so the 61st
  // is the last. With 500 the pad stops at 1000 and uses all 64.
  for (const Case& c : {Case{50, 950, 61}, Case{500, 1000, 64}}) {
    std::vector<int32_t> steps;
    tween::Tween handle;
    ArcadeIdleHelper::SpendResource(1000, 900, c.mine, handle, 1.0f, tween::Ease::Linear,
                                    [&steps](int32_t value) { steps.push_back(value); });
    Step(c.frames - 1);
    ASSERT_FALSE(steps.empty());
    // The steps start at the 900 already paid, not at zero.
    EXPECT_GE(steps.front(), 900);  // from what the pad has
    EXPECT_LT(steps.back(), c.end) << c.mine;
    Step(1);
    EXPECT_EQ(steps.back(), c.end) << c.mine;
    EXPECT_FALSE(handle.IsActive());
  }
}

TEST_F(MoneyFlightTest, TwoOpeningsWithinFifteenFramesPuffOnceAfterTheSecondAndTriggerTwice) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerParameter trigger;
  trigger.name = "Opening";
  trigger.type = engine::AnimatorControllerParameterType::Trigger;
  controller->parameters = {trigger};
  controller->states.resize(2);
  controller->states[0].name = "Idle";
  controller->states[0].loop = true;
  controller->states[1].name = "Open";
  engine::AnimatorTransition open;
  // The transition carries just a target and the trigger as its condition, so reaching "Open"
  // proves that the trigger was set.
  open.to = "Open";
  open.conditions.resize(1);
  open.conditions[0].parameter = "Opening";
  controller->transitions = {open};
  // Must be set before the first effect, which takes the shelf's controller from here.
  opening->SetValue(controller);
  engine::GameObject& shelf = engine::GameObject::Create("Shelf");
  shelf.GetTransform().SetPosition({2, 0, 5});

  ArcadeIdleHelper::ShowOpeningEffect(shelf.GetTransform(), true);
  // The shelf was made without an Animator; the effect adds it.
  engine::Animator* animator = shelf.GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->RuntimeAnimatorController(), controller);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  // Back to "Idle" by force, so that the next "Open" can only come from the second trigger.
  animator->ForceState("Idle");
  Frames(4);
  ArcadeIdleHelper::ShowOpeningEffect(shelf.GetTransform(), true);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  // 15 frames after the second call and 20 after the first there is still no puff, so the second
  // call has replaced the first one's wait. The puff comes in the 16th frame.
  Frames(14);
  EXPECT_THAT(FlightPoolProbe::gets, IsEmpty());
  Frames(1);
  ASSERT_EQ(FlightPoolProbe::gets.size(), 1u);
  // Long enough for a second puff to appear if the first call were merely late.
  Frames(20);
  EXPECT_EQ(FlightPoolProbe::gets.size(), 1u);
}

}  // namespace
}  // namespace Kestrolane
