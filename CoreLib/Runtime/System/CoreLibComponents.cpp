/*
 * Registers the library's components under their content names with the engine, and the same types
 * as one module with KType for lookup by full name. Both come from a single type list, so the two
 * registries cover the same components.
 */
#include "CoreLib/Runtime/System/CoreLibComponents.h"

#include "CoreLib/Runtime/Core/KType.h"
#include "CoreLib/Runtime/Motion/KMove.h"
#include "CoreLib/Runtime/Motion/KParticleSystem.h"
#include "CoreLib/Runtime/Motion/KRotate.h"
#include "CoreLib/Runtime/Motion/KScale.h"
#include "CoreLib/Runtime/Motion/KWeb.h"
#include "CoreLib/Runtime/System/KMusicPlayer.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSoundFX.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "CoreLib/Runtime/UI/Basic/UIImageURL.h"
#include "CoreLib/Runtime/UI/Basic/UIProgress.h"
#include "CoreLib/Runtime/UI/Basic/UIStar.h"
#include "CoreLib/Runtime/UI/Basic/UIStarAnim.h"
#include "CoreLib/Runtime/UI/Basic/UITextCount.h"
#include "CoreLib/Runtime/UI/Core/KView.h"
#include "CoreLib/Runtime/UI/Core/KViewBase.h"
#include "CoreLib/Runtime/UI/Core/KViewButton.h"
#include "engine/content/ComponentTypes.h"

namespace vn::corelib {

namespace {

// Names and types are paired by position, and more names than types do not compile.
template <class... Ts>
void Register(const char* const (&names)[sizeof...(Ts)]) {
  // The comma fold runs left to right, so i++ hands the first name to the first type, and so on.
  size_t i = 0;
  (engine::ComponentTypes::Register<Ts>(names[i++]), ...);
  KType::AddModule("vn.corelib", {KType::Of<Ts>()...});
}

}  // namespace

void RegisterCoreLibComponents() {
  // A new component goes into both lists at the same position; two swapped names would still
  // compile and bind to the wrong types.
  Register<KSystem, KSoundFX, KMusicPlayer, KMove, KRotate, KScale, KParticleSystem, KWeb, KView, KViewBase,
           KViewButton, UIStar, UIStarAnim, UITextCount, UIImageURL, UIProgress, KPool>(
      {"KSystem", "KSoundFX", "KMusicPlayer", "KMove", "KRotate", "KScale", "KParticleSystem", "KWeb",
       "KView", "KViewBase", "KViewButton", "UIStar", "UIStarAnim", "UITextCount", "UIImageURL", "UIProgress",
       "KPool"});
}

}  // namespace vn::corelib
