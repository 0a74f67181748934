#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Util/StorageSize.h"

namespace Velmorant::Util {

// Steps the framework's tween jobs once per frame. The jobs are kept per runtime, not on the
// component: they outlive a destroyed service and run again under the next one, made by the next
// AddJob. One live instance, kept across scene loads; a later copy destroys its object.
class UpdateService : public engine::Behaviour {
 public:
  // One job: Step() runs one step and answers true once the job has finished.
  class IJob {
   public:
    virtual ~IJob() = default;
    virtual bool Step() = 0;
  };
  using Callback = std::function<void(int32_t key)>;

  static constexpr int32_t ArrayLimit = kStorageLimit;

  // Runs the job's first step at once: a job finished by it calls `callback` (when given) with the
  // key and is not kept. Throws std::invalid_argument "UpdateService : job is null" without a job.
  // Keys count up, skipping keys still held.
  static int32_t AddJob(std::unique_ptr<IJob> job, Callback callback);
  static bool ContainsJob(int32_t key);
  static bool RemoveJob(int32_t key);
  static int32_t GetOptimalCapacity(int32_t count) { return OptimalStorageSize(count); }

  template <class V>
  void VisitFields(V& /*visitor*/) {}  // no editor fields

  // The live instance, or null.
  static UpdateService* Instance();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Walks this frame's key snapshot: a job that finishes is removed and calls its callback; one that
  // throws is logged and dropped without its callback. Jobs added during the walk first step next
  // frame (after their immediate first step).
  void Update() override;

 private:
  struct Entry {
    std::unique_ptr<IJob> job;
    Callback callback;
  };
  struct Statics {
    engine::Ref<UpdateService> instance;
    std::map<int32_t, Entry> jobs;
    std::vector<int32_t> keys = std::vector<int32_t>(4);
    int32_t lastKey = 0;
    // A job removed while it steps is kept alive until its step returns.
    const int32_t* stepping = nullptr;
    std::vector<std::unique_ptr<IJob>> retired;
  };
  static Statics& State();
  static void EnsureInstance();
  static void Call(const Callback& callback, int32_t key);
  // Logs a job's failure and removes it without its callback.
  static void Drop(int32_t key, const char* what);
};

}  // namespace Velmorant::Util
