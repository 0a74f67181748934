/*
 * Binds the packages' component types to the names that content files use for them.
 */
#include "packages/PackageComponents.h"

#include "engine/content/ComponentTypes.h"
#include "packages/cameras/CameraBrain.h"
#include "packages/cameras/VirtualCamera.h"
#include "packages/joystick/Joystick.h"
#include "packages/sharedvars/EventListenerTransform.h"
#include "packages/spline/SplineAnimator.h"
#include "packages/timeline/TimelinePlayer.h"

namespace packages {

void RegisterPackageComponents() {
  // The string, not the class name, is what content refers to: a class can be renamed freely, but
  // changing a string breaks files that use the old one. Each new component type needs its own
  // line here.
  engine::ComponentTypes::Register<joystick::Joystick>("Joystick");
  engine::ComponentTypes::Register<cameras::VirtualCamera>("VirtualCamera");
  engine::ComponentTypes::Register<cameras::CameraBrain>("CameraBrain");
  engine::ComponentTypes::Register<timeline::TimelinePlayer>("TimelinePlayer");
  engine::ComponentTypes::Register<spline::SplineAnimator>("SplineAnimator");
  engine::ComponentTypes::Register<sharedvars::EventListenerTransform>("EventListenerTransform");
}

}  // namespace packages
