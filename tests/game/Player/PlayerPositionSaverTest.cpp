/*
 * Checks that a figure's position survives in the key-value store as a text of three
 * comma-separated numbers. Each test writes or inspects that text around the life of a figure: the
 * saver reads it when the figure starts, and writes it on pause, destruction and quitting. A start
 * point in the scene can take precedence over the saved text, depending on a flag in the same
 * store.
 */
#include "game/Player/PlayerPositionSaver.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world/navigation/NavMeshAgent.h"
#include "game/Player/PosPlayerInit.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

using engine::Vector3;
using testing::ExpectNear;

// Ends in the build index of the open scene. The start point's flag further down is keyed by 0
// instead.
constexpr const char* kStore0Key = "PlayerPosition_Level_2";

// The figure in the store scene of build index 2.
class PlayerPositionTest : public testing::PlayerFigureTest {
 protected:
  // Uses EXPECT_TRUE because the ASSERT macros return from the function, which a constructor does
  // not allow.
  PlayerPositionTest() {
    Write("scenes/Store0.scene.json", R"({"objects": []})");
    EXPECT_TRUE(OpenScene("scenes/Store0"));
  }

  PlayerPositionSaver& MakeFigure() {
    return *MakePlayer(3, [](engine::GameObject& object) {
              object.AddComponent<PlayerPositionSaver>();
            }).GetComponent<PlayerPositionSaver>();
  }
};

TEST_F(PlayerPositionTest, TheSavedTextRestoresThreeNumbersAndAnythingElseRestoresZero) {
  struct Case {
    const char* saved;
    Vector3 position;
  };
  for (const Case& c : {Case{"1.5,0,-3", {1.5f, 0, -3}}, Case{"2,7", {}}, Case{"", {}}, Case{"1,2,3,4", {}},
                        Case{"1,x,3", {}}}) {
    // Written anew for each case, since a figure saves its own position under this key when it is
    // destroyed.
    Store().SetString(kStore0Key, c.saved);
    PlayerPositionSaver& saver = MakeFigure();
    Frames(1);
    ExpectNear(saver.GetTransform().LocalPosition(), c.position, 0.0f, c.saved);
    EXPECT_EQ(saver.currentLevelIndex, 2);
    engine::Object::DestroyImmediate(&saver.GetGameObject());
  }
  // A wrong count of numbers, as in "2,7" or "1,2,3,4", falls back to zero silently.
  EXPECT_EQ(Messages(engine::LogLevel::Warning).size(), 1u);  // the unreadable "1,x,3"
}

TEST_F(PlayerPositionTest, ThePositionIsSavedOnPauseQuitAndDestructionButNotOnResume) {
  PlayerPositionSaver& saver = MakeFigure();
  Frames(1);
  saver.GetTransform().SetPosition({1.5f, 0.25f, -3});
  runtime->SendPause(false);
  // No key at all also shows that starting a figure writes nothing.
  EXPECT_FALSE(Store().HasKey(kStore0Key));
  runtime->SendPause(true);
  EXPECT_EQ(Store().GetString(kStore0Key), "1.5,0.25,-3");

  saver.GetTransform().SetPosition({-4.125f, 0, 8});
  engine::Object::Destroy(&saver.GetGameObject());
  // Destroy takes effect in the course of the frame, so the text can be read only after it.
  Frames(1);
  EXPECT_EQ(Store().GetString(kStore0Key), "-4.125,0,8");

  PlayerPositionSaver& next = MakeFigure();
  Frames(1);
  // Moved away from the restored -4.125,0,8, so the text below can only come from quitting.
  next.GetTransform().SetPosition({2, 0, 0});
  runtime->Quit();
  EXPECT_EQ(Store().GetString(kStore0Key), "2,0,0");
}

TEST_F(PlayerPositionTest, TheOpeningStartPointWinsOverTheSavedPositionWhenItsFlagIsSet) {
  for (int flag : {1, 0}) {
    Store().SetString(kStore0Key, "1.5,0,-3");
    Store().SetInt("tutOpening0", flag);
    // The marker stands in the scene in both passes, so the flag alone decides between the two
    // positions.
    engine::GameObject& marker = engine::GameObject::Create("Start");
    marker.GetTransform().SetPosition({9, 0, 9});
    marker.AddComponent<PosPlayerInit>();
    PlayerPositionSaver& saver = MakeFigure();
    // Added before the first frame, so the agent is already there when the saver places the
    // figure. It has to be enabled again or still afterwards.
    saver.GetGameObject().AddComponent<engine::NavMeshAgent>();
    Frames(1);
    ExpectNear(saver.GetTransform().Position(), flag == 1 ? Vector3{9, 0, 9} : Vector3{1.5f, 0, -3}, 0.0f,
               "flag " + std::to_string(flag));
    EXPECT_TRUE(saver.GetComponent<engine::NavMeshAgent>()->Enabled());
    engine::Object::DestroyImmediate(&saver.GetGameObject());
    engine::Object::DestroyImmediate(&marker);
  }
}

}  // namespace
}  // namespace Kestrolane
