/*
 * Tests the currency counter and the pool of icons that fly to it. A gain passed to
 * CurrencyHUDBase is animated while SettledValue holds what has already been counted;
 * CurrencyEffector flies the icons and reports through callbacks when they start landing and when
 * they finish. TestHUD stands on a Wallet for its value and change event, so tests drive it by
 * Refresh or by raising the event. Most results depend on frames, so the runtime is stepped by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/UiComponents.h"
#include "framework/UI/CurrencyEffector.h"
#include "framework/UI/CurrencyHUDBase.h"
#include "framework/UI/CurrencyHUDBase_BigInt.h"
#include "framework/Util/FrameworkComponents.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

using engine::BigInteger;
using Velmorant::UI::CurrencyEffector;
using Velmorant::UI::CurrencyHUDBase;
using Velmorant::UI::CurrencyHUDBigIntTraits;
using Velmorant::UI::CurrencyHUDIntTraits;

// The currency source the test counters listen to.
struct Wallet {
  int32_t total = 0;
  engine::Event<int32_t> changed;
};

class TestHUD : public CurrencyHUDBase {
 public:
  // Must be set before the object becomes active, because the registration hooks skip a null
  // wallet.
  Wallet* wallet = nullptr;
  std::vector<int32_t> shown;
  int32_t landings = 0;
  void UseEffector(CurrencyEffector* fx) { _fx = engine::Ref<CurrencyEffector>(fx); }

 protected:
  void _OnDestroy() override {}
  void _Start() override {}
  void _OnAbsorbParticle() override { ++landings; }
  void PlayHaptic() override {}
  void RegistEvent(engine::Action<int32_t> callback) override {
    if (wallet) wallet->changed.Add(callback);
  }
  void UnregistEvent(engine::Action<int32_t> callback) override {
    if (wallet) wallet->changed.Remove(callback);
  }
  void _ApplyValue_ForUI(const int32_t& value) override { shown.push_back(value); }
  int32_t GetCurrencyValue_FromUserData() override { return wallet ? wallet->total : 0; }
};

class CurrencyCountersTest : public engine::testing::ContentTest {
 protected:
  CurrencyCountersTest() {
    // The template names its components by type string, so the types are registered before a test
    // loads it.
    engine::RegisterUiComponents();
    Velmorant::Util::RegisterFrameworkComponents();
    Write("t/Coin.template.json", R"({"objects": [{"id": 1, "name": "Coin", "components": [
      {"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasGroup"},
      {"type": "CurrencyParticle", "fields": {"_rectTransform": {"ref": 1}, "_icon": {"ref": 1}, "_group": {"ref": 1}}}]}]})");
  }

  CurrencyEffector& MakeEffector(int32_t count) {
    engine::GameObject& go = engine::GameObject::Create("fx");
    go.AddComponent<engine::ui::RectTransform>();
    auto& fx = go.AddComponent<CurrencyEffector>();
    // Origin, count and centre points are set before Init, which builds the pool from them.
    fx.SetParticleOrigin(engine::Resources::Load<engine::Template>("t/Coin"));
    fx.SetParticleCount(count);
    auto& spread = engine::GameObject::Create("spread").AddComponent<engine::ui::RectTransform>();
    auto& absorb = engine::GameObject::Create("absorb").AddComponent<engine::ui::RectTransform>();
    // The absorb point is moved 300 units away from the spread point so the icons have a distance
    // to fly.
    absorb.GetTransform().SetPosition({0, 300, 0});
    fx.SetCenterPoints(&spread, &absorb);
    fx.Init();
    return fx;
  }

  TestHUD& MakeHUD(Wallet& wallet, CurrencyEffector* fx) {
    engine::GameObject& go = engine::GameObject::Create("hud");
    // The object stays inactive while the wallet and effector are assigned, so both are in place
    // when activation runs the counter's start-up and registration.
    go.SetActive(false);
    auto& hud = go.AddComponent<TestHUD>();
    hud.wallet = &wallet;
    hud.UseEffector(fx);
    go.SetActive(true);
    return hud;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Step();
  }
  static int32_t UsedCount(const CurrencyEffector& fx) {
    int32_t used = 0;
    for (const auto& p : fx.ParticleList()) used += p && p->IsUsed() ? 1 : 0;
    return used;
  }
};

TEST(CurrencyIconCountTest, IconsPerGain) {
  struct Case {
    int32_t gain, icons;
  } cases[] = {{1, 1}, {3, 2}, {5, 4}, {100, 30}, {0, 1}};
  // The count is gain × 0.8, rounded and held to 1..30: 3 gives 2.4 and so 2, 100 gives 80 and so
  // 30, and 0 still gives one icon.
  for (const Case& c : cases) {
    EXPECT_EQ(CurrencyHUDIntTraits::IconCount(0.8f, c.gain, 1, 30), c.icons) << c.gain;
    EXPECT_EQ(CurrencyHUDBigIntTraits::IconCount(0.8f, BigInteger(c.gain), 1, 30), c.gain == 3 ? 2 : c.icons)
        << c.gain;
  }
  // The big-integer counter counts up in steps of 1/10000 of the gain.
  EXPECT_EQ(CurrencyHUDBigIntTraits::PartialAt(0.1f, 0.25f, BigInteger(123456789)), BigInteger(49382715));
  // 0.00001 / 0.25 is 0.4 of one step, which truncates to 0. In the check above, 0.1 / 0.25 is
  // 4000 steps, and 123456789 × 4000 / 10000 drops its fraction to 49382715.
  EXPECT_EQ(CurrencyHUDBigIntTraits::PartialAt(0.00001f, 0.25f, BigInteger(9999)), BigInteger(0));
  // A negative value is shown as 0.
  EXPECT_EQ(CurrencyHUDIntTraits::Shown(-5, std::vector<CurrencyHUDBase::ObtainInfo>{}), 0);
}

TEST_F(CurrencyCountersTest, PoolIsScannedAfterTheLastIndexAndGrowsInBatches) {
  CurrencyEffector& fx = MakeEffector(100);
  ASSERT_EQ(fx.ParticleList().size(), 100u);
  EXPECT_FALSE(fx.CalcSupportRTF()->GetGameObject().ActiveSelf());
  std::vector<std::pair<float, float>> absorbs;
  auto note = [&](float a, float b) { absorbs.emplace_back(a, b); };
  // The scan begins after index 0, so the first 40 icons are 1 to 40 and index 0 is left for the
  // wrap in the next call.
  fx.Play(40, note, nullptr);
  EXPECT_EQ(UsedCount(fx), 40);
  EXPECT_FALSE(fx.ParticleList()[0]->IsUsed());
  EXPECT_TRUE(fx.ParticleList()[1]->IsUsed());
  EXPECT_TRUE(fx.ParticleList()[40]->IsUsed());
  EXPECT_EQ(fx.LastUsedPartialIndex(), 40);
  fx.Play(60, note, nullptr);  // the rest, wrapping to 0
  EXPECT_EQ(UsedCount(fx), 100);
  fx.Play(40, note, nullptr);  // all in use: one batch of 50 is made, 40 of them fly
  EXPECT_EQ(fx.ParticleList().size(), 150u);
  EXPECT_EQ(UsedCount(fx), 140);
  EXPECT_EQ(fx.LastUsedPartialIndex(), 139);
  fx.Play(200, note, nullptr);  // 10 free, then batches up to the 300 limit
  EXPECT_EQ(fx.ParticleList().size(), 300u);
  EXPECT_EQ(UsedCount(fx), 300);
  fx.Play(5, note, nullptr);  // at 300 none are made and none fly
  EXPECT_EQ(fx.ParticleList().size(), 300u);
  // Four flights are still under way, so the only report so far is from the last call. With no
  // icon to fly it reports at once with two zeros.
  ASSERT_EQ(absorbs.size(), 1u);
  EXPECT_EQ(absorbs[0], (std::pair<float, float>{0.0f, 0.0f}));

  Frames(120);  // every icon lands and is reset
  EXPECT_EQ(UsedCount(fx), 0);
  EXPECT_EQ(absorbs.size(), 5u);
  // Entry 0 is that immediate report; the timing bounds apply to the four real flights.
  for (size_t i = 1; i < absorbs.size(); ++i) {
    EXPECT_GE(absorbs[i].first, 0.3f - 1e-5f);
    EXPECT_LE(absorbs[i].second, 0.7f + 1e-5f);
  }
}

TEST_F(CurrencyCountersTest, FinishRunsAfterTheLastLandingOrAtOnceWithoutIcons) {
  CurrencyEffector& fx = MakeEffector(3);
  int landed = 0, finished = 0;
  fx.OnAbsorbParticle().Add(engine::Action<>([&] { ++landed; }));
  fx.Play(
      3, nullptr, [&] { ++finished; }, nullptr);
  Frames(20);
  EXPECT_EQ(finished, 0);
  Frames(60);
  EXPECT_EQ(landed, 3);
  EXPECT_EQ(finished, 1);
  fx.Play(
      3, nullptr, [&] { ++finished; }, nullptr);
  // Hiding also frees the icons, which lets the later Play of 3 take the whole pool again.
  fx.HideAllParticle();  // cut short: no finish
  Frames(80);
  EXPECT_EQ(finished, 1);
  // Without growth, the next call uses up all three icons and the one after it finds none.
  fx.SetAutoGenerate(false, 50, 300);
  fx.Play(3, nullptr, nullptr, nullptr);
  fx.Play(
      1, nullptr, [&] { ++finished; }, nullptr);  // nothing free: right away
  EXPECT_EQ(finished, 2);
}

// The small tolerance absorbs rounding in the summed frame times. For 0.1 s it gives six frames,
// where a sum just under 0.1 would otherwise add a seventh.
void StepFor(engine::Runtime& runtime, float seconds) {
  for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) runtime.Step(1.0f / 60.0f);
}

TEST_F(CurrencyCountersTest, NoFreeIconCountsUpOverAQuarterSecond) {
  CurrencyEffector& fx = MakeEffector(0);
  fx.SetAutoGenerate(false, 50, 300);
  Wallet wallet;
  wallet.total = 10;
  TestHUD& hud = MakeHUD(wallet, &fx);
  runtime.Step();
  EXPECT_EQ(hud.ShownValue(), 10);
  hud.Refresh(20, false);
  EXPECT_EQ(hud.GainsInFlight(), 1u);
  runtime.Step(1.0f / 60.0f);  // the gain starts counting at once
  EXPECT_GT(hud.ShownValue(), 10);
  // About 0.117 s have passed here, under the 0.25 s count; the next 0.2 s carry it past the end.
  StepFor(runtime, 0.1f);
  EXPECT_LT(hud.ShownValue(), 20);
  StepFor(runtime, 0.2f);
  EXPECT_EQ(hud.ShownValue(), 20);
  EXPECT_EQ(hud.SettledValue(), 20);
  EXPECT_EQ(hud.GainsInFlight(), 0u);
}

TEST_F(CurrencyCountersTest, ALossDuringAGainDropsTheSettledValueAtOnce) {
  CurrencyEffector& fx = MakeEffector(30);
  Wallet wallet;
  wallet.total = 100;
  TestHUD& hud = MakeHUD(wallet, &fx);
  runtime.Step();
  hud.Refresh(150, false);  // +50 flying
  StepFor(runtime, 0.1f);
  hud.Refresh(130, false);  // target 150 → 130: −20 at once
  // The loss comes off the settled value, 100 − 20 = 80, while the +50 stays in flight, so the
  // counter still ends at 80 + 50 = 130.
  EXPECT_EQ(hud.SettledValue(), 80);
  EXPECT_EQ(hud.GainsInFlight(), 1u);
  StepFor(runtime, 2.0f);
  EXPECT_EQ(hud.ShownValue(), 130);
  EXPECT_EQ(hud.SettledValue(), 130);
  EXPECT_GT(hud.landings, 0);
}

TEST_F(CurrencyCountersTest, OneBroadcastPerFrameAnimatesTheLatestCounter) {
  Wallet wallet;
  wallet.total = 5;
  TestHUD& first = MakeHUD(wallet, nullptr);
  TestHUD& second = MakeHUD(wallet, nullptr);
  // The counter activated last has the focus; turning it off further down hands the focus back to
  // the earlier one.
  EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD(typeid(TestHUD)), &second);
  runtime.Step();
  wallet.total = 9;
  wallet.changed.Raise(9);
  wallet.changed.Raise(12);                                // same frame: dropped
  EXPECT_EQ(first.SettledValue(), 9);                      // jumped
  EXPECT_EQ(second.GainsInFlight(), 1u);                   // animates
  CurrencyHUDBase::RefreshAll(typeid(TestHUD), 15, true);  // forced
  EXPECT_EQ(first.SettledValue(), 15);
  // The forced refresh is accepted in the same frame and adds a second gain, 9 to 15, beside the
  // running 5 to 9.
  EXPECT_EQ(second.GainsInFlight(), 2u);
  StepFor(runtime, 0.5f);
  EXPECT_EQ(second.ShownValue(), 15);
  second.GetGameObject().SetActive(false);
  EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD(typeid(TestHUD)), &first);
}

}  // namespace
