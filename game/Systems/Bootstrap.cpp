#include "game/Systems/Bootstrap.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Kestrolane::Systems {

namespace {

struct BootstrapStatics {
  engine::Ref<Bootstrap> instance;
};

BootstrapStatics& Statics() {
  return engine::Runtime::Current().Statics<BootstrapStatics>();
}

}  // namespace

Bootstrap* Bootstrap::Instance() {
  return Statics().instance.Get();
}

void Bootstrap::Awake() {
  if (!Statics().instance) Statics().instance = engine::Ref<Bootstrap>(this);
  _cache.clear();
  Initialize(_scriptsToInitializeOnAwake, false);
}

void Bootstrap::Start() {
  Initialize(_scriptsToInitializeOnStart, true);
}

void Bootstrap::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
  _cache.clear();
}

void Bootstrap::Initialize(const std::vector<engine::Ref<Initializable>>& scripts, bool addToCache) {
  // A copy: an Initialize() may change the lists.
  const std::vector<engine::Ref<Initializable>> pass = scripts;
  for (const engine::Ref<Initializable>& entry : pass) {
    Initializable* script = entry.Get();
    if (script == nullptr || script->IsMarkedForDestroy()) continue;
    script->Initialize();
    if (addToCache && !IsCached(*script)) _cache.push_back(entry);
  }
}

bool Bootstrap::IsCached(const Initializable& script) const {
  return std::any_of(_cache.begin(), _cache.end(), [&](const auto& entry) { return entry.Get() == &script; });
}

}  // namespace Kestrolane::Systems
