/*
 * Holds jobs by key in per-runtime state and steps them from the one registered component. AddJob
 * makes sure a component exists, runs the first step itself and stores the job only if it is
 * unfinished; Update then steps the stored jobs in ascending key order. Steps and callbacks may
 * add or remove jobs, so the walk uses copied keys and looks each one up again.
 */
#include "framework/Util/UpdateService.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Velmorant::Util {

UpdateService::Statics& UpdateService::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

UpdateService* UpdateService::Instance() {
  return State().instance.Get();
}

void UpdateService::EnsureInstance() {
  if (State().instance) return;
  engine::GameObject& object = engine::GameObject::Create("UpdateService");
  engine::Runtime::Current().KeepAcrossLoads(object);
  object.AddComponent<UpdateService>();
}

void UpdateService::Awake() {
  Statics& state = State();
  if (state.instance && state.instance.Get() != this) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  state.instance = this;
}

// Only the registered instance clears the reference; a duplicate destroyed by Awake leaves it
// alone.
void UpdateService::OnDestroy() {
  Statics& state = State();
  if (state.instance.Get() == this) state.instance.Reset();
}

void UpdateService::Call(const Callback& callback, int32_t key) {
  if (callback) callback(key);
}

int32_t UpdateService::AddJob(std::unique_ptr<IJob> job, Callback callback) {
  if (!job) throw std::invalid_argument("UpdateService : job is null");
  EnsureInstance();
  Statics& state = State();
  int32_t key = state.lastKey;
  // Keys run from 1 to ArrayLimit and then start at 1 again, passing over those still stored.
  do {
    key = key == ArrayLimit ? 1 : key + 1;
  } while (state.jobs.contains(key));
  // Saved before the step, so a job added from inside that step gets a different key.
  state.lastKey = key;
  // The job is not stored yet: an exception from this first step reaches the caller of AddJob, and
  // nothing is kept.
  if (job->Step()) {
    Call(callback, key);
    return key;
  }
  state.jobs[key] = Entry{std::move(job), std::move(callback)};
  return key;
}

bool UpdateService::ContainsJob(int32_t key) {
  return State().jobs.contains(key);
}

bool UpdateService::RemoveJob(int32_t key) {
  Statics& state = State();
  const auto found = state.jobs.find(key);
  if (found == state.jobs.end()) return false;
  // Erasing the entry would destroy the job while its Step is still on the call stack, so
  // ownership moves to retired first.
  if (state.stepping != nullptr && *state.stepping == key)
    state.retired.push_back(std::move(found->second.job));
  state.jobs.erase(found);
  return true;
}

void UpdateService::Drop(int32_t key, const char* what) {
  engine::Runtime::Current().GetLog().Exception(what, "UpdateService.Update");
  Statics& state = State();
  // The step has ended by throwing, so RemoveJob may now destroy the job directly; clearing
  // retired covers a job that removed itself before it threw.
  state.stepping = nullptr;
  RemoveJob(key);
  state.retired.clear();
}

void UpdateService::Update() {
  Statics& state = State();
  if (state.instance.Get() != this || state.jobs.empty()) return;
  const int32_t count = static_cast<int32_t>(state.jobs.size());
  // The key buffer only grows, so most frames reuse its storage.
  if (static_cast<int32_t>(state.keys.size()) < count) state.keys.resize(GetOptimalCapacity(count));
  int32_t n = 0;
  for (const auto& [key, entry] : state.jobs) state.keys[n++] = key;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t key = state.keys[i];
    auto found = state.jobs.find(key);
    // An earlier step or callback in this walk may have removed the job.
    if (found == state.jobs.end()) continue;
    IJob* job = found->second.job.get();
    bool finished = false;
    state.stepping = &key;
    try {
      finished = job->Step();
    } catch (const std::exception& error) {
      Drop(key, error.what());
      continue;
    } catch (...) {
      Drop(key, "unknown exception");
      continue;
    }
    state.stepping = nullptr;
    state.retired.clear();
    if (!finished) continue;
    found = state.jobs.find(key);
    if (found == state.jobs.end()) continue;  // removed by its own step
    // The callback is moved out and the entry erased before the call, so the callback already sees
    // its key as gone and can change the map freely.
    Callback callback = std::move(found->second.callback);
    state.jobs.erase(found);
    try {
      Call(callback, key);
    } catch (const std::exception& error) {
      engine::Runtime::Current().GetLog().Exception(error.what(), "UpdateService.Update");
    } catch (...) {
      engine::Runtime::Current().GetLog().Exception("unknown exception", "UpdateService.Update");
    }
  }
}

}  // namespace Velmorant::Util
