/*
 * Checks the small UI widgets: star rows, counting text, progress bars and images loaded by URL.
 * Most widgets are plain components whose targets are wired by hand and then read back. Those that
 * work over time are driven by passes or runtime steps of a known length, so delays turn into
 * exact pass numbers. The image test answers its HTTP requests itself, which lets it choose when
 * each one arrives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KImageLoader.h"
#include "CoreLib/Runtime/System/KSoundFX.h"
#include "CoreLib/Runtime/UI/Basic/UIImageURL.h"
#include "CoreLib/Runtime/UI/Basic/UIProgress.h"
#include "CoreLib/Runtime/UI/Basic/UIStar.h"
#include "CoreLib/Runtime/UI/Basic/UIStarAnim.h"
#include "CoreLib/Runtime/UI/Basic/UITextCount.h"
#include "engine/core/GameObject.h"
#include "engine/world/audio/AudioSource.h"
#include "sdk/capture/TextureCodec.h"
#include "sdk/http/ScriptedHttpClient.h"
#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class WidgetsTest : public testing::FramePumpTest {
 protected:
  // Puts each component on a new object of its own, which the runtime owns.
  template <class T>
  T& Add(const std::string& name = "widget") {
    return engine::GameObject::Create(name).AddComponent<T>();
  }
};

TEST_F(WidgetsTest, StarsLightTheFirstN) {
  auto& stars = Add<UIStar>();
  for (int i = 0; i < 3; ++i) stars.images.push_back(&Add<engine::ui::Image>());
  stars.on.name = "on";
  stars.off.name = "off";
  stars.SetStar(0);
  EXPECT_EQ(stars.images[0]->GetSprite().name, "off");
  // A number above the row's length lights the whole row and must not index past the three images.
  stars.SetStar(9);
  EXPECT_EQ(stars.images[2]->GetSprite().name, "on");
  stars.SetStar(2);
  EXPECT_EQ(stars.images[1]->GetColor(), engine::ui::Color::White());
  EXPECT_EQ(stars.images[2]->GetColor(), (engine::ui::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(WidgetsTest, StarAnimationsAndSoundsAreStaggeredAndCancelled) {
  engine::GameObject& sound = engine::GameObject::Create("Sound");
  sound.SetActive(false);
  auto& player = sound.AddComponent<KSoundFX>();
  player.SetMaxSFX(8);
  player.SetClips({std::make_shared<const engine::AudioClip>(engine::AudioClip{"star", 1.0f})});
  sound.SetActive(true);
  // Sums the play counts over the whole ring, so it does not matter which source took a sound.
  auto plays = [&] {
    int32_t count = 0;
    for (size_t i = 0; i < sound.GetTransform().ChildCount(); ++i) {
      if (auto* source =
              sound.GetTransform().GetChild(i).GetGameObject().GetComponent<engine::AudioSource>()) {
        count += source->PlayCount();
      }
    }
    return count;
  };

  auto& row = Add<UIStarAnim>();
  // At 60 passes a second, 0.2 s is 12 passes, so the stars start on passes 0, 12 and 24. Each
  // sound follows its star by 30 passes, or 0.5 s, which gives 30, 42 and 54.
  row.timeOffset = 0.2f;
  for (int i = 0; i < 3; ++i) {
    auto& animation = Add<engine::Animation>("star" + std::to_string(i));
    animation.SetDefaultClip("pop");
    row.stars.push_back(&animation);
    row.activeStars.push_back(&Add<engine::ui::Image>());
  }
  row.SetStar(3);
  std::map<int, std::vector<std::string>> byPass;
  std::vector<size_t> seen(3, 3);  // Play, Sample, Stop of the rewind
  int soundsBefore = plays();
  for (int pass = 0; pass <= 60; ++pass) {
    Pass();
    for (size_t i = 0; i < 3; ++i) {
      if (row.stars[i]->Calls().size() > seen[i]) byPass[pass].push_back("star" + std::to_string(i));
      seen[i] = row.stars[i]->Calls().size();
    }
    if (plays() > soundsBefore) byPass[pass].push_back("sound");
    soundsBefore = plays();
  }
  // Pass n (from 0) is the (n + 1)-th pass after the call: a call delayed by d runs on pass d.
  EXPECT_EQ(byPass, (std::map<int, std::vector<std::string>>{{0, {"star0"}},
                                                             {12, {"star1"}},
                                                             {24, {"star2"}},
                                                             {30, {"sound"}},
                                                             {42, {"sound"}},
                                                             {54, {"sound"}}}));

  row.SetStar(3);
  row.SetStar(1);
  // Read after the second SetStar, because that call rewinds the animations and adds calls itself.
  // From here on, growth could only come from a start left over from SetStar(3).
  const size_t star1Calls = row.stars[1]->Calls().size();
  const int sounds = plays();
  Pass(60);
  EXPECT_EQ(row.stars[1]->Calls().size(), star1Calls);
  EXPECT_EQ(plays(), sounds + 1);  // star 0's only
  EXPECT_TRUE(row.activeStars[0]->Enabled());
  EXPECT_FALSE(row.activeStars[1]->Enabled());
}

TEST_F(WidgetsTest, CountsRunOnGameTimeAndEndOnTheLastValue) {
  auto& count = Add<UITextCount>();
  auto& text = Add<engine::ui::Text>();
  count.textWrapper = &text;
  count.StartCount(0, 100, 2);
  EXPECT_EQ(text.GetText(), "0");
  // Ten steps of 0.1 s are half of the 2 s, hence about 50; the tolerance allows for rounding in
  // the summed steps.
  for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
  EXPECT_NEAR(std::stoi(text.GetText()), 50, 1);
  count.StartCount(10, 20, 1);  // restarts from the new start
  EXPECT_EQ(text.GetText(), "10");
  for (int i = 0; i < 12; ++i) runtime.Step(0.1f);
  EXPECT_EQ(text.GetText(), "20");
  // With no duration the last value is written at once, without a step.
  count.StartCount(5, 9, 0);
  EXPECT_EQ(text.GetText(), "9");
}

TEST_F(WidgetsTest, ProgressBindings) {
  auto& bar = Add<UIProgress>();
  bar.mode =
      UIProgress::ImageFill | UIProgress::Text | UIProgress::AnchoredSize | UIProgress::AnchoredPosition;
  auto& fill = Add<engine::ui::Image>();
  auto& label = Add<engine::ui::Text>();
  engine::GameObject& parent = engine::GameObject::Create("parent");
  auto& outer = parent.AddComponent<engine::ui::RectTransform>();
  outer.SetSizeDelta({200, 50});
  engine::GameObject& knob = engine::GameObject::Create("knob");
  knob.GetTransform().SetParent(&parent.GetTransform());
  auto& handle = knob.AddComponent<engine::ui::RectTransform>();
  // Both anchors sit on the parent's left edge, so the knob's position is measured from there.
  handle.SetAnchorMin({0, 0.5f});
  handle.SetAnchorMax({0, 0.5f});
  handle.SetSizeDelta({20, 20});
  bar.imageFill.target = &fill;
  bar.text.target = &label;
  bar.anchoredPos.target = &handle;
  bar.anchoredPos.isHorz = true;
  bar.anchorSize.target = &outer;
  bar.anchorSize.isHorz = true;
  bar.Preprocess();
  // A marker text: if it survives the next call, that call wrote nothing.
  label.SetText("untouched");
  bar.SetProgress(0.0005f);  // within 0.001 of 0: nothing
  EXPECT_EQ(label.GetText(), "untouched");
  bar.SetProgress(1.5f);
  EXPECT_FLOAT_EQ(bar.progress, 1);
  EXPECT_EQ(label.GetText(), "100");
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1);
  // Half the knob plus the free width: 10 + 180 * 1 = 190, so the 20 wide knob stops 10 short of
  // the parent's 200.
  EXPECT_FLOAT_EQ(handle.AnchoredPosition().x, 0.5f * 20 + (200 - 20 * 1.0f) * 1);
  bar.SetProgress(0);
  EXPECT_EQ(label.GetText(), "");  // "#,###.##" of 0
  bar.SetProgress(0.01234f);
  // The label shows percent with at most two decimals: 0.01234 becomes 1.234 and then "1.23".
  EXPECT_EQ(label.GetText(), "1.23");
  bar.text.format = "{0:D2}";
  bar.SetProgress(0.5f);
  // A format that can't take the value ends in a warning, not in an exception out of SetProgress.
  EXPECT_THAT(Warnings(), Contains(::testing::StartsWith("UIProgress: the format \"{0:D2}\" does not fit")));
}

// The width is what tells the pictures apart later: 1 for A, 2 for B.
std::string Png(int32_t width) {
  engine::Texture2D texture(width, 1);
  const auto bytes = sdk::TextureCodec::EncodeToPNG(texture);
  return std::string(bytes->begin(), bytes->end());
}

TEST_F(WidgetsTest, AnImageShowsOnlyThePictureOfItsLatestUrl) {
  sdk::ScriptedHttpClient http;
  KImageLoader::SetHttpClient(&http);
  auto& picture = Add<UIImageURL>();
  auto& image = Add<engine::ui::Image>();
  picture.target = &image;
  picture.defaultImage.name = "placeholder";
  picture.SetURL("http://img/A");
  EXPECT_EQ(image.GetSprite().name, "placeholder");
  picture.SetURL("http://img/B");
  // Requests are numbered in the order they were made, so 0 is A, which the widget no longer
  // wants.
  http.Finish(0, 200, Png(1));
  Pass(60);
  EXPECT_EQ(image.GetSprite().name, "placeholder");  // A's arrival is ignored
  http.Finish(1, 200, Png(2));
  Pass(60);
  ASSERT_TRUE(image.GetSprite().texture);
  EXPECT_EQ(image.GetSprite().texture->Width(), 2);
  EXPECT_EQ(image.GetSprite().pivot, (engine::Vector2{0.5f, 0.5f}));
  // A's picture was ignored by the widget but kept by the loader, so it shows without a new answer
  // or a pass.
  picture.SetURL("http://img/A");  // in memory: at once
  EXPECT_EQ(image.GetSprite().texture->Width(), 1);
  // The loader was given the address of a local, so it must let go before the test returns.
  KImageLoader::SetHttpClient(nullptr);
}

}  // namespace
}  // namespace vn::corelib
