/*
 * Takes a picture in one synchronous pass: check the arguments, get a render target, read its
 * pixels into a texture, encode that as PNG and write it. Each failed check logs an error and
 * returns before the camera is touched.
 */
#include "framework/Util/ScreenShotUtil.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/render/RenderTexture.h"
#include "engine/world/render/Texture2D.h"
#include "framework/Util/TextureScaleUtil.h"
#include "sdk/capture/TextureCodec.h"

namespace Velmorant::Util {

namespace {

void Error(const std::string& message) {
  engine::Runtime::Current().GetLog().Error(message);
}

}  // namespace

void ScreenShotUtil::SaveScene(std::string folder, std::string fileName, engine::Camera* camera,
                               int32_t outputSize) {
  if (folder.empty()) {
    Error("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
    return;
  }
  engine::Files& files = engine::Runtime::Current().GetFiles();
  // Runs ahead of the remaining checks, so a call rejected further down may already have made the
  // folder.
  if (!files.Exists(folder)) files.MakeFolder(folder);
  // Keeps the join below from doubling the slash: "shots/" and "shots" both give "shots/a.png".
  if (folder.back() == '/') folder.pop_back();
  if (fileName.empty()) {
    Error("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
    return;
  }
  if (fileName.find(".png") == std::string::npos) fileName += ".png";
  if (camera == nullptr) {
    Error("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");
    return;
  }
  if (outputSize <= 0) {
    Error("[ScreenShotUtil.SaveScene] 출력 크기가 정상적이지 않습니다.");
    return;
  }

  std::shared_ptr<engine::RenderTexture> target = camera->TargetTexture();
  // The camera is rendered here only when it had no target; otherwise the picture is what its
  // target already holds.
  if (!target) {
    target = std::make_shared<engine::RenderTexture>(outputSize, outputSize, 32);
    camera->SetTargetTexture(target);
    camera->Render();
  }
  // ReadPixels takes its data from the active render target, so this has to come first.
  engine::RenderTexture::SetActive(target);
  engine::Texture2D image(outputSize, outputSize);
  image.ReadPixels({0.0f, 0.0f, static_cast<float>(outputSize), static_cast<float>(outputSize)}, 0, 0);
  image.Apply();
  if (outputSize < 1024) TextureScaleUtil::ChangeScale(&image, outputSize, outputSize, true);

  const std::string path = folder + "/" + fileName;
  std::optional<std::vector<uint8_t>> png = sdk::TextureCodec::EncodeToPNG(image);
  // Nothing is written when encoding fails; both failures end in the same error below.
  bool written = png && files.WriteBytes(path, *png);
  // The render target made here is freed with its last holder once the camera lets it go.
  engine::RenderTexture::SetActive(nullptr);
  camera->SetTargetTexture(nullptr);
  if (!written) {
    Error("[ScreenShotUtil.SaveScene] " + path);
    return;
  }
  engine::Runtime::Current().GetLog().Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
}

}  // namespace Velmorant::Util
