/*
 * Drives one engine world: Step advances the clock and then runs pending loads, starts, physics,
 * updates, routines and deferred destruction in a fixed order. Game objects are owned by one flat
 * store, and each holds its own components; scenes list just the root transforms. Because a hook
 * may destroy other objects, the queues and batches here hold Refs and look the target up again
 * right before use. Components become ready in stages: activation, a queued start, then enrolment
 * in the update passes they override. Destruction runs those stages backwards, whether requested
 * at once, at the end of the frame, by a scene load or by Quit.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"

namespace engine {

namespace {

// The first call returns 1. The number marks the object store and also names the temporary data
// folder, which keeps apart runtimes created one after another in the same process.
uint32_t NextWorld() {
  static uint32_t last = 0;
  return ++last;
}

// Appends in parent-before-child order and doesn't clear the list, so callers can gather several
// roots into one.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& into) {
  into.push_back(&root);
  Transform& transform = root.GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i)
    CollectSubtree(transform.GetChild(i).GetGameObject(), into);
}

std::filesystem::path MakeTemporaryDataPath(uint32_t world) {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("store-runtime-" + std::to_string(getpid()) + "-" + std::to_string(world));
  // Process ids are reused, so a folder of the same name may remain from an earlier run; it is
  // emptied to start without its data.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

// A wall clock that starts at the given UTC second and advances with the runtime's real-time
// clock, so a headless run reads the same calendar times every time.
WallClock::Source VirtualWallClock(const Time& time, int64_t startUtcSeconds) {
  // Holds the clock by reference, so the source must not outlive it. The result is in
  // microseconds: a start of 100 s with 2.5 s elapsed gives 100,000,000 + 2,500,000 = 102,500,000.
  return [&time, startUtcSeconds] {
    const auto elapsed = static_cast<int64_t>(std::llround(time.RealTimeExact() * 1e6));
    return WallClockReading{startUtcSeconds * 1'000'000 + elapsed, 0};
  };
}

}  // namespace

Runtime* Runtime::_current = nullptr;

// Lower script order goes first and the sequence number settles ties. The comparison is strict, as
// the sorts that use it require.
bool Runtime::RunsBefore(const Component* a, const Component* b) {
  if (a->_scriptOrder != b->_scriptOrder) return a->_scriptOrder < b->_scriptOrder;
  return a->_sequence < b->_sequence;
}

Runtime::Runtime() : Runtime(RuntimeOptions{}) {}

// The seed passes through uint32_t so that a negative one isn't sign-extended: -1 enters the XOR
// as 0xFFFFFFFF, with its upper 32 bits zero.
Runtime::Runtime(RuntimeOptions options)
    : _contentPath(options.contentPath.empty() ? std::filesystem::path("content") : options.contentPath),
      _log(_mainThread),
      _wallClock(options.wallClock ? std::move(options.wallClock)
                                   : VirtualWallClock(_time, options.virtualWallClockStartUtcSeconds)),
      _random(options.randomSeed),
      _guids(static_cast<uint64_t>(static_cast<uint32_t>(options.randomSeed)) ^ 0x9E3779B97F4A7C15ull),
      _application(std::move(options.application)),
      _objects(NextWorld()),
      _scenes(_log),
      _routines(_time, _log),
      _invokes(_time),
      _realtimeDelays(_time, _log) {
  // Checked before a temporary data folder is made. The destructor doesn't run for a constructor
  // that throws, so the runtime already in place stays current.
  if (_current != nullptr) throw std::logic_error("Only one engine::Runtime may exist at a time");
  if (options.dataPath.empty()) {
    options.dataPath = MakeTemporaryDataPath(_objects.World());
    // Set just for a folder made here. The destructor deletes what this names, so a folder
    // supplied by the caller is left alone.
    _ownedDataPath = options.dataPath;
  }
  auto reportError = [this](std::string_view message) { _log.Error(std::string(message)); };
  _files = std::make_unique<Files>(options.dataPath, options.dataPath / ".cache", reportError);
  _preferences = std::make_unique<KeyValueStore>(options.dataPath, _wallClock, reportError);
  _application.SetQuitHandler([this] { Quit(); });
  // Last, so that a throw from any earlier step leaves no pointer to a half-built runtime.
  _current = this;
}

Runtime::~Runtime() {
  // A silent teardown: routines end, objects go without hooks, then the statics of higher layers go
  // in reverse order of creation.
  _routines.StopEverything();
  _owned.clear();
  _statics.Clear();
  // Cleared after the objects and statics are gone, so their destructors can still reach the
  // runtime through Current().
  _current = nullptr;
  _preferences.reset();  // waits for the writer, before the data folder may go
  if (_ownedDataPath) {
    // The error_code overload reports a failed delete instead of throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(*_ownedDataPath, ignored);
  }
}

Runtime& Runtime::Current() {
  if (_current == nullptr) throw std::logic_error("No engine::Runtime exists");
  return *_current;
}

void Runtime::Step() {
  Step(_time.DefaultFrameTime());
}

// The order is a contract between the stages. Starts come before physics and updates, so a
// component started this frame can tick in the same frame; one queued later waits for the next.
// Destruction follows the end-of-frame routines, so marked objects still exist for every earlier
// stage. Preferences are written after it, which lets changes made by destroy hooks go out with
// this frame.
void Runtime::Step(float frameTime) {
  _time.BeginFrame(frameTime);
  _mainThread.Drain(
      [this](std::string_view message) { _log.Exception(std::string(message), "main-thread queue"); });
  _realtimeDelays.RunDue();

  ApplyPendingLoad();
  RunStarts();
  RunPhysicsSteps();
  _hooks.Run(FrameStep::Input, _log);
  Tick(_updates, "Update");
  _routines.ResumeFrameWaits();
  _hooks.Run(FrameStep::Tweens, _log);
  _invokes.RunDue();
  Tick(_lateUpdates, "LateUpdate");
  _hooks.Run(FrameStep::Navigation, _log);
  _hooks.Run(FrameStep::CameraBrain, _log);
  _hooks.Run(FrameStep::Canvas, _log);
  _hooks.Run(FrameStep::Gui, _log);
  _routines.ResumeEndOfFrame();
  RunDeferredDestructions();
  _preferences->BeginWrite();
}

void Runtime::Tick(UpdatePass& pass, const char* name) {
  // The pass holds only components that can tick. While anything is marked for destruction, the
  // children of a marked object stop ticking with it.
  pass.Run(name, [this](Component& component) {
    // The flag is tested first, so frames with nothing marked skip the hierarchy query for each
    // component.
    return _anyMarked && component.GetGameObject().IsMarkedForDestroyInHierarchy();
  });
}

// Runs between frames' hooks, near the start of Step, so a load requested in mid-frame never
// removes objects under a running update. Roots of the persistent scene aren't touched.
void Runtime::ApplyPendingLoad() {
  std::optional<SceneInfo> request = _scenes.TakePendingLoad();
  if (!request) return;

  // Objects made by the old scene's destroy hooks belong to it and go with it.
  while (!_scenes.ActiveScene()._roots.empty()) {
    // Copied first, because destroying a root takes it out of the scene's list while that list
    // would be walked.
    std::vector<GameObject*> roots;
    for (Transform* root : _scenes.ActiveScene()._roots) roots.push_back(&root->GetGameObject());
    DestroyObjectsNow(roots);
  }

  _scenes.ReplaceActive(*request);
  _buildingScene = true;
  // A failed load is logged and the frame goes on: the building flag is still lowered, and
  // components deferred before the failure are still activated below.
  try {
    _scenes.Loader().Populate(*request);
  } catch (const std::exception& error) {
    _log.Exception(error.what(), "loading scene '" + request->name + "'");
  }
  _buildingScene = false;

  // Awake and OnEnable for the whole scene in script order, before any Start.
  std::vector<Ref<Component>> batch = std::exchange(_deferredActivation, {});
  std::vector<Component*> components;
  for (const Ref<Component>& ref : batch) {
    if (Component* component = ref.Get()) components.push_back(component);
  }
  std::stable_sort(components.begin(), components.end(), RunsBefore);
  // Sorting needs live pointers, but the walk needs Refs again: an Awake may destroy a component
  // later in the batch or deactivate its object, and both are checked just before activation.
  batch.assign(components.begin(), components.end());
  for (const Ref<Component>& ref : batch) {
    Component* component = ref.Get();
    if (component != nullptr && component->GetGameObject().ActiveInHierarchy()) component->Activate();
  }
}

void Runtime::DeferActivation(Component& component) {
  _deferredActivation.emplace_back(component);
}

// The flag keeps a component from being queued twice. RunStarts clears it even when it skips the
// component, so that one can be queued again later.
void Runtime::QueueStart(Component& component) {
  if (component._startQueued) return;
  component._startQueued = true;
  _startQueue.emplace_back(component);
}

void Runtime::RunStarts() {
  _startBatch.clear();
  // The swap means a component queued by a Start hook waits for the next call, and the batch isn't
  // altered while it is walked. Both vectors keep their capacity.
  std::swap(_startBatch, _startQueue);
  std::stable_sort(_startBatch.begin(), _startBatch.end(),
                   [](const Ref<Component>& a, const Ref<Component>& b) {
                     const Component* x = a.Get();
                     const Component* y = b.Get();
                     // Dead refs sort ahead of live ones and count as equal to each other, which
                     // keeps the ordering consistent for the sort.
                     if (x == nullptr || y == nullptr) return x == nullptr && y != nullptr;
                     return RunsBefore(x, y);
                   });
  for (const Ref<Component>& ref : _startBatch) {
    Component* component = ref.Get();
    if (component == nullptr) continue;
    component->_startQueued = false;
    if (component->_started || !component->_enableHookDone || !component->CanTick()) continue;
    // The pass mask is set before RefreshEnrolment, which reads it. Enrolling before the Start
    // hook matters too: if Start destroys its own component, the withdrawal comes after the
    // enrolment and takes it out again.
    component->_started = true;
    component->_ticking = true;
    component->_passes = component->OverriddenPasses();
    RefreshEnrolment(*component);
    CallHook(*component, "Start", [component] { component->Start(); });
  }
  _startBatch.clear();
}

// A frame may owe no steps or several. With three due, the sequence of FixedUpdate, simulation and
// routine resumption runs three times in full, so routines waiting on physics see each step's
// result.
void Runtime::RunPhysicsSteps() {
  const int32_t steps = _time.TakeDuePhysicsSteps();
  for (int32_t i = 0; i < steps; ++i) {
    _time.SetInPhysicsStep(true);
    Tick(_fixedUpdates, "FixedUpdate");
    _hooks.Run(FrameStep::PhysicsSimulation, _log);
    _routines.ResumePhysicsWaits();
    _time.SetInPhysicsStep(false);
  }
}

// Leaves _started set, so RunStarts won't start the component a second time.
void Runtime::StopTicking(Component& component) {
  if (!component._ticking) return;
  component._ticking = false;
  RefreshEnrolment(component);
}

// Keeps _enrolled equal to "ticking and able to tick"; an unchanged state returns early, which
// prevents double entries. The same _passes mask selects the passes on the way in and out, so it
// must not change while the component is enrolled, or a pass would keep a stale entry.
void Runtime::RefreshEnrolment(Component& component) {
  const bool enrol = component._ticking && component._canTick;
  if (enrol == component._enrolled) return;
  component._enrolled = enrol;
  struct Enrolment {
    uint8_t bit;
    UpdatePass* pass;
    void (Component::*hook)();
  };
  for (const Enrolment& each : {Enrolment{kFixedUpdatePass, &_fixedUpdates, &Component::FixedUpdate},
                                Enrolment{kUpdatePass, &_updates, &Component::Update},
                                Enrolment{kLateUpdatePass, &_lateUpdates, &Component::LateUpdate}}) {
    if ((component._passes & each.bit) == 0) continue;
    UpdatePass* pass = each.pass;
    if (enrol) {
      pass->Enrol(component, component.PassHook(each.hook), component._scriptOrder, component._sequence);
    } else {
      pass->Withdraw(component, component._scriptOrder, component._sequence);
    }
  }
}

GameObject& Runtime::CreateObject(std::string name) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject& created = *object;
  Scene& scene = _scenes.ActiveScene();
  created._scene = &scene;
  created._activeInHierarchy = true;
  // Taken before the push, so it equals the object's index in _owned. Free relies on this to
  // remove objects without a search.
  created._storeIndex = _owned.size();
  scene._roots.push_back(&created._transform);
  _owned.push_back(std::move(object));
  return created;
}

// Refreshes just the object's own components; those of its children are held back by the check in
// Tick. Marking an object twice is harmless, since the later queue entry finds it gone.
void Runtime::MarkForDestroy(Object& object) {
  object._markedForDestroy = true;
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    for (const auto& component : gameObject->_components) component->RefreshCanTick();
  } else {
    static_cast<Component&>(object).RefreshCanTick();
  }
  _destroyQueue.emplace_back(object);
  _anyMarked = true;
}

void Runtime::RunDeferredDestructions() {
  // Indexed: destroy hooks may mark more, which go in this pass too.
  for (size_t i = 0; i < _destroyQueue.size(); ++i) {
    // If a parent and its child are both marked, destroying the parent frees the child, and the
    // child's own entry then yields null.
    if (Object* object = _destroyQueue[i].Get()) DestroyNow(*object);
  }
  _destroyQueue.clear();
  _anyMarked = false;
}

void Runtime::DestroyNow(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    DestroyObjectsNow({gameObject});
  } else {
    DestroyComponentNow(static_cast<Component&>(object));
  }
}

// Works in phases over the whole set: every component is disabled and its routines stopped, then
// the OnDestroy hooks run, then memory is released. A destroy hook can therefore still reach other
// objects of the set, already disabled.
void Runtime::DestroyObjectsNow(const std::vector<GameObject*>& roots) {
  std::vector<Ref<GameObject>> rootRefs;
  std::vector<GameObject*> all;
  for (GameObject* root : roots) {
    if (root->_destroying) continue;
    rootRefs.emplace_back(*root);
    CollectSubtree(*root, all);
  }
  // Set on the whole subtree before any hook runs, so a hook that destroys part of it again is
  // turned away by the check above.
  for (GameObject* object : all) object->_destroying = true;

  std::vector<Ref<Component>> components;
  for (GameObject* object : all) {
    for (const auto& component : object->_components) components.emplace_back(*component);
  }
  for (const Ref<Component>& ref : components) {
    if (Component* component = ref.Get()) {
      component->RunDisable();
      _routines.StopHost(*component);
    }
  }
  for (const Ref<Component>& ref : components) {
    Component* component = ref.Get();
    // Also skips a component met twice, as when the list names both a parent and its child, so
    // OnDestroy runs once. A component that never awoke gets no OnDestroy.
    if (component == nullptr || component->_destroying) continue;
    component->_destroying = true;
    if (component->_awoken) CallHook(*component, "OnDestroy", [component] { component->OnDestroy(); });
  }
  for (const Ref<GameObject>& root : rootRefs) {
    if (GameObject* object = root.Get()) Free(*object);
  }
}

// The flag goes up before the hooks, so a hook that destroys this component again returns at once.
// The final erase frees the component, and the reference must not be used after it.
void Runtime::DestroyComponentNow(Component& component) {
  if (component._destroying) return;
  component._destroying = true;
  component.RunDisable();
  _routines.StopHost(component);
  if (component._awoken) CallHook(component, "OnDestroy", [&component] { component.OnDestroy(); });
  StopTicking(component);
  _routines.StopHost(component);  // any started by its own destroy hook
  auto& siblings = component._gameObject->_components;
  std::erase_if(siblings, [&component](const auto& owned) { return owned.get() == &component; });
}

void Runtime::Free(GameObject& root) {
  // The subtree as it is now: hooks may have added children since the destruction began.
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  root._transform.Detach();
  // Passes and routines let go of the whole subtree before any of it is freed, so neither keeps a
  // pointer to a dead component.
  for (GameObject* object : subtree) {
    for (const auto& component : object->_components) {
      StopTicking(*component);
      _routines.StopHost(*component);
    }
  }
  for (GameObject* object : subtree) {
    // Removal swaps with the last entry instead of shifting. With five objects, freeing index 1
    // moves the one at 4 into slot 1 and updates its index. The index is read afresh each turn
    // because an earlier removal may have moved this object.
    const size_t index = object->_storeIndex;
    if (index + 1 != _owned.size()) {
      std::swap(_owned[index], _owned.back());
      _owned[index]->_storeIndex = index;
    }
    _owned.pop_back();
  }
}

// Moves the whole tree, even when called on a child. Just the root's _scene is rewritten, so an
// object's scene has to be read through its root.
void Runtime::KeepAcrossLoads(GameObject& object) {
  Transform& root = object.GetTransform().Root();
  Scene& persistent = _scenes.PersistentScene();
  if (root._gameObject->_scene == &persistent) return;
  root.Detach();
  root._gameObject->_scene = &persistent;
  persistent._roots.push_back(&root);
}

void Runtime::MoveToActiveScene(GameObject& object) {
  Transform& root = object.GetTransform().Root();
  Scene& active = _scenes.ActiveScene();
  if (root._gameObject->_scene == &active) return;
  root.Detach();
  root._gameObject->_scene = &active;
  active._roots.push_back(&root);
}

void Runtime::DelayRealtime(float seconds, CancellationToken token, std::function<void(bool)> continuation) {
  _realtimeDelays.Add(seconds, std::move(token), std::move(continuation));
}

// Includes inactive objects, the active scene's first. The pointers are raw and hold only until
// something is destroyed, which is why Notify turns its targets into Refs before calling hooks.
std::vector<GameObject*> Runtime::AllObjects() {
  std::vector<GameObject*> all;
  for (Scene* scene : {&_scenes.ActiveScene(), &_scenes.PersistentScene()}) {
    for (Transform* root : scene->_roots) CollectSubtree(root->GetGameObject(), all);
  }
  return all;
}

template <class Notice>
void Runtime::Notify(const char* name, Notice notice) {
  std::vector<Ref<Component>> targets;
  for (GameObject* object : AllObjects()) {
    if (!object->_activeInHierarchy) continue;
    for (const auto& component : object->_components) {
      if (component->_awoken) targets.emplace_back(*component);
    }
  }
  for (const Ref<Component>& ref : targets) {
    Component* component = ref.Get();
    if (component == nullptr) continue;
    // Checked again because an earlier target's hook may have deactivated this object since the
    // list was gathered.
    if (!component->GetGameObject().ActiveInHierarchy()) continue;
    CallHook(*component, name, [&] { notice(*component); });
  }
}

void Runtime::SendFocus(bool focused) {
  Notify("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::SendPause(bool paused) {
  Notify("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
  // A paused app may be killed without another frame: what is flushed goes to disk now.
  if (paused) _preferences->WaitForWrites();
}

void Runtime::SendToBackground() {
  SendFocus(false);
  SendPause(true);
}

// Mirrors SendToBackground: focus is lost before the pause and regained after it ends.
void Runtime::ReturnFromBackground() {
  SendPause(false);
  SendFocus(true);
}

// Objects hear of the quit while all still exist, then both scenes are destroyed, persistent one
// included. Flushing comes after that so values stored by destroy hooks are saved, and the wait
// holds the call until the writes are done.
void Runtime::Quit() {
  Notify("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
  std::vector<GameObject*> roots;
  for (Scene* scene : {&_scenes.ActiveScene(), &_scenes.PersistentScene()}) {
    for (Transform* root : scene->_roots) roots.push_back(&root->GetGameObject());
  }
  DestroyObjectsNow(roots);
  _preferences->Flush();
  _preferences->WaitForWrites();
}

}  // namespace engine
