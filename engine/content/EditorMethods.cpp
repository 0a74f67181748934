/*
 * Holds the one method table of the process, built on first use.
 */
#include "engine/content/EditorMethods.h"

namespace engine {

MethodTable& EditorMethods::Table() {
  static MethodTable table;
  return table;
}

}  // namespace engine
