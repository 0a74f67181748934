#pragma once

#include <functional>

namespace sdk {

// The social service: initialise once, then report app activations.
class ISocial {
 public:
  using InitCompletion = std::function<void()>;

  virtual ~ISocial() = default;

  virtual bool IsInitialized() const = 0;
  // The completion runs on the main thread at a later frame, once the service is initialised.
  virtual void Init(InitCompletion completion) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

// Build settings of the social service.
struct SocialSettings {
  bool AdvertiserTrackingEnabled = true;
};

}  // namespace sdk
