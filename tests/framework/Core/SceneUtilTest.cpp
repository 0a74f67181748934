/*
 * Checks the scene change that also drops objects kept across loads, with the app object as the
 * one exception. The fixture puts two roots into the persistent scene, the app and a keeper with a
 * child, and the tests count what is left there after a load that works and after one that is
 * refused.
 */
#include "framework/Core/SceneUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Core::App;
using Velmorant::Core::SceneUtil;

class SceneUtilTest : public engine::testing::RuntimeTest {
 protected:
  SceneUtilTest() {
    Velmorant::BuildTools::BuildSetting::Apply({});
    for (const char* name : {"Boot", "Menu"}) {
      runtime.Scenes().AddToBuildList(name, std::string("scenes/") + name);
      // Copies the pointer, not the text, which holds because the names are string literals that
      // outlive the lambda.
      runtime.Scenes().Builders().Register(std::string("scenes/") + name, [name] {
        engine::GameObject::Create(std::string(name) + " object");
      });
    }
    // Boot has to be the active scene before the app and the keeper are created, so that they
    // start as ordinary scene objects and are then moved to the persistent scene.
    runtime.Scenes().LoadScene(0);
    runtime.Step();
    engine::GameObject& appObject = engine::GameObject::Create("App");
    app = engine::Ref<App>(appObject.AddComponent<App>());
    app->RegistDontDestroy();
    engine::GameObject& keeper = engine::GameObject::Create("Keeper");
    engine::GameObject::Create("Keeper child").GetTransform().SetParent(&keeper.GetTransform());
    runtime.KeepAcrossLoads(keeper);
    keeperRef = keeper;
  }

  engine::Ref<App> app;
  engine::Ref<engine::GameObject> keeperRef;
};

TEST_F(SceneUtilTest, LoadingCompletelyReleasesEveryKeptObjectButTheApp) {
  // The order matters: by name goes from Boot to Menu, then by index goes back to Boot, so both
  // passes really change the scene.
  for (bool byIndex : {false, true}) {
    SCOPED_TRACE(byIndex ? "by index" : "by name");
    // The first pass destroyed the keeper, so the second needs a new one.
    if (!keeperRef) {
      engine::GameObject& keeper = engine::GameObject::Create("Keeper");
      runtime.KeepAcrossLoads(keeper);
      keeperRef = keeper;
    }
    if (byIndex) {
      SceneUtil::LoadSceneCompletely(0);
    } else {
      SceneUtil::LoadSceneCompletely("Menu");
    }
    // Release happens in two steps: the object is inactive at once, but its Ref turns empty only
    // after the next step.
    EXPECT_FALSE(keeperRef->ActiveSelf());
    runtime.Step();
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), byIndex ? "Boot" : "Menu");
    EXPECT_FALSE(keeperRef);
    ASSERT_TRUE(app);
    EXPECT_EQ(App::Instance(), app.Get());
    EXPECT_TRUE(app->GetGameObject().ActiveInHierarchy());
    ASSERT_EQ(runtime.Scenes().PersistentScene().RootCount(), 1u);
    EXPECT_EQ(&runtime.Scenes().PersistentScene().Root(0).GetGameObject(), &app->GetGameObject());
  }
}

// The refusal must come before anything is released. Two roots remain, the app and the keeper; the
// keeper's child is not a root.
TEST_F(SceneUtilTest, AnUnknownSceneChangesNothing) {
  SceneUtil::LoadSceneCompletely("Nowhere");
  runtime.Step();
  ASSERT_TRUE(keeperRef);
  EXPECT_TRUE(keeperRef->ActiveInHierarchy());
  EXPECT_EQ(runtime.Scenes().PersistentScene().RootCount(), 2u);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u) << "the load's own refusal";
}

}  // namespace
