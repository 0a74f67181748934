#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Systems/Initializable.h"

namespace Kestrolane::Systems {

// The store scene's sequencer: initialises its creation list on creation and its start list at
// start, in list order. Runs second, after GlobalSO and before every other component, because the
// save system in its creation list looks the currencies up and everything else reads the save.
class Bootstrap : public engine::Behaviour {
 public:
  static constexpr int32_t kScriptOrder = -900;

  // The first Bootstrap created, while it lives.
  static Bootstrap* Instance();

  // Calls Initialize() on each live entry of `scripts` in order (empty and destroyed entries are
  // skipped silently); with `addToCache` each initialised entry joins the cache. An exception ends
  // the pass and goes on to the caller.
  void Initialize(const std::vector<engine::Ref<Initializable>>& scripts, bool addToCache);

  // Development command (development builds only): opens every zone the start list initialised
  // that is not bought yet, through its pay pad's purchase where it has one, marks the store's
  // first steps done and hides the tutorial's arrow.
  void CheatOpenZone();

  // Whether the start list initialised the component.
  bool IsCached(const Initializable& script) const;
  size_t CacheCount() const { return _cache.size(); }

  std::vector<engine::Ref<Initializable>>& ScriptsToInitializeOnAwake() {
    return _scriptsToInitializeOnAwake;
  }
  std::vector<engine::Ref<Initializable>>& ScriptsToInitializeOnStart() {
    return _scriptsToInitializeOnStart;
  }

  template <class V>
  void VisitFields(V& v) {
    v("_scriptsToInitializeOnAwake", _scriptsToInitializeOnAwake);
    v("_scriptsToInitializeOnStart", _scriptsToInitializeOnStart);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<Initializable>> _scriptsToInitializeOnAwake;
  std::vector<engine::Ref<Initializable>> _scriptsToInitializeOnStart;
  std::vector<engine::Ref<Initializable>> _cache;  // a set: each component once
};

}  // namespace Kestrolane::Systems
