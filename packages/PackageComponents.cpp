#include "packages/PackageComponents.h"

#include "engine/content/ComponentTypes.h"
#include "packages/joystick/Joystick.h"

namespace packages {

void RegisterPackageComponents() {
  engine::ComponentTypes::Register<joystick::Joystick>("Joystick");
}

}  // namespace packages
