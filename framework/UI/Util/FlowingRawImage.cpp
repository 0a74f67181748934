/*
 * Starts from the image's own rectangle and advances a private copy by speed times frame time.
 */
#include "framework/UI/Util/FlowingRawImage.h"

#include "engine/core/Runtime.h"

namespace Velmorant::UI::Util {

void FlowingRawImage::Start() {
  if (engine::ui::RawImage* image = _rawImage.Get()) _uvRect = image->UvRect();
}

void FlowingRawImage::Update() {
  engine::ui::RawImage* image = _rawImage.Get();
  if (image == nullptr) return;
  const float deltaTime = engine::Runtime::Current().GetTime().DeltaTime();
  _uvRect.x += _flowingSpeed_X * deltaTime;
  _uvRect.y += _flowingSpeed_Y * deltaTime;
  // Writes the whole copy, so a rectangle set on the image elsewhere after Start is overwritten.
  image->SetUvRect(_uvRect);
}

}  // namespace Velmorant::UI::Util
