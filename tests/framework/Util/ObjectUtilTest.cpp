/*
 * Checks cloning objects from templates, drawing random enum values, and turning or anchoring
 * transforms. The fixture writes one template to the content store before each test, and the
 * cloning tests load it, instantiate it and look for a component on the result. The enum tests
 * depend on name tables specialised near the top, since the draw needs a list of values to pick
 * from. Failures are checked through null or default results together with the captured log.
 */
#include "framework/Util/ObjectUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util/EnumUtil.h"
#include "framework/Util/TransformExtensions.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

// The value is 3, not 0, so the zero fallback can be told apart from a real draw.
enum class Lonely { Only = 3 };
enum class Empty {};
// The declared order A, B, C differs from the numeric order B, C, A, which lets a test show that
// draws use the sorted values.
enum class Trio { A = 2, B = 0, C = 1 };

}  // namespace

// A specialisation has to be declared outside the unnamed namespace, which is why that namespace
// is closed here and opened again below.
template <>
struct Velmorant::Util::EnumNames<Lonely> {
  static constexpr std::pair<std::string_view, Lonely> kMembers[] = {{"Only", Lonely::Only}};
};
template <>
struct Velmorant::Util::EnumNames<Trio> {
  static constexpr std::pair<std::string_view, Trio> kMembers[] = {
      {"A", Trio::A}, {"B", Trio::B}, {"C", Trio::C}};
};

namespace {

using engine::testing::Stock;
using Velmorant::Util::EnumUtil;
using Velmorant::Util::ObjectUtil;
using Velmorant::Util::TransformExtensions;

// The Crate template does not list this type, so looking it up on a clone fails.
class Missing : public engine::Behaviour {};

class ObjectUtilTest : public engine::testing::ContentTest {
 protected:
  ObjectUtilTest() {
    Write("t/Crate.template.json", R"({"objects": [{"name": "Crate", "components": [{"type": "Stock"}]}]})");
  }
  // The caller must hold the returned pointer while using the raw one; in the calls below the
  // temporary lives until the full expression ends.
  std::shared_ptr<const engine::Template> Crate() {
    return engine::Resources::Load<engine::Template>("t/Crate");
  }
};

TEST_F(ObjectUtilTest, AParentedCloneHasExactlyTheGivenLocalValues) {
  engine::GameObject& parent = engine::GameObject::Create("parent");
  // A moved and scaled parent reveals any mix-up of local and world values: local x = 1 would be
  // 10 + 2 * 1 = 12 in world space.
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  const engine::Quaternion turn = engine::Quaternion::Euler(0, 30, 0);
  Stock* stock =
      ObjectUtil::Instantiate<Stock>(Crate().get(), &parent.GetTransform(), {1, 2, 3}, {3, 3, 3}, turn);
  ASSERT_NE(stock, nullptr);
  const engine::Transform& transform = stock->GetTransform();
  EXPECT_EQ(transform.Parent(), &parent.GetTransform());
  EXPECT_EQ(transform.LocalPosition(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(transform.LocalScale(), (engine::Vector3{3, 3, 3}));
  EXPECT_EQ(transform.LocalRotation().y, turn.y);
  // A path with no template gives null without a log line, unlike the null template passed to
  // Instantiate in the next test.
  EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Stock>("t/none", nullptr), nullptr);
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ObjectUtilTest, AMissingComponentOrTemplateIsLogged) {
  // The clone is made before the component lookup, so a failed lookup returns null but leaves the
  // object in the scene.
  EXPECT_EQ(ObjectUtil::Instantiate<Missing>(Crate().get(), nullptr), nullptr);
  EXPECT_NE(engine::GameObject::FindWithTag("Untagged"), nullptr);  // the clone stays
  EXPECT_EQ(log.Messages(),
            std::vector<std::string>{"[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: "
                                     "(anonymous namespace)::Missing"});
  log.Clear();
  // A null template produces two messages, one about the template and one naming the requested
  // type.
  EXPECT_EQ(ObjectUtil::Instantiate<Stock>(nullptr, nullptr), nullptr);
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{
                "[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.",
                "[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: engine::testing::Stock"}));

  Stock* stock = ObjectUtil::Instantiate<Stock>(Crate().get(), nullptr);
  engine::GameObject& child = engine::GameObject::Create("child");
  child.GetTransform().SetParent(&stock->GetTransform());
  ObjectUtil::ChangeLayerWithAllChilds(&stock->GetGameObject(), 5);
  // A null object is ignored, as it is for SafeDestroy below.
  ObjectUtil::ChangeLayerWithAllChilds(nullptr, 5);
  EXPECT_EQ(child.Layer(), 5);
  ObjectUtil::SafeDestroy(stock);
  runtime.Step();
  ObjectUtil::SafeDestroy<Stock>(nullptr);
}

TEST_F(ObjectUtilTest, RandomEnumValues) {
  log.Clear();
  // Ignoring the single member leaves nothing to draw, so the result is the zero value, which is
  // not a named member, and a message is logged.
  EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValue(Lonely::Only), Lonely{0});
  EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: Lonely"});
  EXPECT_EQ(EnumUtil::GetRandomValue<Empty>(), Empty{});
  // An empty ignore list removes nothing; the type is spelled out because empty braces cannot
  // supply it.
  EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Lonely>({}), Lonely::Only);
  // Repeating the draw makes it unlikely that an ignored value slips past by chance; C is the one
  // candidate left.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues({Trio::A, Trio::B}), Trio::C);

  // Draws come from the values sorted: index 0 is B.
  const auto state = runtime.Random().GetState();
  // This draw predicts the next one. Restoring the generator state afterwards makes GetRandomValue
  // see the same numbers, provided it also draws once from 0 to 2.
  const int32_t index = runtime.Random().Range(0, 3);
  runtime.Random().SetState(state);
  const Trio sorted[] = {Trio::B, Trio::C, Trio::A};
  EXPECT_EQ(EnumUtil::GetRandomValue<Trio>(), sorted[index]);
}

TEST_F(ObjectUtilTest, HeadingsAndRectanglePresets) {
  engine::GameObject& looker = engine::GameObject::Create("looker");
  looker.GetTransform().SetPosition({1, 5, 1});
  struct Case {
    engine::Vector3 point;
    float angle;
  };
  // Height is ignored and the angle runs from +z towards +x. From (1, 5, 1) the point (3, 9, 1)
  // lies 2 along x and 0 along z, giving 90. A point straight above or below has no heading and
  // gives 0.
  for (const Case& c : {Case{{1, 0, 4}, 0}, Case{{3, 9, 1}, 90}, Case{{1, 0, -2}, 180}, Case{{1, 2, 1}, 0}}) {
    EXPECT_FLOAT_EQ(TransformExtensions::LookAngle_OnlyYAxis(looker.GetTransform(), c.point), c.angle);
  }
  TransformExtensions::LookAt_OnlyYAxis(looker.GetTransform(), engine::Vector3{3, 9, 1});
  EXPECT_NEAR(looker.GetTransform().EulerAngles().y, 90, 1e-3f);

  engine::GameObject& panel = engine::GameObject::Create("panel");
  auto& rect = panel.AddComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta({50, 60});
  rect.SetAnchoredPosition({5, 6});
  // Choosing an anchor preset leaves the size and position alone, while SetFullStretch also sets
  // both to zero.
  TransformExtensions::SetAnchor(rect, Velmorant::Util::AnchorType::FullStretch);
  EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{50, 60}));
  TransformExtensions::SetFullStretch(rect);
  EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{0, 0}));
  EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0, 0}));
  // The first word of the preset is the horizontal part: x is fixed at 0.5 while y spans 0 to 1.
  TransformExtensions::SetAnchor(rect, Velmorant::Util::AnchorType::CenterStretch);
  EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0.5f, 0}));
  EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{0.5f, 1}));
  TransformExtensions::SetPivot(rect, Velmorant::Util::PivotType::RightMiddle);
  EXPECT_EQ(rect.Pivot(), (engine::Vector2{1, 0.5f}));
  // The rectangle is a position and a size, so the upper anchor is 0.2 + 0.4 = 0.6.
  TransformExtensions::SetAnchor(rect, engine::Rect{0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.6f);
}

}  // namespace
