/*
 * Proves that the world's components can be named in JSON templates and come alive with the right
 * values. The fixture registers the component types and writes the sound, animator and pad files.
 * A test then loads a template by path, instantiates it and reads the fields back from the copy's
 * components. The pad test goes on to run a physics step with a second object, so it covers
 * behaviour as well as parsing. Registration and file writing have to come before the load that
 * relies on them.
 */
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/audio/AudioListener.h"
#include "engine/world/audio/AudioSource.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "engine/world/render/MeshRenderer.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

// Counts the trigger contacts of its object.
class ContactCounter : public Behaviour {
 public:
  int enters = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
};

class WorldContent : public testing::ContentTest {
 protected:
  WorldContent() {
    RegisterWorldComponents();
    Write("sounds/Coin.clip.json", R"({"name": "Coin", "length": 0.4})");
    Write("animators/Box.json", R"({"name": "Box",
      "parameters": [{"name": "IsOpen", "type": 4, "defaultBool": true}],
      "states": [{"name": "Idle"}, {"name": "Close", "length": 0.5}]})");
    // The ids under "assets" are what the fields point at: {"ref": 10} leads to sounds/Coin and
    // {"ref": 11} to animators/Box. The paths leave out the file endings.
    Write("templates/Pad.template.json", R"({
      "assets": [{"id": 10, "path": "sounds/Coin"}, {"id": 11, "path": "animators/Box"}],
      "objects": [{"name": "Pad", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}},
        {"type": "AudioSource", "fields": {"clip": {"ref": 10}, "volume": 0.5, "loop": true,
                                           "spatialBlend": 1, "rolloffMode": 1}},
        {"type": "AudioListener"},
        {"type": "Animator", "fields": {"controller": {"ref": 11}}}]}]})");
  }
};

TEST_F(WorldContent, TheWorldsComponentsLoadFromATemplateWithTheirAssetsAndWork) {
  auto pad = Resources::Load<Template>("templates/Pad");
  // Streams the captured log, so a template that fails to load shows its reason in the test
  // output.
  ASSERT_TRUE(pad) << ::testing::PrintToString(log.Messages());
  GameObject* copy = &Instantiate(*pad, Vector3{5, 0, 0}, Quaternion::Identity());

  const auto* box = copy->GetComponent<BoxCollider>();
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_EQ(box->Size(), (Vector3{2, 1, 2}));
  const auto* audio = copy->GetComponent<AudioSource>();
  ASSERT_TRUE(audio->Clip());
  EXPECT_EQ(audio->Clip()->name, "Coin");
  EXPECT_FLOAT_EQ(audio->Volume(), 0.5f);
  EXPECT_TRUE(audio->Loop());
  EXPECT_FLOAT_EQ(audio->SpatialBlend(), 1.0f);
  // The template stores the enum as a number: rolloffMode 1 arrives as Linear.
  EXPECT_EQ(audio->RolloffMode(), AudioRolloffMode::Linear);
  EXPECT_NE(copy->GetComponent<AudioListener>(), nullptr);
  const auto* animator = copy->GetComponent<Animator>();
  EXPECT_TRUE(animator->GetBool("IsOpen"));
  // No step has run yet, so this is the starting state, the first one listed in the controller.
  EXPECT_EQ(animator->CurrentStateName(), "Idle");

  // Added before the step, so the counter is already on the pad when the contact is reported. The
  // box loaded with isTrigger true, hence OnTriggerEnter.
  ContactCounter& contacts = copy->AddComponent<ContactCounter>();
  GameObject& walker = GameObject::Create("Walker");
  walker.AddComponent<SphereCollider>();
  // Same position as the pad's copy, x = 5, so the two colliders overlap from the first step.
  walker.GetTransform().SetPosition({5, 0, 0});
  runtime.Step(0.02f);  // one physics step
  EXPECT_EQ(contacts.enters, 1);
}

TEST_F(WorldContent, AMeshRendererLoadsItsMaterialAndSwapsToAnotherTheFileNames) {
  Write("materials/Locked.json", R"({"name": "Locked", "color": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1}})");
  Write("materials/Open.json", R"({"name": "Open", "color": {"r": 0, "g": 1, "b": 0, "a": 1}})");
  Write("templates/Crate.template.json", R"({
    "assets": [{"id": 10, "path": "materials/Locked"}, {"id": 11, "path": "materials/Open"}],
    "objects": [{"name": "Crate", "components": [
      {"type": "MeshRenderer", "fields": {"material": {"ref": 10}}},
      {"type": "MeshRenderer", "fields": {"enabled": false, "material": {"ref": 11}}}]}]})");
  auto crate = Resources::Load<Template>("templates/Crate");
  ASSERT_TRUE(crate) << ::testing::PrintToString(log.Messages());
  GameObject& copy = Instantiate(*crate);
  // The checks below rely on template order: index 0 is the enabled renderer with Locked, index 1
  // the disabled one with Open.
  const std::vector<MeshRenderer*> renderers = copy.GetComponents<MeshRenderer>();
  ASSERT_EQ(renderers.size(), 2u);
  MeshRenderer& shown = *renderers[0];
  EXPECT_TRUE(shown.Enabled());
  EXPECT_FALSE(renderers[1]->Enabled());
  ASSERT_TRUE(shown.GetMaterial());
  EXPECT_EQ(shown.GetMaterial()->name, "Locked");
  // The disabled renderer only holds the second material. Handing it over must turn the shown
  // colour from grey to Open's green {0, 1, 0, 1}.
  shown.SetMaterial(renderers[1]->GetMaterial());
  EXPECT_EQ(shown.GetMaterial()->color, (ui::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine
