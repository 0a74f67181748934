#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/CancellationSource.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/RealtimeDelays.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RuntimeStatics.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/UpdatePass.h"
#include "engine/services/app/Application.h"
#include "engine/services/files/Files.h"
#include "engine/services/random/GuidGenerator.h"
#include "engine/services/random/RandomStream.h"
#include "engine/services/store/KeyValueStore.h"
#include "engine/services/time/WallClock.h"

namespace engine {

class Component;
class GameObject;

// How a runtime is set up. The defaults make a self-contained, repeatable world for tests and
// headless runs: data in a fresh temporary folder removed with the runtime, seed 0, and a wall
// clock that starts at kVirtualEpochUtcSeconds and moves with the runtime's real-time clock.
struct RuntimeOptions {
  static constexpr int64_t kVirtualEpochUtcSeconds = 1704067200;  // 2024-01-01 00:00:00 UTC

  // The persistent data folder (key-value store, files). Empty: a fresh temporary folder.
  std::filesystem::path dataPath;
  // The folder content files are read from (scenes, templates, configuration assets, text
  // assets). Empty: "content" in the working folder.
  std::filesystem::path contentPath;
  int32_t randomSeed = 0;
  // Where the virtual wall clock starts, in UTC seconds; it then advances with real time. A run that
  // continues an earlier one passes the earlier run's last reading.
  int64_t virtualWallClockStartUtcSeconds = kVirtualEpochUtcSeconds;
  // The wall clock's source. Empty: the virtual wall clock described above.
  WallClock::Source wallClock;
  Application::Facts application;
};

// The engine's world: objects and their life cycle, scenes, time, the log, routines, invokes, the
// main-thread queue and the per-runtime statics of higher layers. One runtime exists at a time and
// is reachable through Current(); a fresh one is a clean world. Nothing runs unless the owner steps
// a frame:
//  1. the pending scene load           7. tweens (hook slot)
//  2. due Start hooks                   8. delayed and repeating invokes
//  3. physics steps: FixedUpdate, the   9. LateUpdate
//     simulation (hook slot), then     10. navigation, then the camera brain (hook slots)
//     routines waiting for the step    11. the canvas, then the GUI pass (hook slots)
//  4. input (hook slot)                12. end-of-frame routines
//  5. Update                           13. deferred destructions: OnDisable, then OnDestroy
//  6. routines waiting for frames, seconds or conditions
// Before step 1 the clocks advance, then the main-thread queue is drained, then due real-time
// delays run. After step 13 the key-value store's latest flushed snapshot goes to its writer thread.
class Runtime {
 public:
  Runtime();
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The live runtime. Current() requires one; TryCurrent() may return null.
  static Runtime& Current();
  static Runtime* TryCurrent() { return _current; }

  // One frame of `frameTime` unscaled seconds; without an argument 1 / the target frame rate.
  void Step();
  void Step(float frameTime);

  Time& GetTime() { return _time; }
  Log& GetLog() { return _log; }
  SceneManager& Scenes() { return _scenes; }
  MainThreadQueue& MainThread() { return _mainThread; }
  FrameHooks& Hooks() { return _hooks; }
  RoutineScheduler& Routines() { return _routines; }
  InvokeScheduler& Invokes() { return _invokes; }
  ObjectStore& Objects() { return _objects; }

  // Per-runtime state of higher layers; see RuntimeStatics.
  template <class T>
  T& Statics() {
    return _statics.Get<T>();
  }

  // The engine services. Their errors go to the log at error level.
  KeyValueStore& Preferences() { return *_preferences; }
  RandomStream& Random() { return _random; }
  GuidGenerator& Guids() { return _guids; }
  const WallClock& Clock() const { return _wallClock; }
  Application& App() { return _application; }
  Files& GetFiles() { return *_files; }
  const std::filesystem::path& ContentPath() const { return _contentPath; }

  // Moves the object's root into the persistent set: single-mode loads leave it alive.
  void KeepAcrossLoads(GameObject& object);
  // The reverse: moves the object's root from the persistent set back into the active scene, so
  // that the next single-mode load removes it. A root already in the active scene stays as it is.
  void MoveToActiveScene(GameObject& object);

  // Waits `seconds` of real time (see RealtimeDelays).
  void DelayRealtime(float seconds, CancellationToken token,
                     std::function<void(bool cancelled)> continuation);

  // Application notices, fired by the runner or a test. Components on active objects get them,
  // enabled or not.
  void SendToBackground();      // focus(false), then pause(true)
  void ReturnFromBackground();  // pause(false), then focus(true)
  void SendFocus(bool focused);
  // A pause writes what the key-value store has flushed at once and waits for it.
  void SendPause(bool paused);
  // The quit notice to every component on an active object, then every object is destroyed and
  // the key-value store is flushed and written, waiting for the writer. Application::Quit() runs it.
  void Quit();

  // Every live object in hierarchy order: the active scene's roots, then the persistent set's, each
  // followed by its descendants.
  std::vector<GameObject*> AllObjects();

 private:
  // The per-frame passes, as bits of Component::OverriddenPasses().
  static constexpr uint8_t kFixedUpdatePass = 1;
  static constexpr uint8_t kUpdatePass = 2;
  static constexpr uint8_t kLateUpdatePass = 4;

  friend class Object;
  friend class GameObject;
  friend class Component;

  // Objects.
  GameObject& CreateObject(std::string name);
  void MarkForDestroy(Object& object);
  void DestroyNow(Object& object);
  // Disables every subtree, then destroys it: the disable hooks, then the destroy hooks, then the
  // memory.
  void DestroyObjectsNow(const std::vector<GameObject*>& roots);
  void DestroyComponentNow(Component& component);
  void Free(GameObject& root);

  // Life cycle.
  uint64_t NextSequence() { return ++_lastSequence; }
  bool IsBuildingScene() const { return _buildingScene; }
  void DeferActivation(Component& component);
  void QueueStart(Component& component);
  void StopTicking(Component& component);
  // Enrols a ticking component that can tick in the passes of its hooks, or withdraws it.
  void RefreshEnrolment(Component& component);

  // Frame steps.
  void ApplyPendingLoad();
  void RunStarts();
  void RunPhysicsSteps();
  void Tick(UpdatePass& pass, const char* name);
  void RunDeferredDestructions();
  template <class Notice>
  void Notify(const char* name, Notice notice);
  static bool RunsBefore(const Component* a, const Component* b);

  static Runtime* _current;

  std::optional<std::filesystem::path> _ownedDataPath;  // a temporary folder removed with the runtime
  std::filesystem::path _contentPath;
  MainThreadQueue _mainThread;
  Log _log;
  Time _time;
  WallClock _wallClock;
  RandomStream _random;
  GuidGenerator _guids;
  Application _application;
  std::unique_ptr<Files> _files;
  std::unique_ptr<KeyValueStore> _preferences;
  ObjectStore _objects;
  RuntimeStatics _statics;
  SceneManager _scenes;
  FrameHooks _hooks;
  RoutineScheduler _routines;
  InvokeScheduler _invokes;
  RealtimeDelays _realtimeDelays;

  std::vector<std::unique_ptr<GameObject>> _owned;
  std::vector<Ref<Object>> _destroyQueue;
  bool _anyMarked = false;  // the destroy queue is not empty
  std::vector<Ref<Component>> _startQueue;
  std::vector<Ref<Component>> _startBatch;
  UpdatePass _fixedUpdates;
  UpdatePass _updates;
  UpdatePass _lateUpdates;
  std::vector<Ref<Component>> _deferredActivation;
  uint64_t _lastSequence = 0;
  bool _buildingScene = false;
};

}  // namespace engine
