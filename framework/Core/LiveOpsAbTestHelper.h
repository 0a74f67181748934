#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velmorant::Core {

// Remote configuration from the live-ops (A/B-testing) service: starts the service from its object
// template and overrides the packaged remote-config rows with the service's values, filtered to a
// safe set of characters.
class LiveOpsAbTestHelper {
 public:
  // The template the service's object is made from, at the root of the scene.
  static constexpr const char* kTemplatePath = "Velmorant/LiveOpsAnalytics";

  LiveOpsAbTestHelper() = delete;

  // The service has finished its own start-up.
  static bool IsInited();
  // Makes the service's object from its template and starts the service. A template that is
  // missing or cannot be copied logs an error, and the service is not started.
  static void Init();
  // Asks the service for fresh values; `done(changed)` runs once, when they are in and the rows
  // are overridden. `changed` is worked out here, from the rows.
  static void UpdateRemoveConfig(std::function<void(bool changed)> done);

  // The value with every character outside the allowed set removed: letters, digits and
  // ! # $ % & ( ) * + , - . / : ; < = > ? @ ^ _ ` ~.
  static std::string Filter(std::string_view value);

 private:
  static void OnRemoteConfigUpdated(const std::function<void(bool)>& done);
};

}  // namespace Velmorant::Core
