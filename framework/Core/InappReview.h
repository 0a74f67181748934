#pragma once

namespace Velmorant::Core {

// The store page's in-app review request, over the platform's review service (AppPorts::Review).
class InappReview {
 public:
  InappReview() = delete;

  // Sends the custom event "prompt_ratings", requests a review flow and, when the service grants
  // one, launches it. Each step is logged; nothing comes back to the caller: the service alone
  // decides whether a review dialog appears.
  static void Show();
};

}  // namespace Velmorant::Core
