#pragma once

#include <memory>
#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace sdk {

// Carries a service's notices to its listener through the main-thread queue, so a notice never runs
// inside the call or on the thread that raised it: the listener sees it at the next drain. Post is
// safe from any thread; SetListener and delivery happen on the main thread. A notice still queued
// when the channel is destroyed, or when no listener is set at delivery, is dropped.
template <class Listener>
class NoticeChannel {
 public:
  explicit NoticeChannel(engine::MainThreadQueue& queue)
      : _queue(queue), _listener(std::make_shared<Listener*>(nullptr)) {}

  NoticeChannel(const NoticeChannel&) = delete;
  NoticeChannel& operator=(const NoticeChannel&) = delete;

  void SetListener(Listener* listener) { *_listener = listener; }

  // `notice` is called as notice(Listener&).
  template <class Notice>
  void Post(Notice notice) {
    _queue.Post([target = std::weak_ptr<Listener*>(_listener), notice = std::move(notice)]() mutable {
      auto listener = target.lock();
      if (listener && *listener) notice(**listener);
    });
  }

 private:
  engine::MainThreadQueue& _queue;
  std::shared_ptr<Listener*> _listener;
};

}  // namespace sdk
