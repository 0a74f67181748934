#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Color.h"
#include "framework/Util/ColorExtensions.h"

namespace engine {
class Texture2D;
}

namespace Velmorant::Util {

// Resamples a texture to a new size, by nearest pixel or bilinear. The target rows are split over
// one worker per processor (the device information port's count, at most one per row); the calling
// thread takes the last slice with the remainder rows and waits for the others. One caller at a time.
class TextureScaleUtil {
 public:
  // The target rows of one slice, End excluded.
  struct ThreadData {
    int32_t Start = 0;
    int32_t End = 0;
    friend bool operator==(const ThreadData&, const ThreadData&) = default;
  };

  // Errors for a missing or unreadable texture and for a size ≤ 0 (width checked first); the
  // texture is then left as it was. A source 1 pixel wide or high repeats its edge pixel.
  static void ChangeScale(engine::Texture2D* texture, int32_t width, int32_t height, bool useBilinear);

  // The slices for `height` target rows on `processorCount` processors: all on the caller for fewer
  // than two workers, else equal slices and the remainder in the last one, which the caller runs.
  static std::vector<ThreadData> PlanSlices(int32_t height, int32_t processorCount);

  // Worker bodies over the running call's shared arrays. A null slice only counts itself finished
  // (the bilinear one logs "obj is null"), so the caller never waits for ever.
  static void BilinearScale(const ThreadData* slice);
  static void PointScale(const ThreadData* slice);

  static constexpr engine::ui::Color ColorLerpUnclamped(engine::ui::Color c1, engine::ui::Color c2,
                                                        float value) {
    return ColorExtensions::LerpUnclamped(c1, c2, value, true);
  }
};

}  // namespace Velmorant::Util
