/*
 * Loads a scene from content and checks that the camera and timeline components take their fields
 * from it, then that switching on a rig of virtual cameras blends the main camera over to it. The
 * fixture writes the scene into a temporary folder and starts a runtime there; each test installs
 * the content scenes, loads "Rig" and steps frames itself. Finding objects goes through the active
 * scene, so Find works only after the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentScenes.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/camera/Camera.h"
#include "packages/PackageComponents.h"
#include "packages/cameras/CameraBrain.h"
#include "packages/cameras/VirtualCamera.h"
#include "packages/timeline/TimelinePlayer.h"

namespace packages {
namespace {

// A runtime over a content folder holding one scene: the main camera with its brain, a player, and
// an inactive rig of the opening's two virtual cameras that follow the player.
class PackageContentTest : public ::testing::Test {
 protected:
  PackageContentTest() : root(MakeRoot()), runtime(Options(root)) {
    // Attached before the registrations, so that their messages are captured too.
    runtime.GetLog().AddSink(log);
    engine::RegisterWorldComponents();
    RegisterPackageComponents();
    Write("build.json", R"({"scenes": [{"name": "Rig", "path": "scenes/Rig"}]})");
    // Of the virtual cameras only "Default", priority 10, starts active; the two in "CamBlendList"
    // have 20 and 15 and come into play when their parent is activated. Both follow ref 2, the
    // player.
    Write("scenes/Rig.scene.json", R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera", "position": [0, 20, -20],
       "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 12}},
                      {"type": "CameraBrain", "fields": {"defaultBlend": 1}}]},
      {"id": 2, "name": "Player", "position": [4, 0, 6]},
      {"id": 3, "name": "Default", "position": [0, 20, -20],
       "components": [{"type": "VirtualCamera", "fields": {"orthographicSize": 12, "priority": 10}}]},
      {"id": 4, "name": "CamBlendList", "active": false, "children": [
        {"id": 5, "name": "FollowPlayer",
         "components": [{"type": "VirtualCamera", "fields": {"follow": {"ref": 2},
           "followOffset": [0, 8, -6], "orthographicSize": 6, "priority": 20}}]},
        {"id": 7, "name": "FollowDefault",
         "components": [{"type": "VirtualCamera", "fields": {"follow": {"ref": 2},
           "followOffset": [0, 12, -9], "orthographicSize": 9, "priority": 15}}]}]},
      {"id": 6, "name": "Hint", "components": [{"type": "TimelinePlayer", "fields": {"duration": 2.5}}]}
    ]})");
  }
  ~PackageContentTest() override {
    // The log is declared after the runtime and so destroyed before it; the runtime must let go of
    // it first.
    runtime.GetLog().RemoveSink(log);
    std::filesystem::remove_all(root);
  }

  void Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = root / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // A root of the active scene by name, or a root's child.
  engine::GameObject& Find(const std::string& name) {
    const engine::Scene& scene = runtime.Scenes().ActiveScene();
    // Roots are taken in order, each followed by its own child lookup, so a child of an earlier
    // root is found before a later root of the same name.
    for (size_t i = 0; i < scene.RootCount(); ++i) {
      engine::Transform& root = scene.Root(i);
      if (root.GetGameObject().Name() == name) return root.GetGameObject();
      if (engine::Transform* child = root.Find(name)) return child->GetGameObject();
    }
    // The method returns a reference and has no empty result to give; the exception ends the test
    // with the missing name.
    throw std::runtime_error("no object " + name);
  }

  // Members are initialized in the order of declaration, and the runtime's options read this path,
  // so it has to stay above the runtime.
  std::filesystem::path root;
  engine::Runtime runtime;
  engine::CaptureLogSink log;

 private:
  static engine::RuntimeOptions Options(const std::filesystem::path& root) {
    engine::RuntimeOptions options;
    options.contentPath = root;
    return options;
  }
  static std::filesystem::path MakeRoot() {
    // The process id keeps parallel test programs apart and the counter keeps the fixtures within
    // one program apart.
    static int made = 0;
    auto path = std::filesystem::temp_directory_path() /
                ("package-content-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    // Process ids are reused, so a folder left by an earlier run could bear the same name; the
    // test must start from an empty one.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }
};

TEST_F(PackageContentTest, TheCameraAndTimelinePackagesReadTheirFieldsFromContent) {
  ASSERT_TRUE(engine::ContentScenes::Install());
  ASSERT_TRUE(runtime.Scenes().LoadScene("Rig"));
  runtime.Step(0.25f);

  auto* follow = Find("FollowPlayer").GetComponent<cameras::VirtualCamera>();
  ASSERT_NE(follow, nullptr);
  // The scene refers to the player object by its id, and the field resolves to that object's
  // Transform.
  EXPECT_EQ(follow->Follow(), &Find("Player").GetTransform());
  EXPECT_EQ(follow->FollowOffset(), engine::Vector3(0, 8, -6));
  EXPECT_FLOAT_EQ(follow->OrthographicSize(), 6.0f);
  EXPECT_EQ(follow->Priority(), 20);
  EXPECT_FLOAT_EQ(Find("Main Camera").GetComponent<cameras::CameraBrain>()->DefaultBlend(), 1.0f);
  EXPECT_FLOAT_EQ(Find("Hint").GetComponent<timeline::TimelinePlayer>()->Duration(), 2.5f);
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(PackageContentTest, TurningTheRigOnBlendsTheMainCamerasPoseAndLens) {
  ASSERT_TRUE(engine::ContentScenes::Install());
  ASSERT_TRUE(runtime.Scenes().LoadScene("Rig"));
  runtime.Step(0.25f);
  engine::GameObject& main = Find("Main Camera");
  auto* camera = main.GetComponent<engine::Camera>();
  auto* brain = main.GetComponent<cameras::CameraBrain>();
  // The rig is still off, which leaves "Default" as the one active virtual camera, with its size
  // of 12.
  EXPECT_EQ(brain->LiveCamera(), Find("Default").GetComponent<cameras::VirtualCamera>());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);

  Find("CamBlendList").SetActive(true);
  runtime.Step(0.25f);  // the blend starts from what was shown
  runtime.Step(0.25f);
  EXPECT_TRUE(brain->IsBlending());
  // The blend takes 1 s and has not run its course, so the size must lie strictly between 12, the
  // old camera's, and 6, that of "FollowPlayer", whose priority of 20 is the highest.
  const float midSize = camera->OrthographicSize();
  EXPECT_LT(midSize, 12.0f);
  EXPECT_GT(midSize, 6.0f);
  EXPECT_NE(main.GetTransform().Position(), engine::Vector3(0, 20, -20));

  // Four more steps of 0.25 s cover the whole blend time of 1 s on their own, whatever part the
  // two steps above had used.
  for (int i = 0; i < 4; ++i) runtime.Step(0.25f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.0f);
  // The player's position plus the follow offset: (4, 0, 6) + (0, 8, -6) = (4, 8, 0).
  EXPECT_EQ(main.GetTransform().Position(), engine::Vector3(4, 8, 0));

  // Code that sets its own lens output takes the size instead of the camera.
  float lens = 0.0f;
  // The callback holds a reference to a local variable while the brain lives on in the fixture's
  // runtime, so no frame may be stepped once the test body has ended.
  brain->SetLensOutput([&lens](float size) { lens = size; });
  runtime.Step(0.25f);
  EXPECT_FLOAT_EQ(lens, 6.0f);
}

}  // namespace
}  // namespace packages
