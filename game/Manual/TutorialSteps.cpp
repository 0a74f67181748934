/*
 * Gives the step components one way to reach the current game's tutorial and analytics; both are
 * looked up at each call and may be absent, so callers of Controller must check for null.
 */
#include "game/Manual/TutorialSteps.h"

#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Game.h"

namespace Kestrolane::TutorialSteps {

SystemTutorial* Controller() {
  Game* game = Game::instance();
  return game != nullptr ? game->SystemTutorial.Get() : nullptr;
}

void SendStepCompleted(const std::string& stepId, const std::string& stepName) {
  if (ManagerCustomEvent* events = ManagerCustomEvent::instance())
    events->SentEventTutorialStepCompleted(stepId, stepName);
}

}  // namespace Kestrolane::TutorialSteps
