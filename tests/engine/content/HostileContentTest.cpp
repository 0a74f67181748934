/*
 * Feeds the content loader numbers out of range, extreme nesting and paths that leave the content
 * root, and checks that each is refused with an error naming the file and the place. Each test
 * writes its files under the fixture's root, loads them through Resources::Load or
 * ContentScenes::Install, then searches the fixture's log. The log and the asset cache live
 * through a whole test, so a test that reuses one path for several cases unloads unused assets
 * before each load. Several tests end with a valid file, which shows that a refusal leaves nothing
 * behind that blocks the next load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentScenes.h"
#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/animation/AnimatorController.h"
#include "engine/world/audio/AudioClip.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class HostileContent : public testing::ContentTest {
 protected:
  // The scenes below name component types such as CapsuleCollider and AudioSource. Unregistered,
  // they would be refused as unknown types and the fault under test would not show.
  HostileContent() { RegisterWorldComponents(); }

  // A scene whose one object carries `component` (a component entry as JSON text).
  void WriteScene(const std::string& name, const std::string& component) {
    // The component goes in as raw text, so it must be one complete JSON object. The name 'Player'
    // is quoted by the expected messages.
    Write("scenes/" + name + ".scene.json",
          R"({"objects": [{"name": "Player", "components": [)" + component + "]}]}");
  }
};

TEST_F(HostileContent, ANumberOutOfRangeIsRefusedAndTheCorrectedFileThenLoads) {
  // 1e999 is above the largest double, about 1.8e308, so the JSON parser itself rejects it. Values
  // like 1e39 fit a double and get as far as the check of the field.
  Write("anim/Box.json", R"({"name": "Box", "states": [{"name": "Idle", "length": 1e999}]})");
  EXPECT_EQ(Resources::Load<AnimatorController>("anim/Box"), nullptr);
  EXPECT_THAT(log.Messages(LogLevel::Error), Contains(HasSubstr("anim/Box.json: malformed JSON (")));

  // Same path, with no unload in between: the failed load must not have been cached.
  Write("anim/Box.json", R"({"name": "Box", "states": [{"name": "Idle", "length": 2}]})");
  const auto controller = Resources::Load<AnimatorController>("anim/Box");
  ASSERT_NE(controller, nullptr);
  EXPECT_FLOAT_EQ(controller->states[0].length, 2.0f);
  // That message belongs to an asset requested while it is still loading. It would appear here if
  // the failed load had left its path marked as in progress.
  EXPECT_THAT(log.Messages(LogLevel::Error), ::testing::Not(Contains(HasSubstr("refers to itself"))));
}

struct BadValue {
  // Becomes the test's name once the spaces are gone, so it must be unique and hold only letters,
  // digits and spaces.
  const char* fault;
  const char* component;
  // Follows the component's name in the error. The two float rows stop after "got ", which leaves
  // the printed form of the value open.
  const char* message;
};

// The largest float is about 3.4e38, so 1e39 is a sound double that the field cannot hold. In the
// vector one bad element out of three is enough, and the message speaks of the whole list.
const BadValue kBadValues[] = {
    {"direction above the axes", R"({"type": "CapsuleCollider", "fields": {"direction": 7}})",
     "field 'direction': expected one of 0, 1, 2, got 7"},
    {"negative direction", R"({"type": "CapsuleCollider", "fields": {"direction": -1}})",
     "field 'direction': expected one of 0, 1, 2, got -1"},
    {"number beyond a float", R"({"type": "CapsuleCollider", "fields": {"radius": 1e39}})",
     "field 'radius': expected a number in the field's range, got "},
    {"vector beyond a float", R"({"type": "CapsuleCollider", "fields": {"center": [0, -1e39, 0]}})",
     "field 'center': expected a list of 3 numbers, got "},
};

class BadFieldValue : public HostileContent, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadFieldValue, IsRefusedNamingTheFileTheObjectAndTheField) {
  WriteScene("Bad", GetParam().component);
  EXPECT_EQ(Resources::Load<SceneFile>("scenes/Bad"), nullptr);
  // Object and component are fixed in the expected text, so each row of the table has to use a
  // CapsuleCollider.
  EXPECT_THAT(log.Messages(LogLevel::Error),
              Contains(HasSubstr(std::string("scenes/Bad.scene.json: object 'Player', component '") +
                                 "CapsuleCollider', " + GetParam().message)));
}

// GoogleTest takes only letters, digits and underscores in these names: "negative direction"
// becomes "negativedirection".
INSTANTIATE_TEST_SUITE_P(EachFault, BadFieldValue, ::testing::ValuesIn(kBadValues), [](const auto& info) {
  std::string name = info.param.fault;
  std::erase(name, ' ');
  return name;
});

TEST_F(HostileContent, AnAnimatorStateLengthMustBeFiniteAndAboveZero) {
  // 1e300 is finite as a double but far beyond a float, so it gets the same message as 0 and -1.
  for (const char* length : {"0", "-1", "1e300"}) {
    SCOPED_TRACE(length);
    Resources::UnloadUnusedAssets();
    Write("anim/Box.json", std::string(R"({"states": [{"name": "Idle", "length": )") + length + "}]}");
    EXPECT_EQ(Resources::Load<AnimatorController>("anim/Box"), nullptr);
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        Contains(HasSubstr("anim/Box.json: field 'states[0].length': expected a finite number above 0")));
  }
  // The only lower bound is zero: 1e-30 is tiny but still a normal float, and a looping state may
  // have it.
  Write("anim/Box.json", R"({"states": [{"name": "Idle", "length": 1e-30, "loop": true}]})");
  EXPECT_NE(Resources::Load<AnimatorController>("anim/Box"), nullptr);
}

TEST_F(HostileContent, NestingBeyondTheLimitIsRefusedAndDeepFilesDoNotOverflowTheStack) {
  // 130 lies just past the limit of 128. 20000 is deep enough that a reader recursing once per
  // level could run out of stack before it reports anything.
  for (const int depth : {130, 20000}) {
    SCOPED_TRACE(depth);
    Resources::UnloadUnusedAssets();
    // The brackets balance, so the text is well-formed JSON and depth is its only fault. Six
    // levels of scene and component already enclose them.
    WriteScene("Deep", R"({"type": "CapsuleCollider", "fields": {"center": )" + std::string(depth, '[') +
                           std::string(depth, ']') + "}}");
    EXPECT_EQ(Resources::Load<SceneFile>("scenes/Deep"), nullptr);
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        Contains(HasSubstr("scenes/Deep.scene.json: arrays and objects nested deeper than 128 levels")));
  }
  WriteScene("Deep", R"({"type": "CapsuleCollider", "fields": {"center": [1, 2, 3]}})");
  EXPECT_NE(Resources::Load<SceneFile>("scenes/Deep"), nullptr);
}

// A scene's asset table names a clip by a path from data: only paths that stay under the root load.
class ContentPaths : public HostileContent {
 protected:
  // The folder is a sibling whose path begins with the root's own path, so comparing the two as
  // plain text would wrongly place it inside. Its clip is well formed, which leaves the path as
  // the only ground for refusal.
  ContentPaths() : outside(root.string() + "-outside") {
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "Clip.clip.json") << R"({"name": "Secret"})";
    Write("audio/Coin.clip.json", R"({"name": "Coin"})");
  }
  // The folder lies beside the root, not in it, so it needs its own removal.
  ~ContentPaths() override { std::filesystem::remove_all(outside); }

  // Gives null when the clip is refused, because the AudioSource refers to it by id 1 and a scene
  // needs its referenced assets.
  std::shared_ptr<const SceneFile> LoadSceneWithClip(const std::string& path) {
    // In these nested braces a list of pairs that start with a string becomes an object and any
    // other list an array, so the extra pair of braces around an entry is what makes a list of
    // one.
    const nlohmann::ordered_json scene = {
        {"assets", {{{"id", 1}, {"path", path}}}},
        {"objects",
         {{{"name", "Player"},
           {"components", {{{"type", "AudioSource"}, {"fields", {{"clip", {{"ref", 1}}}}}}}}}}}};
    // Scene and clip must be read anew for each path. A scene the caller still holds would stay
    // cached, so let go of the last result before calling again.
    Resources::UnloadUnusedAssets();
    Write("scenes/Hold.scene.json", scene.dump());
    return Resources::Load<SceneFile>("scenes/Hold");
  }

  std::filesystem::path outside;
};

TEST_F(ContentPaths, APathLeavingTheRootIsRefusedNamingTheFileThatHeldIt) {
  // Neither link shows in the text of a path: "linked/Clip" looks harmless until the link is
  // resolved. One link is a folder, the other a single file.
  std::filesystem::create_directory_symlink(outside, root / "linked");
  std::filesystem::create_symlink(outside / "Clip.clip.json", root / "audio/Link.clip.json");
  const std::string outsideName = outside.filename().string();
  const struct {
    // A std::string because one path holds a NUL. Its explicit length of 12 covers "audio/Coin",
    // the NUL and the dot; without it the text would end at "audio/Coin", which exists and loads.
    std::string path;
    const char* why;
  } kPaths[] = {
      {"../" + outsideName + "/Clip", "the path has a '..' part"},
      {(outside / "Clip").string(), "the path is absolute"},
      {"audio/../../" + outsideName + "/Clip", "the path has a '..' part"},
      {"audio/Link", "its file lies outside the content root"},
      {"linked/Clip", "its file lies outside the content root"},
      {std::string("audio/Coin\0.x", 12), "the path holds a control character"},
      {"audio/Co\x01in", "the path holds a control character"},
  };
  for (const auto& [path, why] : kPaths) {
    SCOPED_TRACE(path);
    // Each path has to produce its own message, not match one left by the path before.
    log.Clear();
    EXPECT_EQ(LoadSceneWithClip(path), nullptr);
    // The error names the scene that held the path, not the clip, and quotes the path in JSON
    // form, so control characters appear escaped.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                Contains(HasSubstr("Content refused: scenes/Hold.scene.json: path " +
                                   nlohmann::ordered_json(path).dump() + " refused: " + why)));
  }
}

TEST_F(ContentPaths, APathStayingInsideTheRootLoadsThroughASymlinkToo) {
  // A link is not refused for being a link; what counts is where it ends. A '.' part is accepted
  // too.
  std::filesystem::create_symlink(root / "audio/Coin.clip.json", root / "audio/Alias.clip.json");
  for (const char* path : {"audio/Coin", "audio/Alias", "./audio/Coin"}) {
    SCOPED_TRACE(path);
    const auto scene = LoadSceneWithClip(path);
    EXPECT_NE(scene, nullptr);
  }
  // The log is not cleared between passes, so this covers all three paths.
  EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(ContentPaths, ABuildListScenePathLeavingTheRootIsRefused) {
  // No such scene file is written: the '..' in the path is enough for the refusal, and Install
  // reports it before any scene is requested.
  Write("build.json", R"({"scenes": [{"name": "Store", "path": "../outside/Store"}]})");
  EXPECT_FALSE(ContentScenes::Install());
  EXPECT_THAT(
      log.Messages(LogLevel::Error),
      Contains(HasSubstr("build.json: field 'scenes[0].path': path \"../outside/Store\" refused: the path "
                         "has a '..' part")));
}

}  // namespace
}  // namespace engine
