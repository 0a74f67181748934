#include "CoreLib/Runtime/System/CoreLibComponents.h"

#include <gtest/gtest.h>

#include "CoreLib/Runtime/System/KMusicPlayer.h"
#include "CoreLib/Runtime/System/KSoundFX.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/world/WorldComponents.h"
#include "tests/engine/content/ContentFixture.h"

namespace vn::corelib {
namespace {

class CoreLibComponents : public engine::testing::ContentTest {
 protected:
  CoreLibComponents() {
    engine::RegisterWorldComponents();
    RegisterCoreLibComponents();
    Write("sounds/Coin.clip.json", R"({"name": "Coin", "length": 0.4})");
    Write("templates/Systems.template.json", R"({
      "assets": [{"id": 10, "path": "sounds/Coin"}],
      "objects": [{"name": "Systems", "components": [
        {"type": "KSystem", "fields": {}},
        {"type": "KSoundFX", "fields": {"maxSFX": 2, "clips": [{"ref": 10}]}},
        {"type": "KMusicPlayer", "fields": {"transitionTime": 1.5}}]}]})");
  }
};

TEST_F(CoreLibComponents, TheLibrarysComponentsLoadFromATemplateAndWork) {
  const auto systems = engine::Resources::Load<engine::Template>("templates/Systems");
  ASSERT_TRUE(systems) << ::testing::PrintToString(log.Messages());
  engine::GameObject& copy = engine::Instantiate(*systems);
  EXPECT_EQ(KSystem::Api(), copy.GetComponent<KSystem>());

  KSoundFX::Play("Coin");
  const engine::Transform& player = copy.GetTransform();
  ASSERT_EQ(player.ChildCount(), 4u);  // SFX_1, SFX_2, music-1, music-2
  const auto* first = player.GetChild(0).GetGameObject().GetComponent<engine::AudioSource>();
  EXPECT_EQ(player.GetChild(0).GetGameObject().Name(), "SFX_1");
  ASSERT_TRUE(first->Clip());
  EXPECT_EQ(first->Clip()->name, "Coin");
  EXPECT_EQ(player.GetChild(2).GetGameObject().Name(), "music-1");
}

}  // namespace
}  // namespace vn::corelib
