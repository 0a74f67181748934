#pragma once

#include <string>

namespace Kestrolane {

class SystemTutorial;

// What the tutorial's step components share.
namespace TutorialSteps {

// The store's tutorial controller, or null.
SystemTutorial* Controller();
// Reports a finished step to analytics, when the glue is there.
void SendStepCompleted(const std::string& stepId, const std::string& stepName);

}  // namespace TutorialSteps

}  // namespace Kestrolane
