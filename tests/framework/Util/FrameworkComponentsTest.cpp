/*
 * Writes an object template as JSON, loads and instantiates it, and checks that framework
 * components arrive with their editor fields filled. Both groups of component types must be
 * registered before the load, as the template names its components by type. The checks go through
 * the components' own methods, so they cover references and nested values as well as plain fields.
 */
#include "framework/Util/FrameworkComponents.h"

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/world/WorldComponents.h"
#include "framework/Util/SimpleTF/SimpleTransformer2.h"
#include "framework/Util/SpriteAnimator.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

class FrameworkComponentsTest : public engine::testing::ContentTest {
 protected:
  FrameworkComponentsTest() {
    engine::RegisterWorldComponents();
    Velmorant::Util::RegisterFrameworkComponents();
    // The second registration must do no harm; the load in the test runs after both.
    Velmorant::Util::RegisterFrameworkComponents();
  }
};

TEST_F(FrameworkComponentsTest, ComponentsLoadWithTheirEditorFields) {
  // The references 3 and 4 name components of the child, which comes later in the text than the
  // fields that use them. They can only be resolved once the whole template has been read.
  Write("t/Rig.template.json", R"({"objects": [{
    "id": 1, "name": "Rig", "components": [
      {"type": "SimpleTransformer2", "fields": {"_infos": [{"ref": 3}],
        "_curves": [{"Key": "line", "Curve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                                       {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}}]}},
      {"type": "SpriteAnimator", "fields": {"m_Sprites": [{"name": "a", "size": [2, 2]}], "m_Names": ["a"],
        "m_Interval": 0.5, "m_Renderer": {"ref": 4}}}],
    "children": [{"id": 2, "name": "Goal", "position": [5, 0, 0],
      "components": [{"id": 3, "type": "SimpleTransformInfo", "fields": {"Key": "goal"}},
                     {"id": 4, "type": "SpriteRenderer", "fields": {"color": {"r": 1, "g": 0, "b": 0, "a": 1}}}]}]
  }]})");
  const auto rig = engine::Resources::Load<engine::Template>("t/Rig");
  // On failure this prints the last log message, if there is one.
  ASSERT_NE(rig, nullptr) << (log.Messages().empty() ? "" : log.Messages().back());
  engine::GameObject& copy = engine::Instantiate(*rig);
  auto* mover = copy.GetComponent<Velmorant::Util::SimpleTF::SimpleTransformer2>();
  ASSERT_NE(mover, nullptr);
  // The position is that of the child Goal, reached through reference 3 and found by the key
  // stored in its own component.
  EXPECT_EQ(mover->GetPosition("goal"), (engine::Vector3{5, 0, 0}));
  ASSERT_NE(mover->GetCurve("line"), nullptr);
  // Both keys have tangents of 1, so the curve is the straight line from 0 to 1 and gives 0.5
  // halfway; lost tangents would bend it.
  EXPECT_FLOAT_EQ(mover->GetCurve("line")->Evaluate(0.5f), 0.5f);
  auto* animator = copy.GetComponent<Velmorant::Util::SpriteAnimator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->Names(), std::vector<std::string>{"a"});
}

}  // namespace
