/*
 * Checks the wallet from its bare amount up to the stored player money. WalletSetup creates the
 * Wallet, hands it to an owner through IHaveWallet and lets an AmountView show it as text. A pad's
 * wallet waits for InitMoney, whereas the player's starts from the "money" preference and is
 * written back on quit. The tests build the object inactive, prepare preferences or save data, and
 * then activate it.
 */
#include "game/Wallet/Wallet.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/AmountView.h"
#include "game/Wallet/IHaveWallet.h"
#include "game/Wallet/WalletSetup.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

// A pad that shows a wallet.
class Pad : public engine::Behaviour, public IHaveWallet {
 public:
  // Keeps a plain pointer and does not own the wallet, which stays with the set-up.
  void InitWallet(Wallet* wallet) override { _wallet = wallet; }
  Wallet* GetWallet() const override { return _wallet; }

 private:
  Wallet* _wallet = nullptr;
};

class WalletTest : public testing::FrameTest {
 protected:
  // A wallet set-up with its pad and label, created inactive: the test activates it.
  WalletSetup& MakeSetup(bool isPlayer) {
    auto& object = engine::GameObject::Create("Wallet");
    // Activated only by the test, so the references and isPlayer are set before WalletSetup
    // starts.
    object.SetActive(false);
    text = &object.AddComponent<engine::ui::Text>();
    AmountView& view = object.AddComponent<AmountView>();
    view._text = engine::Ref<engine::ui::Text>(text);
    pad = &object.AddComponent<Pad>();
    WalletSetup& setup = object.AddComponent<WalletSetup>();
    setup._havingWallet = engine::Ref<IHaveWallet>(pad);
    setup._view = engine::Ref<AmountView>(view);
    setup.isPlayer = isPlayer;
    return setup;
  }

  engine::ui::Text* text = nullptr;
  Pad* pad = nullptr;
};

TEST_F(WalletTest, ANegativeStartHoldsZeroAndAShownNegativeRestStays) {
  // The constructor raises a negative amount to 0, but ShowMoneyAtZone stores it as given, so -5
  // is valid later on.
  Wallet wallet(-5);
  EXPECT_EQ(wallet.Money(), 0);
  EXPECT_FALSE(wallet.HaveMoney());
  int changes = 0;
  wallet.MoneyChanged += [&] { ++changes; };
  wallet.ShowMoneyAtZone(-5);
  EXPECT_EQ(wallet.Money(), -5);
  EXPECT_EQ(changes, 1);
}

TEST_F(WalletTest, APadsWalletShowsThePriceAndFollowsItUntilDisabled) {
  WalletSetup& setup = MakeSetup(false);
  setup.GetGameObject().SetActive(true);
  Step();
  EXPECT_EQ(pad->GetWallet(), nullptr);  // waits for its owner

  setup.InitMoney(250);
  // The owner gets the set-up's own model, not a copy, so changes made through the pad reach the
  // label.
  ASSERT_EQ(pad->GetWallet(), setup.Model());
  EXPECT_EQ(text->GetText(), "250");
  pad->GetWallet()->ShowMoneyAtZone(-3);
  EXPECT_EQ(text->GetText(), "-3");

  setup.SetEnabled(false);
  // The wallet moves to 7, but the disabled set-up no longer passes it on and the label keeps its
  // last text.
  pad->GetWallet()->ShowMoneyAtZone(7);
  EXPECT_EQ(text->GetText(), "-3");
}

TEST_F(WalletTest, AFirstRunPlayerWalletStoresZeroAndLeavesAnEmptyLegacyCountAlone) {
  auto& save = Make<SaveSystem>("Save");
  save.Initialize();
  ASSERT_TRUE(save.Data.ResourcesCounts.empty());
  WalletSetup& setup = MakeSetup(true);
  setup.GetGameObject().SetActive(true);
  Step();
  EXPECT_TRUE(runtime.Preferences().HasKey("money"));
  // The fallback of -1 shows that the 0 was really stored and is not just the default.
  EXPECT_EQ(runtime.Preferences().GetInt("money", -1), 0);
  EXPECT_TRUE(save.Data.ResourcesCounts.empty());
  EXPECT_EQ(text->GetText(), "0");
}

TEST_F(WalletTest, APlayerWalletClearsTheFirstLegacyCountWhenThereIsOne) {
  auto& save = Make<SaveSystem>("Save");
  save.Initialize();
  // Only the first count is cleared: {40, 3} becomes {0, 3}.
  save.Data.ResourcesCounts = {40, 3};
  MakeSetup(true).GetGameObject().SetActive(true);
  Step();
  EXPECT_EQ(save.Data.ResourcesCounts[0], 0);
  EXPECT_EQ(save.Data.ResourcesCounts[1], 3);
}

TEST_F(WalletTest, APlayerWalletStartsFromTheStoredMoneyAndStoresItOnQuit) {
  // Stored before activation, because the player's wallet takes its amount from here when it
  // starts.
  runtime.Preferences().SetInt("money", 90);
  WalletSetup& setup = MakeSetup(true);
  setup.GetGameObject().SetActive(true);
  Step();
  setup.InitMoney(5);  // the player's wallet keeps its own amount
  EXPECT_EQ(text->GetText(), "90");
  setup.Model()->ShowMoneyAtZone(120);
  // 120 is expected in the preferences after quitting, in place of the 90 stored at first.
  runtime.Quit();
  EXPECT_EQ(runtime.Preferences().GetInt("money", 0), 120);
}

TEST_F(WalletTest, AnAmountViewWithoutItsTextDisablesItself) {
  AmountView& view = Make<AmountView>("View");
  EXPECT_FALSE(view.Enabled());
  // Still has to be harmless when there is no text to write to.
  view.SetAmount(3);
}

}  // namespace
}  // namespace Kestrolane
