#include "packages/PackageComponents.h"

#include "engine/content/ComponentTypes.h"
#include "packages/joystick/Joystick.h"
#include "packages/spline/SplineAnimator.h"

namespace packages {

void RegisterPackageComponents() {
  engine::ComponentTypes::Register<joystick::Joystick>("Joystick");
  engine::ComponentTypes::Register<spline::SplineAnimator>("SplineAnimator");
}

}  // namespace packages
