/*
 * Lights a row of star images up to a given count, swapping sprite and colour together.
 */
#include "CoreLib/Runtime/UI/Basic/UIStar.h"

namespace vn::corelib {

void UIStar::SetStar(int32_t value) {
  for (size_t i = 0; i < images.size(); ++i) {
    engine::ui::Image* image = images[i].Get();
    if (image == nullptr) continue;
    // The signed comparison makes a negative value light none; value 2 lights indexes 0 and 1.
    const bool lit = static_cast<int64_t>(i) < value;
    image->SetSprite(lit ? on : off);
    image->SetColor(lit ? onColor : offColor);
  }
}

}  // namespace vn::corelib
