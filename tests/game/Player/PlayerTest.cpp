/*
 * Checks how the player's money and gems change through reward messages and direct calls. A reward
 * sent with its effect raises a signal at once, waits a second and then counts the shared variable
 * up; without the effect it is added on the spot. The fixture records the effect signals in
 * events, so each test can compare them with the amounts frame by frame.
 */
#include "game/Player/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vn::corelib::KEvent;

class PlayerCurrencyTest : public testing::PlayerFigureTest {
 protected:
  // Nonzero starting amounts make an added reward distinguishable from one that overwrites the
  // balance.
  PlayerCurrencyTest() {
    Record(Player::TRIGGER_MONEY_FX);
    Record(Player::TRIGGER_GEM_FX);
    money->SetValue(500);
    gem->SetValue(7);
  }
};

// 1 s = 64 frames of wait, then 0.3 s (19.2 frames) of counting.
TEST_F(PlayerCurrencyTest, AMoneyRewardWithItsEffectSignalsAtOnceWaitsASecondThenCountsUpInAFewFrames) {
  Player& player = MakePlayer();
  EXPECT_EQ(playerRef->Value().Get(), &player);

  KEvent::Dispatch(Player::ADD_MONEY, 100, true);
  Frames(1);
  EXPECT_THAT(events, ElementsAre(Player::TRIGGER_MONEY_FX));
  // Frame 63, one short of the full second. The next ten frames reach 73, in the middle of the
  // count, and eleven more reach 84, just past its end at 83.2.
  Frames(62);
  EXPECT_EQ(money->Value(), 500);
  Frames(10);
  EXPECT_GT(money->Value(), 500);
  EXPECT_LT(money->Value(), 600);
  Frames(11);
  EXPECT_EQ(money->Value(), 600);
  Frames(64);
  EXPECT_EQ(money->Value(), 600);
  EXPECT_THAT(events, ElementsAre(Player::TRIGGER_MONEY_FX));
}

TEST_F(PlayerCurrencyTest, ASecondCountUpCompletesTheFirstAtOnceAndFollowsItsOwnSecond) {
  MakePlayer();
  KEvent::Dispatch(Player::ADD_MONEY, 100, true);
  Frames(32);
  KEvent::Dispatch(Player::ADD_GEM, 5, true);
  // The pending 100 is paid out in full after only 32 frames, so a second reward cannot swallow
  // the first.
  EXPECT_EQ(money->Value(), 600);
  EXPECT_EQ(gem->Value(), 7);
  Frames(63);
  EXPECT_EQ(gem->Value(), 7);
  Frames(21);
  EXPECT_EQ(gem->Value(), 12);
  EXPECT_EQ(money->Value(), 600);
  EXPECT_THAT(events, ElementsAre(Player::TRIGGER_MONEY_FX, Player::TRIGGER_GEM_FX));
}

TEST_F(PlayerCurrencyTest, WithoutTheEffectTheRewardIsAddedAtOnceAndNoEffectIsSent) {
  Player& player = MakePlayer();
  KEvent::Dispatch(Player::ADD_MONEY, 100, false);
  KEvent::Dispatch(Player::ADD_GEM, 5, false);
  EXPECT_EQ(money->Value(), 600);
  EXPECT_EQ(gem->Value(), 12);
  // Longer than the 84 frames of a reward with its effect, so a late payment or signal would show.
  Frames(100);
  EXPECT_THAT(events, IsEmpty());

  // A disabled figure no longer listens.
  player.SetEnabled(false);
  KEvent::Dispatch(Player::ADD_MONEY, 100, false);
  EXPECT_EQ(money->Value(), 600);
}

TEST_F(PlayerCurrencyTest, PaymentsAndTheHandState) {
  Player& player = MakePlayer();
  player.RemoveMoney(0);
  EXPECT_EQ(money->Value(), 500);
  player.RemoveMoney(700);  // no lower bound
  EXPECT_EQ(money->Value(), -200);
  // Replaces the balance outright: 50, not -200 + 50.
  player.SetMoneyValue(50);
  EXPECT_EQ(player.CurrentMoney(), 50);
  EXPECT_TRUE(player.IsEmptyHand());
  move->SetValue({0.6f, 0.8f});
  EXPECT_FLOAT_EQ(player.GetInputMagnitude(), 1.0f);
}

}  // namespace
}  // namespace Kestrolane
