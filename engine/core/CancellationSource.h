#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Read side of a CancellationSource. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const { return _flag && _flag->load(); }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> flag) : _flag(std::move(flag)) {}

  std::shared_ptr<const std::atomic<bool>> _flag;
};

// Requests cancellation of the work its tokens were given to. Cancel() may be called from any thread.
class CancellationSource {
 public:
  CancellationSource() : _flag(std::make_shared<std::atomic<bool>>(false)) {}

  void Cancel() { _flag->store(true); }
  bool IsCancellationRequested() const { return _flag->load(); }
  CancellationToken Token() const { return CancellationToken(_flag); }

 private:
  std::shared_ptr<std::atomic<bool>> _flag;
};

}  // namespace engine
