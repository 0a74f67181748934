/*
 * Hides views by their place on the stack, leaving each context to remove itself.
 */
#include "CoreLib/Runtime/UI/Core/KViewLayer.h"

#include "CoreLib/Runtime/UI/Core/KViewContext.h"

namespace vn::corelib {

bool KViewLayer::HideAt(int32_t stackIndex) {
  if (stackIndex < 0 || static_cast<size_t>(stackIndex) >= stack.size()) return false;
  // A copy, since Hide erases this entry from the stack.
  const std::shared_ptr<KViewContext> context = stack[static_cast<size_t>(stackIndex)];
  context->Hide();
  return true;
}

bool KViewLayer::HideLast() {
  return HideAt(static_cast<int32_t>(stack.size()) - 1);
}

void KViewLayer::HideAll() {
  while (HideLast()) {
  }
}

}  // namespace vn::corelib
