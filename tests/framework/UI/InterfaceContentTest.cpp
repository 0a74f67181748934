/*
 * Loads one JSON template holding interface widgets and particle effects, copies it and checks
 * that the serialized fields reached the live components. The path runs from Write through
 * Resources::Load to Instantiate, with values then read back through the components' accessors.
 * References inside the template are object ids that must lead to components or objects within the
 * copy. ShowHideDirector and SpriteFlip take part in the load but have no checks of their own.
 */
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "framework/UI/Popup/ShowHideDirector.h"
#include "framework/UI/SnapScrollView.h"
#include "framework/UI/Util/SafeAreaFitter.h"
#include "framework/UI/Util/UIGradient.h"
#include "framework/UI/Util/UIParticle.h"
#include "framework/Util/FrameworkComponents.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

class InterfaceContentTest : public engine::testing::ContentTest {
 protected:
  InterfaceContentTest() {
    // Three registrations are needed because the one template mixes interface, world and framework
    // component types.
    engine::RegisterUiComponents();
    engine::RegisterWorldComponents();
    Velmorant::Util::RegisterFrameworkComponents();
  }
};

TEST_F(InterfaceContentTest, WidgetsAndEffectsLoadWithTheirEditorFields) {
  // Enum fields are stored as numbers, and the checks below pin their meaning: movementType 0 is
  // Unrestricted, the fitter's type 1 is Top, simulationSpace 1 is World and animation 1 is
  // SingleRow. Renumbering one of those enums would change what stored content means.
  Write("t/Panel.template.json", R"({"objects": [{
    "id": 1, "name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
      {"type": "SnapScrollView", "fields": {"content": {"ref": 2}, "vertical": false, "movementType": 0,
        "HLG_Contents": {"ref": 2}, "RTF_Item": {"ref": 3}, "_snapLimitDuration": 0.2, "_snapThreshold": 12}},
      {"type": "ShowHideDirector", "fields": {"_canvasGroupList": [{"ref": 1}], "_transforms": [{"ref": 2}],
        "_duration": 0.3}},
      {"type": "CanvasGroup"},
      {"type": "SafeAreaFitter", "fields": {"isOuter": true, "type": 1, "rectTransform": {"ref": 1}}}],
    "children": [
      {"id": 2, "name": "Content", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}},
        {"type": "HorizontalLayoutGroup", "fields": {"spacing": 5}}],
       "children": [{"id": 3, "name": "Item", "components": [{"type": "RectTransform"}]}]},
      {"id": 4, "name": "Sparkles", "components": [
        {"type": "RectTransform"},
        {"type": "ParticleSystem", "fields": {"main": {"maxParticles": 16, "simulationSpace": 1},
          "textureSheetAnimation": {"enabled": true, "numTilesX": 4, "animation": 1}}},
        {"type": "ParticleSystemRenderer"},
        {"type": "UIParticle", "fields": {"withChildren": false}},
        {"type": "UIGradient", "fields": {"angle": 90, "color1": {"r": 1, "g": 0, "b": 0, "a": 1}}},
        {"type": "SpriteFlip", "fields": {"horizontal": true}}]}]
  }]})");
  const auto panel = engine::Resources::Load<engine::Template>("t/Panel");
  // A failed load gives null, so the last log message is printed as the reason. The empty test is
  // needed because back() on an empty list is undefined.
  ASSERT_NE(panel, nullptr) << (log.Messages().empty() ? "" : log.Messages().back());
  engine::GameObject& copy = engine::Instantiate(*panel);
  auto* snap = copy.GetComponent<Velmorant::UI::SnapScrollView>();
  ASSERT_NE(snap, nullptr);
  EXPECT_FALSE(snap->Vertical());
  EXPECT_EQ(snap->GetMovementType(), engine::ui::ScrollRect::MovementType::Unrestricted);
  // Init and ResetItemNormals work from the content, layout group and item references, so a
  // positive count shows that the ids were resolved to usable objects.
  snap->Init();
  snap->ResetItemNormals();
  EXPECT_GT(snap->TotalItemCount(), 0);

  auto* fitter = copy.GetComponent<Velmorant::UI::Util::SafeAreaFitter>();
  ASSERT_NE(fitter, nullptr);
  EXPECT_EQ(fitter->type, Velmorant::UI::Util::SafeAreaFitter::AreaType::Top);
  // Compared by address: id 1 must lead to the copy's own RectTransform, not to some other
  // object's.
  EXPECT_EQ(fitter->rectTransform.Get(), copy.GetComponent<engine::ui::RectTransform>());

  engine::Transform* sparkles = copy.GetTransform().Find("Sparkles");
  ASSERT_NE(sparkles, nullptr);
  auto* particle = sparkles->GetGameObject().GetComponent<Velmorant::UI::Util::UIParticle>();
  ASSERT_NE(particle, nullptr);
  EXPECT_FALSE(particle->WithChildren());
  ASSERT_NE(particle->Particle(), nullptr);
  EXPECT_EQ(particle->Particle()->Main().maxParticles, 16);
  EXPECT_EQ(particle->Particle()->Main().simulationSpace, engine::ParticleSystemSimulationSpace::World);
  EXPECT_EQ(particle->Particle()->TextureSheetAnimation().animation,
            engine::ParticleSystemAnimationType::SingleRow);
  // The template says nothing about the renderer being enabled, yet it is off in the copy when a
  // UIParticle sits beside it.
  EXPECT_FALSE(particle->ParticleRenderer()->Enabled());
  auto* gradient = sparkles->GetGameObject().GetComponent<Velmorant::UI::Util::UIGradient>();
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(gradient->Angle(), 90.0f);
  EXPECT_EQ(gradient->Color1(), (engine::ui::Color{1, 0, 0, 1}));
}

}  // namespace
