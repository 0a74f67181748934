#include "game/Interaction/ChangeLevel.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/world/physics/Collider.h"
#include "game/Player/Player.h"
#include "game/Systems/Constants.h"

namespace Kestrolane {

void ChangeLevel::OnTriggerEnter(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  engine::Runtime& runtime = engine::Runtime::Current();
  if (runtime.Preferences().GetInt(std::string(Constants::ShowButtonStore), 0) != 1) return;
  // A build without the world map refuses the load with an error.
  runtime.Scenes().LoadScene(kWorldMapScene);
}

}  // namespace Kestrolane
