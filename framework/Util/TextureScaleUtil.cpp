/*
 * Resamples a texture on the CPU. ChangeScale puts the source colours and the step ratios into one
 * static state, PlanSlices cuts the target rows into ranges, and a scaling body runs over each
 * range, on worker threads and on the caller. The workers need no lock because the inputs stay
 * fixed while they run and the row ranges do not overlap. Only after the workers are joined is the
 * result written back to the texture and the state emptied.
 */
#include "framework/Util/TextureScaleUtil.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/world/render/Texture2D.h"
#include "framework/Core/AppPorts.h"

namespace Velmorant::Util {

namespace {

using engine::ui::Color;

// The state of the running call, shared by the caller and its workers. The arrays, ratios and widths
// are set before the first worker starts and stay until all have finished; each worker writes its
// own rows of the result.
struct Shared {
  std::vector<Color> _textureColors;
  std::vector<Color> _newColors;
  float _ratioX = 0.0f;
  float _ratioY = 0.0f;
  int32_t _orgWidth = 0;
  int32_t _orgHeight = 0;
  int32_t _targetWidth = 0;
  std::atomic<int32_t> _finishCount{0};
};

// One instance serves the whole process, which is why two calls of ChangeScale must not overlap.
Shared& State() {
  static Shared shared;
  return shared;
}

void Finish() {
  State()._finishCount.fetch_sub(1, std::memory_order_acq_rel);
}

void LogError(const std::string& text) {
  engine::Runtime::Current().GetLog().Error(text);
}

}  // namespace

std::vector<TextureScaleUtil::ThreadData> TextureScaleUtil::PlanSlices(int32_t height,
                                                                       int32_t processorCount) {
  // Capping by the height keeps height / n at 1 or more below. A processor count of 0 or less
  // falls into the single-slice case.
  int32_t n = std::min(processorCount, height);
  if (n < 2) return {ThreadData{0, height}};
  int32_t slice = height / n;
  std::vector<ThreadData> slices;
  slices.reserve(static_cast<size_t>(n));
  // Height 10 on 4 processors gives a slice of 2: rows 0-1, 2-3 and 4-5 here, and rows 6-9 for the
  // last slice.
  for (int32_t i = 0; i < n - 1; ++i) slices.push_back({i * slice, (i + 1) * slice});
  slices.push_back({(n - 1) * slice, height});
  return slices;
}

void TextureScaleUtil::PointScale(const ThreadData* slice) {
  if (slice != nullptr) {
    Shared& s = State();
    for (int32_t y = slice->Start; y < slice->End; ++y) {
      // The row is cut to a whole number before the multiplication, so the base is the start of a
      // source row. From 4 x 4 to 8 x 8 the ratio is 0.5: y = 5 gives row 2 and base 8, and x = 3
      // then gives index 9.
      int32_t rowBase = static_cast<int32_t>(s._ratioY * static_cast<float>(y)) * s._orgWidth;
      for (int32_t x = 0; x < s._targetWidth; ++x) {
        auto index = static_cast<int32_t>(static_cast<float>(rowBase) + s._ratioX * static_cast<float>(x));
        s._newColors[static_cast<size_t>(y * s._targetWidth + x)] =
            s._textureColors[static_cast<size_t>(index)];
      }
    }
  }
  Finish();
}

void TextureScaleUtil::BilinearScale(const ThreadData* slice) {
  if (slice == nullptr) {
    Finish();
    LogError("obj is null");
    return;
  }
  Shared& s = State();
  // A source one pixel wide or high has no neighbour to the right or above: the edge repeats.
  const int32_t lastColumn = s._orgWidth - 1;
  const int32_t lastRow = s._orgHeight - 1;
  for (int32_t y = slice->Start; y < slice->End; ++y) {
    // The whole part picks the source row and the fraction is the weight of the next one: y = 3 at
    // ratio 0.5 gives 1.5, half of row 1 and half of row 2. Columns work the same way.
    float fy = static_cast<float>(y) * s._ratioY;
    auto yFloor = static_cast<int32_t>(std::floor(fy));
    int32_t row1 = std::min(yFloor, lastRow) * s._orgWidth;
    int32_t row2 = std::min(yFloor + 1, lastRow) * s._orgWidth;
    float yLerp = fy - static_cast<float>(yFloor);
    for (int32_t x = 0; x < s._targetWidth; ++x) {
      float fx = static_cast<float>(x) * s._ratioX;
      auto xFloor = static_cast<int32_t>(std::floor(fx));
      int32_t x1 = std::min(xFloor, lastColumn);
      int32_t x2 = std::min(xFloor + 1, lastColumn);
      float xLerp = fx - static_cast<float>(xFloor);
      const Color* src = s._textureColors.data();
      Color top = ColorLerpUnclamped(src[row1 + x1], src[row1 + x2], xLerp);
      Color bottom = ColorLerpUnclamped(src[row2 + x1], src[row2 + x2], xLerp);
      s._newColors[static_cast<size_t>(y * s._targetWidth + x)] = ColorLerpUnclamped(top, bottom, yLerp);
    }
  }
  Finish();
}

void TextureScaleUtil::ChangeScale(engine::Texture2D* texture, int32_t width, int32_t height,
                                   bool useBilinear) {
  if (texture == nullptr || !texture->IsReadable()) {
    LogError("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
    return;
  }
  if (width <= 0 || height <= 0) {
    LogError(std::string("[TextureScaleUtil.ChangeScale] ") + (width <= 0 ? "width" : "height") +
             " 가 정상적이지 않습니다.");
    return;
  }
  Shared& s = State();
  s._textureColors = texture->GetPixels();
  // Sized in full beforehand, so the workers can write by index and the array does not move under
  // them.
  s._newColors.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color{});
  const float srcWidth = static_cast<float>(texture->Width());
  const float srcHeight = static_cast<float>(texture->Height());
  if (useBilinear) {
    // Steps over the source's last index, not its width: 5 columns to 8 give 4 / 8 = 0.5, so x = 7
    // reads 3.5, between columns 3 and 4. A source one pixel wide divides by zero to infinity,
    // whose inverse is a ratio of 0.
    s._ratioX = 1.0f / (static_cast<float>(width) / (srcWidth - 1.0f));
    s._ratioY = 1.0f / (static_cast<float>(height) / (srcHeight - 1.0f));
  } else {
    s._ratioX = srcWidth / static_cast<float>(width);
    s._ratioY = srcHeight / static_cast<float>(height);
  }
  s._orgWidth = texture->Width();
  s._orgHeight = texture->Height();
  s._targetWidth = width;

  auto body = useBilinear ? &BilinearScale : &PointScale;
  std::vector<ThreadData> slices = PlanSlices(height, Core::AppPorts::Device().Read().ProcessorCount);
  s._finishCount.store(static_cast<int32_t>(slices.size()), std::memory_order_release);
  if (slices.size() == 1) {
    body(&slices[0]);
  } else {
    // The workers hold pointers into slices, so that vector must stay unchanged until the joins.
    std::vector<std::thread> workers;
    workers.reserve(slices.size() - 1);
    for (size_t i = 0; i + 1 < slices.size(); ++i) workers.emplace_back(body, &slices[i]);
    body(&slices.back());
    engine::Log& log = engine::Runtime::Current().GetLog();
    log.Info("Scaleing Process Begin.");
    // The joins also make the workers' rows visible to this thread before the result is read.
    for (std::thread& worker : workers) worker.join();
    log.Info("Scaleing Process End.");
  }

  // The new size comes first because the result holds width x height colours.
  texture->Resize(width, height);
  texture->SetPixels(s._newColors);
  texture->Apply();
  // The static state outlives the call, so the colours are dropped here.
  s._textureColors = {};
  s._newColors = {};
}

}  // namespace Velmorant::Util
