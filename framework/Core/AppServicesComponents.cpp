/*
 * Ties the names that content files use to component types, so that components can be created from
 * text.
 */
#include "framework/Core/AppServicesComponents.h"

#include "engine/content/ComponentTypes.h"
#include "framework/Ads/AdTestUI.h"
#include "framework/Core/App.h"
#include "framework/Core/Loader.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "framework/tallowpine/Statics/Parser.h"

namespace Velmorant::Core {

void RegisterAppServicesComponents() {
  using engine::ComponentTypes;
  // Content refers to this text, not to the C++ type, so it must stay the same when a class is
  // renamed.
  ComponentTypes::Register<App>("App");
  ComponentTypes::Register<Loader>("Loader");
  ComponentTypes::Register<Ads::AdTestUI>("AdTestUI");
  ComponentTypes::Register<LaunchOps::Ads::AdsHelper::Paused::PausedAdController>("PausedAdController");
  Ads::AdTestUI::RegisterMethods();
  Statics::Parser::Register();
}

}  // namespace Velmorant::Core
