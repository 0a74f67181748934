#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/render/GraphicsDevice.h"
#include "engine/world/render/RenderTexture.h"
#include "engine/world/render/Texture2D.h"
#include "framework/Util/ScreenShotUtil.h"
#include "framework/Util/TextureExtension.h"
#include "sdk/capture/PngCodec.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::RenderTexture;
using engine::Texture2D;
using Velmorant::Util::ScreenShotUtil;
using Velmorant::Util::TextureExtension;

class ScreenShotAndCaptureTest : public engine::testing::RuntimeTest {
 protected:
  engine::Camera& MakeCamera() { return engine::GameObject::Create("cam").AddComponent<engine::Camera>(); }
};

TEST_F(ScreenShotAndCaptureTest, SavesADecodablePngOfTheOutputSize) {
  engine::Camera& camera = MakeCamera();
  const std::string folder = (runtime.GetFiles().PersistentDataPath() / "shots").string() + "/";
  ScreenShotUtil::SaveScene(folder, "shot", &camera, 48);
  const std::string path = folder + "shot.png";  // the trailing slash is not doubled
  auto bytes = runtime.GetFiles().ReadBytes(path);
  ASSERT_TRUE(bytes.has_value()) << (log.Messages().empty() ? "" : log.Messages().back());
  std::string error;
  auto image = sdk::PngCodec::Decode(*bytes, sdk::PixelFormat::Rgba32, error);
  ASSERT_TRUE(image.has_value()) << error;
  EXPECT_EQ(image->Width, 48);
  EXPECT_EQ(image->Height, 48);
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().back(), "<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
  EXPECT_EQ(camera.TargetTexture(), nullptr);
  EXPECT_EQ(camera.RenderCount(), 1);
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST_F(ScreenShotAndCaptureTest, RefusesMissingParts) {
  engine::Camera& camera = MakeCamera();
  const std::string folder = (runtime.GetFiles().PersistentDataPath() / "s").string();
  ScreenShotUtil::SaveScene("", "a", &camera, 8);
  ScreenShotUtil::SaveScene(folder, "", &camera, 8);
  ScreenShotUtil::SaveScene(folder, "a", nullptr, 8);
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{"[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.",
                                      "[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.",
                                      "[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다."}));
  EXPECT_EQ(camera.RenderCount(), 0);
}

TEST_F(ScreenShotAndCaptureTest, CaptureRestoresTargetEnabledFlagAndMask) {
  engine::Camera& camera = MakeCamera();
  auto own = std::make_shared<RenderTexture>(4, 4);
  camera.SetTargetTexture(own);
  camera.SetEnabled(false);
  camera.SetCullingMask(0x3);
  auto target = std::make_shared<RenderTexture>(8, 8);
  TextureExtension::Capture(target, &camera, 1 << 5);
  EXPECT_EQ(camera.RenderCount(), 1);
  EXPECT_EQ(camera.LastRenderCullingMask(), 1 << 5);
  EXPECT_EQ(camera.TargetTexture(), own);
  EXPECT_FALSE(camera.Enabled());
  EXPECT_EQ(camera.CullingMask(), 0x3);
  EXPECT_NE(target->Pixels()[3], 0);  // drawn: opaque
  TextureExtension::Capture(nullptr, &camera);
  EXPECT_EQ(camera.RenderCount(), 1);
}

TEST_F(ScreenShotAndCaptureTest, PictureFlipsYOnlyOnBottomLeftBackEnds) {
  auto source = std::make_shared<RenderTexture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      source->Pixels()[static_cast<size_t>((y * 4 + x) * 4)] = static_cast<uint8_t>(y * 10 + x);
  auto previous = std::make_shared<RenderTexture>(1, 1);
  RenderTexture::SetActive(previous);
  for (auto device : {engine::GraphicsDeviceType::Null, engine::GraphicsDeviceType::Metal}) {
    engine::GraphicsDevice::SetType(device);
    Texture2D texture(2, 1);
    TextureExtension::Picture(source, &texture, engine::Rect{1, 0, 2, 1});
    bool lb = device == engine::GraphicsDeviceType::Metal;
    EXPECT_EQ(TextureExtension::IsCoordLB(), lb);
    EXPECT_EQ(texture.RawPixels()[0], lb ? 31 : 1);  // row 0, or row 4 − (0 + 1) = 3
    EXPECT_EQ(texture.RawPixels()[4], lb ? 32 : 2);
    EXPECT_EQ(texture.ApplyCount(), 1);
  }
  EXPECT_EQ(RenderTexture::Active(), previous);
  engine::GraphicsDevice::SetType(engine::GraphicsDeviceType::Null);
  Texture2D corner(4, 4);
  TextureExtension::Picture(source, &corner, 2, 3, 1, 0);  // from (2, 3) to the far edges
  EXPECT_EQ(corner.RawPixels()[4], 32);
  Texture2D unreadable(2, 2);
  unreadable.Apply(true);
  TextureExtension::Picture(source, &unreadable);
  EXPECT_EQ(unreadable.ApplyCount(), 1);
}

}  // namespace
