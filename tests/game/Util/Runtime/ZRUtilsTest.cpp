/*
 * Checks the helpers of ZRUtils and ZRAnimExtensions: shortening numbers, limiting repeated
 * sounds, reading loosely typed data, wiring buttons, placing points on a figure and looking up
 * animator parameters. The number test needs no engine, while the others run in a fixture with a
 * KSystem and captured log messages. Much of it is about tolerant handling: null pointers, absent
 * keys and unsuitable values give a default or are skipped, and some leave a warning.
 */
#include "game/Util/Runtime/ZRUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreLib/Runtime/Core/KApi.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/world/animation/Animator.h"
#include "game/Util/Runtime/ZRAnimExtensions.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane::Utils {
namespace {

using ::testing::ElementsAre;

TEST(ZRUtilsNumbers, AbbreviateNumberTruncatesToTwoDecimalsWithoutTrailingZeros) {
  struct Case {
    int64_t number;
    const char* text;
  };
  // Digits are cut, not rounded: 1005 is 1.005K and becomes "1K", and 999999 stays "999.99K"
  // instead of turning into "1M". Numbers below 1000, negative ones included, are printed whole.
  // There is no unit above B, so the largest int64_t keeps ten digits before the point.
  for (const Case& c : {Case{999, "999"}, Case{1000, "1K"}, Case{1005, "1K"}, Case{1010, "1.01K"},
                        Case{1050, "1.05K"}, Case{1100, "1.1K"}, Case{1999, "1.99K"}, Case{999999, "999.99K"},
                        Case{1234567, "1.23M"}, Case{2000000, "2M"}, Case{1000000000, "1B"},
                        Case{-2500, "-2500"}, Case{0, "0"}, Case{9223372036854775807, "9223372036.85B"}}) {
    EXPECT_EQ(ZRUtils::AbbreviateNumber(c.number), c.text) << c.number;
  }
}

// The values matter: stored 2 must convert to Gem, and a failed read must give the zero value,
// None.
enum class FlightKind { None, Bill, Gem };

class ZRUtilsTest : public Kestrolane::testing::FrameTest {
 protected:
  ZRUtilsTest() { engine::GameObject::Create("KSystem").AddComponent<KSystem>(); }
};

TEST_F(ZRUtilsTest, PlaySfxWithTheCheckRunsTheCommandOncePerDelay) {
  std::vector<std::string> played;
  // Stands in for the real sound command and records each id that gets through. The cast throws
  // unless the id arrives as a std::string.
  vn::corelib::KApi::RegisterCommand("PlaySFX", [&played](const vn::corelib::KApi::Arguments& arguments) {
    played.push_back(std::any_cast<std::string>(arguments.at("id")));
    return std::any{};
  });
  // The limit is kept per id: the second S_Coin is dropped, while S_Pop still plays at the same
  // moment.
  ZRUtils::PlaySFX("S_Coin", true, 0.25f);
  ZRUtils::PlaySFX("S_Coin", true, 0.25f);
  ZRUtils::PlaySFX("S_Pop", true, 0.25f);
  Step(8);  // 0.125 s
  // Dropped, since only 0.125 s of the 0.25 s have passed since S_Coin last played.
  ZRUtils::PlaySFX("S_Coin", true, 0.25f);
  Step(9);  // past 0.25 s
  // 17 steps of 1/64 s make 0.266 s, so this one plays again.
  ZRUtils::PlaySFX("S_Coin", true, 0.25f);
  ZRUtils::PlaySFX("S_Coin");  // unchecked: always
  // Without clearing, the checked call below would fall within the delay of the one just played
  // and be dropped.
  ZRUtils::ClearSfxIdCache();
  ZRUtils::PlaySFX("S_Coin", true, 0.25f);
  EXPECT_THAT(played, ElementsAre("S_Coin", "S_Pop", "S_Coin", "S_Coin", "S_Coin"));
}

TEST_F(ZRUtilsTest, GetDataPramConvertsNumbersAndEnumsAndWarnsOnWhatItCannotRead) {
  const std::unordered_map<std::string, std::any> data{
      {"count", 7}, {"ratio", 2.5}, {"kind", 2}, {"name", std::string("bill")}, {"empty", std::any{}}};
  // These reads convert between the stored type and the requested one: a double 2.5 becomes a
  // float, or loses its fraction as an int64_t, and an int 2 becomes an enum value.
  EXPECT_EQ(ZRUtils::GetDataPram<int32_t>(&data, "count"), 7);
  EXPECT_EQ(ZRUtils::GetDataPram<float>(&data, "ratio"), 2.5f);
  EXPECT_EQ(ZRUtils::GetDataPram<int64_t>(&data, "ratio"), 2);
  EXPECT_EQ(ZRUtils::GetDataPram<FlightKind>(&data, "kind"), FlightKind::Gem);
  EXPECT_EQ(ZRUtils::GetDataPram<std::string>(&data, "name"), "bill");
  // Nothing has been logged so far, so the four warnings counted below all come from the failing
  // reads.
  EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());

  EXPECT_EQ(ZRUtils::GetDataPram<int32_t>(&data, "name"), 0);
  // An enum is read from a stored int but not from a double, so this falls back to None and warns.
  EXPECT_EQ(ZRUtils::GetDataPram<FlightKind>(&data, "ratio"), FlightKind::None);
  EXPECT_EQ(ZRUtils::GetDataPram<int32_t>(&data, "missing"), 0);  // silent without logNull
  // A key holding an empty value is treated like a missing key, and warns because logNull is set.
  EXPECT_EQ(ZRUtils::GetDataPram<int32_t>(&data, "empty", true), 0);
  EXPECT_EQ(ZRUtils::GetDataPram<int32_t>(nullptr, "count", true), 0);
  const auto warnings = log.Messages(engine::LogLevel::Warning);
  // In order: the text read as a number, the double read as an enum, the empty value and the null
  // dictionary. The plain missing key adds none.
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_THAT(warnings[0], ::testing::StartsWith("[GetDataPram] Cannot convert the value of name"));
  EXPECT_EQ(warnings[2], "[GetDataPram] Data dict cannot find key: empty");
  EXPECT_EQ(warnings[3], "[GetDataPram] Data dict is null or empty !!");
}

TEST_F(ZRUtilsTest, ButtonsGetTheirActionOnceAndLoseIt) {
  auto& button = Make<engine::ui::Button>("Button");
  int clicks = 0;
  const engine::Action<> click = [&clicks] { ++clicks; };
  ZRUtils::SetupButton(&button, click);
  // Setting up the same button again leaves a single listener, so one click cannot run the action
  // twice. The entry with a null button is skipped.
  ZRUtils::SetupButtons({{&button, click}, {nullptr, click}});
  EXPECT_EQ(button.OnClick.ListenerCount(), 1u);
  ZRUtils::RemoveButtonsEvent({std::any(&button), std::any(click)});
  EXPECT_EQ(button.OnClick.ListenerCount(), 0u);
  // The list alternates button and action. The trailing 3 has no partner and is ignored, so the
  // click below still counts once.
  ZRUtils::SetupButtonsEvents({std::any(&button), std::any(click), std::any(3)});
  button.OnClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ZRUtilsTest, TheVerticalPointsFollowTheLocalHeight) {
  engine::Transform& figure = engine::GameObject::Create("Figure").GetTransform();
  figure.SetPosition({1, 2, 3});
  figure.SetLocalScale({1, 4, 1});
  // With the base at y 2 and a height scale of 4, the centre comes out 8 above the base and the
  // top 16 above it; x and z do not change.
  Kestrolane::testing::ExpectNear(ZRUtils::CalculateVerticalCenter(figure), {1, 10, 3}, 1e-5f);
  Kestrolane::testing::ExpectNear(ZRUtils::CalculateVerticalTop(figure), {1, 18, 3}, 1e-5f);
}

TEST_F(ZRUtilsTest, AnimatorParametersAreFoundByNameOrHashAndType) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerParameter bored;
  bored.name = "IsBored";
  bored.type = engine::AnimatorControllerParameterType::Bool;
  controller->parameters = {bored};
  auto& animator = Make<engine::Animator>("Client");
  animator.SetRuntimeAnimatorController(controller);
  using Type = engine::AnimatorControllerParameterType;
  EXPECT_TRUE(ZRAnimExtensions::HasParameterOfType(&animator, "IsBored", Type::Bool));
  // A matching name is not enough, the type has to agree as well.
  EXPECT_FALSE(ZRAnimExtensions::HasParameterOfType(&animator, "IsBored", Type::Trigger));
  EXPECT_FALSE(ZRAnimExtensions::HasParameterOfType(&animator, "", Type::Bool));
  EXPECT_FALSE(ZRAnimExtensions::HasParameterOfType(nullptr, "IsBored", Type::Bool));
  EXPECT_TRUE(
      ZRAnimExtensions::HasParameterOfType(&animator, engine::Animator::StringToHash("IsBored"), Type::Bool));
  // This variant takes a hash and ignores the type; the hash of an absent name finds nothing.
  EXPECT_TRUE(ZRUtils::HasParameter(engine::Animator::StringToHash("IsBored"), animator));
  EXPECT_FALSE(ZRUtils::HasParameter(engine::Animator::StringToHash("IsSitting"), animator));
}

}  // namespace
}  // namespace Kestrolane::Utils
