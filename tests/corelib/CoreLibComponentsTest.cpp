/*
 * Writes small JSON templates and a scene, loads them through the engine, and checks that the
 * library's components come up in live objects with their fields and references filled in. The
 * fixture registers the component types and writes the sound content; two tests instantiate a
 * template directly, while the last loads a scene and steps frames before using its pools. Static
 * calls such as KSystem::Api, KSoundFX::Play and KPool::Get come after the component behind them
 * has been created, because they reach it without being handed an instance.
 */
#include "CoreLib/Runtime/System/CoreLibComponents.h"

#include <gtest/gtest.h>

#include "CoreLib/Runtime/Core/KType.h"
#include "CoreLib/Runtime/Motion/KMove.h"
#include "CoreLib/Runtime/Motion/KParticleSystem.h"
#include "CoreLib/Runtime/Motion/KRotate.h"
#include "CoreLib/Runtime/Motion/KScale.h"
#include "CoreLib/Runtime/Motion/KWeb.h"
#include "CoreLib/Runtime/System/KMusicPlayer.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSoundFX.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "CoreLib/Runtime/UI/Basic/UIImageURL.h"
#include "CoreLib/Runtime/UI/Basic/UIProgress.h"
#include "CoreLib/Runtime/UI/Basic/UIStar.h"
#include "CoreLib/Runtime/UI/Basic/UIStarAnim.h"
#include "CoreLib/Runtime/UI/Basic/UITextCount.h"
#include "CoreLib/Runtime/UI/Core/KView.h"
#include "CoreLib/Runtime/UI/Core/KViewBase.h"
#include "CoreLib/Runtime/UI/Core/KViewButton.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "tests/engine/content/ContentFixture.h"

namespace vn::corelib {
namespace {

// Google Test builds a new fixture for each test, so the registration below may run several times
// in one process and has to tolerate repeats.
class CoreLibComponents : public engine::testing::ContentTest {
 protected:
  CoreLibComponents() {
    // The templates mix engine types such as ParticleSystem, RectTransform and Image with the
    // library's own, so all three sets are registered before anything is loaded.
    engine::RegisterWorldComponents();
    engine::RegisterUiComponents();
    RegisterCoreLibComponents();
    Write("sounds/Coin.clip.json", R"({"name": "Coin", "length": 0.4})");
    // The clips entry with ref 10 points at the asset with id 10, whose path leaves off the
    // .clip.json suffix of the file written above.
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
  // No frame is stepped in this test, so the system must be reachable as soon as Instantiate
  // returns.
  EXPECT_EQ(KSystem::Api(), copy.GetComponent<KSystem>());

  KSoundFX::Play("Coin");
  const engine::Transform& player = copy.GetTransform();
  // A maxSFX of 2 gives two sound players, and the music player adds two more. The check is fatal
  // because the lookups below index children 0 and 2.
  ASSERT_EQ(player.ChildCount(), 4u);  // SFX_1, SFX_2, music-1, music-2
  const auto* first = player.GetChild(0).GetGameObject().GetComponent<engine::AudioSource>();
  EXPECT_EQ(player.GetChild(0).GetGameObject().Name(), "SFX_1");
  // The first sound played lands on the first player, and its clip is checked before its name is
  // read.
  ASSERT_TRUE(first->Clip());
  EXPECT_EQ(first->Clip()->name, "Coin");
  EXPECT_EQ(player.GetChild(2).GetGameObject().Name(), "music-1");
}

TEST_F(CoreLibComponents, EveryOtherComponentLoadsFromATemplate) {
  // References point at children declared further down by id: 2 for the particle system, 3 for the
  // animated star, and 4 for the label, which serves KMove, UIStar and UITextCount at once.
  Write("templates/Views.template.json", R"({
      "objects": [{"name": "Views", "components": [
        {"type": "KMove", "fields": {"target": {"ref": 4}, "direction": [1, 2], "speed": 3}},
        {"type": "KRotate", "fields": {"speed": [0, 90, 0]}},
        {"type": "KScale", "fields": {"maxScale": 3, "autoHide": true, "scaleDownSpeed": 2}},
        {"type": "KParticleSystem", "fields": {"states": [{"ref": 2}]}},
        {"type": "KWeb", "fields": {}},
        {"type": "KView", "fields": {"kViewId": "hud", "viewLayers": [{"id": "MAIN", "allowStack": true}],
          "viewInfos": [{"viewId": "Shop", "layerIndex": 0}], "aliases": [{"alias": "home", "layerViewIds": ["Shop"]}]}},
        {"type": "KViewBase", "fields": {}},
        {"type": "KViewButton", "fields": {"viewId": "Shop", "layerId": "POPUP"}},
        {"type": "UIStar", "fields": {"on": {"name": "star_on", "size": [32, 32]}, "offColor": {"r": 1, "g": 0, "b": 0, "a": 1},
                                      "images": [{"ref": 4}]}},
        {"type": "UIStarAnim", "fields": {"timeOffset": 0.2, "soundFX": "", "stars": [{"ref": 3}]}},
        {"type": "UITextCount", "fields": {"textWrapper": {"ref": 4}}},
        {"type": "UIImageURL", "fields": {"url": "", "defaultImage": {"name": "placeholder"}}},
        {"type": "UIProgress", "fields": {"mode": 4, "text": {"format": "{0:F1}", "max": 10}, "progress": 0.5}}],
        "children": [
          {"name": "Effect", "id": 2, "components": [{"type": "ParticleSystem", "fields": {}}]},
          {"name": "Star", "id": 3, "components": [{"type": "Animation", "fields": {"clip": "pop"}}]},
          {"name": "Label", "id": 4, "components": [{"type": "RectTransform", "fields": {}},
            {"type": "Image", "fields": {}}, {"type": "Text", "fields": {}}]}]}]})");
  const auto views = engine::Resources::Load<engine::Template>("templates/Views");
  ASSERT_TRUE(views) << ::testing::PrintToString(log.Messages());
  engine::GameObject& copy = engine::Instantiate(*views);
  EXPECT_EQ(copy.GetComponent<KMove>()->speed, 3);
  EXPECT_EQ(copy.GetComponent<KRotate>()->speed.y, 90);
  EXPECT_EQ(copy.GetComponent<KScale>()->maxScale, 3);
  // Fatal, since the next line indexes the list.
  ASSERT_EQ(copy.GetComponent<KParticleSystem>()->states.size(), 1u);
  EXPECT_TRUE(copy.GetComponent<KParticleSystem>()->states[0]);
  EXPECT_NE(copy.GetComponent<KWeb>(), nullptr);
  EXPECT_EQ(copy.GetComponent<KView>()->viewInfos.at(0).viewId, "Shop");
  EXPECT_TRUE(copy.GetComponent<KView>()->viewLayers.at(0).allowStack);
  EXPECT_NE(copy.GetComponent<KViewBase>(), nullptr);
  EXPECT_EQ(copy.GetComponent<KViewButton>()->layerId, "POPUP");
  EXPECT_EQ(copy.GetComponent<UIStar>()->on.name, "star_on");
  EXPECT_TRUE(copy.GetComponent<UIStar>()->images.at(0));
  EXPECT_TRUE(copy.GetComponent<UITextCount>()->textWrapper);
  EXPECT_TRUE(copy.GetComponent<KMove>()->target);
  // The colour is written with named channels, unlike the vectors above, which are plain arrays.
  EXPECT_EQ(copy.GetComponent<UIStar>()->offColor, (engine::ui::Color{1, 0, 0, 1}));
  ASSERT_TRUE(copy.GetComponent<UIStarAnim>()->stars.at(0));
  // "pop" is the clip of the Animation on child 3, so the reference led to that child's component.
  EXPECT_EQ(copy.GetComponent<UIStarAnim>()->stars[0]->DefaultClip(), "pop");
  EXPECT_NE(copy.GetComponent<UITextCount>(), nullptr);
  EXPECT_EQ(copy.GetComponent<UIImageURL>()->defaultImage.name, "placeholder");
  const auto* progress = copy.GetComponent<UIProgress>();
  EXPECT_EQ(progress->text.format, "{0:F1}");
  // The template gives no list, so this single entry comes from UIProgress itself.
  EXPECT_EQ(progress->list.size(), 1u);
  // The lookup name joins the namespaces with dots, not with the C++ double colon.
  EXPECT_EQ(KType::GetTypeByName("vn.corelib.KView"), std::type_index(typeid(KView)));
}

TEST_F(CoreLibComponents, ASceneDeclaresItsPoolsWhichPrewarmUnderTheirHolderAndHandOutByTemplateName) {
  Write("build.json", R"({"scenes": [{"name": "Store", "path": "scenes/Store"}]})");
  Write("templates/FX_SmokePuff.template.json", R"({"objects": [{"name": "FX_SmokePuff"}]})");
  Write("templates/Bill.template.json", R"({"objects": [{"name": "Bill"}]})");
  // The first policy names a holder and prewarms two copies; the second sets no prewarm and
  // switches off automatic activation and parenting.
  Write("scenes/Store.scene.json", R"({
    "assets": [{"id": 10, "path": "templates/FX_SmokePuff"}, {"id": 11, "path": "templates/Bill"}],
    "objects": [
      {"name": "Systems", "components": [{"type": "KSystem", "fields": {}}]},
      {"id": 1, "name": "Effects"},
      {"name": "Pools", "components": [{"type": "KPool", "fields": {"_prefabPool": [
        {"policy": {"parent": {"ref": 1}, "prewarm": 2}, "prefabs": [{"ref": 10}]},
        {"policy": {"autoActive": false, "autoParent": false}, "prefabs": [{"ref": 11}]}]}}]}]})");
  ASSERT_TRUE(engine::ContentScenes::Install());
  // The scene is requested by its path from build.json, not by its name "Store".
  ASSERT_TRUE(runtime.Scenes().LoadScene("scenes/Store"));
  runtime.Step();
  runtime.Step();
  // Only error messages fail the test, but the whole log is printed to show what led to them.
  ASSERT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << ::testing::PrintToString(log.Messages());
  // The system object went to the persistent scene: the holder is the first root.
  const engine::Transform& effects = runtime.Scenes().ActiveScene().Root(0);
  ASSERT_EQ(effects.ChildCount(), 2u);  // made ahead, waiting inactive under their holder
  EXPECT_FALSE(effects.GetChild(0).GetGameObject().ActiveSelf());

  engine::GameObject* puff = KPool::Get("FX_SmokePuff");
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->Name(), "FX_SmokePuff");
  EXPECT_TRUE(puff->ActiveSelf());
  // One of the two waiting copies was handed out and left the holder, so 2 becomes 1; a newly made
  // object would have left both in place.
  EXPECT_EQ(effects.ChildCount(), 1u);
  engine::GameObject* bill = KPool::Get("Bill");  // the second policy's pool, made on demand
  ASSERT_NE(bill, nullptr);
  EXPECT_EQ(bill->Name(), "Bill");
  EXPECT_TRUE(KPool::Return(engine::Ref<engine::GameObject>(puff)));
  // Returning the puff puts it back under the holder, so the count goes from 1 to 2 again.
  EXPECT_EQ(effects.ChildCount(), 2u);
  // Neither policy lists a template of this name, so the pool answers null instead of making an
  // object.
  EXPECT_EQ(KPool::Get("FX_Upgrade"), nullptr);
}

}  // namespace
}  // namespace vn::corelib
