#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "sdk/core/CallRecorder.h"
#include "sdk/core/NoticeChannel.h"

namespace sdk {

// The listener of a service that sends no notices.
struct NoNotices {};

// What every scripted double shares: the calls it received, in order and readable, and the notices
// and completions a test fires, delivered through the main-thread queue at the next drain.
//
// Several doubles may also write to one shared recorder, so a test sees the order of calls across
// services: each shared line is the call prefixed by the double's name, "<name>.<CallText>". The
// shared recorder must outlive the double; the double's own Calls() stay unprefixed.
template <class Listener = NoNotices>
class ScriptedPort {
 public:
  explicit ScriptedPort(engine::MainThreadQueue& queue) : _queue(queue), _notices(queue) {}
  ScriptedPort(engine::MainThreadQueue& queue, CallRecorder& shared, std::string name)
      : _queue(queue), _notices(queue), _shared(&shared), _name(std::move(name)) {}

  const std::vector<std::string>& Calls() const { return _recorder.Calls(); }
  void ClearCalls() { _recorder.Clear(); }

  // Sends one notice the service can send, e.g. Fire(&Listener::OnInterstitialLoaded, "unit").
  // The arguments are copied now; the listener gets them at the next drain.
  template <class... Params, class... Args>
  void Fire(void (Listener::*notice)(Params...), Args&&... args) {
    _notices.Post([notice, ... copies = std::decay_t<Args>(std::forward<Args>(args))](Listener& listener) {
      (listener.*notice)(copies...);
    });
  }

 protected:
  template <class... Args>
  void Record(std::string_view name, const Args&... args) {
    _recorder.Record(name, args...);
    if (_shared) _shared->AddLine(_name + "." + _recorder.Calls().back());
  }

  void SetNoticeListener(Listener* listener) { _notices.SetListener(listener); }

  // Runs a stored completion at the next drain. Safe from any thread.
  template <class Completion, class... Args>
  void PostCompletion(Completion completion, Args... args) {
    if (!completion) return;
    _queue.Post(
        [completion = std::move(completion), ... copies = std::move(args)]() { completion(copies...); });
  }

 private:
  engine::MainThreadQueue& _queue;
  NoticeChannel<Listener> _notices;
  CallRecorder _recorder;
  CallRecorder* _shared = nullptr;
  std::string _name;
};

}  // namespace sdk
