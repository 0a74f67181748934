/*
 * Creates the one shared method table on its first use.
 */
#include "engine/world/animation/AnimationMethods.h"

namespace engine {

MethodTable& AnimationMethods::Table() {
  static MethodTable table;
  return table;
}

}  // namespace engine
