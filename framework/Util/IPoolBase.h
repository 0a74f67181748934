#pragma once

#include <any>
#include <utility>

namespace Velmorant::Util {

// Any object handed to a pool through IPoolBase: made explicitly, so it never competes with a
// pool's own typed members.
struct PoolItem {
  explicit PoolItem(std::any item) : value(std::move(item)) {}
  std::any value;
};

// What a pooled object sees of its pool. An item that is not the pool's handle type counts as none.
class IPoolBase {
 public:
  virtual ~IPoolBase() = default;
  virtual bool Contains(const PoolItem& item) = 0;
  virtual void Return(const PoolItem& item) = 0;
  virtual void Terminate(const PoolItem& item) = 0;
};

// Implemented by an object that follows its own life in a pool.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void SetOwnPool(IPoolBase* pool) = 0;
  virtual IPoolBase* OwnPool() const = 0;
  virtual void OnGenerate() = 0;
  virtual void OnGet() = 0;
  virtual void OnReturn() = 0;
  virtual void OnTerminate() = 0;
};

}  // namespace Velmorant::Util
