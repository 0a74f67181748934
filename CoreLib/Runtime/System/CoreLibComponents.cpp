#include "CoreLib/Runtime/System/CoreLibComponents.h"

#include "CoreLib/Runtime/System/KMusicPlayer.h"
#include "CoreLib/Runtime/System/KSoundFX.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/content/ComponentTypes.h"

namespace vn::corelib {

void RegisterCoreLibComponents() {
  engine::ComponentTypes::Register<KSystem>("KSystem");
  engine::ComponentTypes::Register<KSoundFX>("KSoundFX");
  engine::ComponentTypes::Register<KMusicPlayer>("KMusicPlayer");
}

}  // namespace vn::corelib
