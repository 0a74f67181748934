/*
 * Maps the kind names used by content files to factories that build the matching assets.
 * Construction fills in the package's own kinds, further ones come in through Register, and the
 * file reader looks a name up with Find.
 */
#include "packages/sharedvars/SharedAssetKinds.h"

#include "engine/core/Runtime.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableEventTransform.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableListInt.h"
#include "packages/sharedvars/ScriptableListTransform.h"
#include "packages/sharedvars/ScriptableVector2.h"

namespace sharedvars {

SharedAssetKinds::SharedAssetKinds() {
  // These names are what files spell in "kind", so renaming one makes the files that use it fail
  // as an unknown kind.
  Register<ScriptableInt>("Int");
  Register<ScriptableBool>("Bool");
  Register<ScriptableVector2>("Vector2");
  Register<ScriptableListInt>("ListInt");
  Register<ScriptableListString>("ListString");
  Register<ScriptableListFloat>("ListFloat");
  Register<ScriptableListTransform>("ListTransform");
  Register<ScriptableEventTransform>("EventTransform");
  Register<ScriptableEventTransformTarget>("EventTransformTarget");
}

SharedAssetKinds& SharedAssetKinds::Current() {
  return engine::Runtime::Current().Statics<SharedAssetKinds>();
}

const SharedAssetKinds::Factory* SharedAssetKinds::Find(std::string_view kind) const {
  const auto found = _factories.find(kind);
  // The pointer leads into a map node, which later registrations do not move.
  return found == _factories.end() ? nullptr : &found->second;
}

bool SharedAssetKinds::Add(std::string kind, Factory factory) {
  return _factories.emplace(std::move(kind), std::move(factory)).second;
}

}  // namespace sharedvars
