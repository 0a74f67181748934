#pragma once

#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "framework/Core/AppServicesComponents.h"
#include "framework/Util/FrameworkComponents.h"
#include "game/Systems/GameComponents.h"
#include "packages/PackageComponents.h"

namespace Kestrolane::testing {

// Every layer's scene components nameable in content, as the game's program has them: for tests
// that load the shipped scenes.
inline void RegisterEveryComponent() {
  engine::RegisterUiComponents();
  engine::RegisterWorldComponents();
  vn::corelib::RegisterCoreLibComponents();
  Velmorant::Util::RegisterFrameworkComponents();
  Velmorant::Core::RegisterAppServicesComponents();
  packages::RegisterPackageComponents();
  RegisterGameComponents();
}

}  // namespace Kestrolane::testing
