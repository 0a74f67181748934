#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/Util/IPoolBase.h"
#include "framework/Util/StorageSize.h"

namespace Velmorant::Util {

namespace pool_detail {

template <class H>
struct HandleTraits;

template <class T>
struct HandleTraits<std::shared_ptr<T>> {
  static bool IsNull(const std::shared_ptr<T>& h) { return h == nullptr; }
  static T* Target(const std::shared_ptr<T>& h) { return h.get(); }
};

template <class T>
struct HandleTraits<engine::Ref<T>> {
  static bool IsNull(const engine::Ref<T>& h) { return h.IsNull(); }
  static T* Target(const engine::Ref<T>& h) { return h.Get(); }
};

}  // namespace pool_detail

// A pool with a hard capacity over a nullable handle H: std::shared_ptr<T> for plain objects,
// engine::Ref<T> for components. Handed-out objects are kept in a set, idle ones in a list whose
// end is taken first. A generator makes objects from Origin; a terminator disposes of those that
// leave for good. Hooks run at each step of an object's life (see the On... members and
// IPoolObject).
template <class H>
class PoolBase : public IPoolBase {
 public:
  using Generator = std::function<H(const H& origin)>;
  using Terminator = std::function<void(const H& item)>;

  static constexpr int32_t Limit = kStorageLimit;

  // Throws std::invalid_argument "PoolBase : generator is null" or "... terminator is null"; then
  // fills the pool with `capacity` idle objects.
  PoolBase(H origin, Generator generator, Terminator terminator, int32_t capacity)
      : PoolBase(std::move(origin), std::move(generator), std::move(terminator)) {
    Fill(capacity);
  }
  ~PoolBase() override = default;

  int32_t Capacity() const { return _capacity; }
  int32_t Count() const { return ActiveCount() + InactiveCount(); }
  int32_t ActiveCount() const { return static_cast<int32_t>(_actives.size()); }
  int32_t InactiveCount() const { return static_cast<int32_t>(_inactives.size()); }
  int32_t AvailableCount() const { return _capacity - ActiveCount(); }
  int32_t EmptyCount() const { return _capacity - Count(); }
  const H& Origin() const { return _origin; }
  // The idle list's storage, for checks of its growth.
  size_t InactiveStorage() const { return _inactives.capacity(); }

  static bool IsTrueNull(const H& obj) { return pool_detail::HandleTraits<H>::IsNull(obj); }
  static int32_t GetOptimalCapacity(int32_t count) { return OptimalStorageSize(count); }

  // The most recently returned or prepared idle object, else a new one while there is room (with
  // increaseCapacity, the capacity grows by one when full). An empty handle when none.
  H Get(bool increaseCapacity) {
    H item;
    if (!_inactives.empty()) {
      item = std::move(_inactives.back());
      _inactives.pop_back();
    } else {
      if (increaseCapacity && _capacity - Count() <= 0) Resize(_capacity + 1, false);
      if (_capacity - Count() < 1 || !TryGenerate(item)) return H{};
    }
    _actives.insert(item);
    ++_version;
    GetEvent(item);
    return item;
  }

  // Ignores an empty handle and objects not handed out by this pool.
  void Return(const H& item) {
    if (IsTrueNull(item) || !_actives.contains(item)) return;
    _actives.erase(item);
    ++_version;
    ReturnEvent(item);
    _inactives.push_back(item);
  }

  void ReturnAll() {
    std::vector<H> all(_actives.begin(), _actives.end());
    for (const H& item : all) ReturnEvent(item);
    _inactives.insert(_inactives.end(), all.begin(), all.end());
    _actives.clear();
    ++_version;
  }

  // Makes `count` idle objects when there is room for all of them (with increaseCapacity the
  // capacity grows by the whole count first when short); never a partial fill.
  void Prepare(int32_t count, bool increaseCapacity) {
    if (count <= 0) return;
    if (increaseCapacity && _capacity - Count() < count) Resize(_capacity + count, false);
    if (_capacity - Count() < count) return;
    const int32_t needed = InactiveCount() + count;
    if (static_cast<int64_t>(_inactives.capacity()) < needed) _inactives.reserve(GetOptimalCapacity(needed));
    for (int32_t i = 0; i < count; ++i) {
      H item;
      if (!TryGenerate(item)) continue;
      ReturnEvent(item);
      _inactives.push_back(std::move(item));
      ++_version;
    }
  }

  // Throws std::out_of_range "capacity" for a negative capacity; refuses one above Limit (logged)
  // or below ActiveCount (silently). A shrink terminates the surplus idle objects at the list's end.
  virtual void Resize(int32_t capacity, bool trimExcess) {
    if (capacity < 0) throw std::out_of_range("capacity");
    if (capacity == _capacity) return;
    if (capacity > Limit) {
      engine::Runtime::Current().GetLog().Info("Resize : capacity greater than Limit(" +
                                               std::to_string(capacity) + "/" + std::to_string(Limit) + ")");
      return;
    }
    if (capacity < ActiveCount()) return;
    const bool grew = capacity > _capacity;
    _capacity = capacity;
    if (grew) return;
    const int32_t surplus = Count() - _capacity;
    if (surplus > 0) {
      const auto first = _inactives.end() - surplus;
      std::vector<H> leaving(first, _inactives.end());
      for (const H& item : leaving) TerminateEvent(item);
      _inactives.erase(_inactives.end() - std::min<int32_t>(surplus, InactiveCount()), _inactives.end());
      ++_version;
    }
    if (trimExcess) TrimExcess();
  }

  void TrimExcess() {
    _actives.rehash(0);
    std::vector<H> trimmed;
    trimmed.reserve(GetOptimalCapacity(InactiveCount()));
    trimmed.assign(_inactives.begin(), _inactives.end());
    _inactives.swap(trimmed);
  }

  // Removes one object for good; the capacity stays.
  void Terminate(const H& item) {
    if (IsTrueNull(item)) return;
    if (_actives.erase(item) > 0) {
      ++_version;
      ReturnEvent(item);
      TerminateEvent(item);
      return;
    }
    const auto found = std::find(_inactives.begin(), _inactives.end(), item);
    if (found == _inactives.end()) return;
    _inactives.erase(found);
    ++_version;
    TerminateEvent(item);
  }

  virtual void Clear(bool trimExcess) {
    std::vector<H> active(_actives.begin(), _actives.end());
    for (const H& item : active) {
      ReturnEvent(item);
      TerminateEvent(item);
    }
    _actives.clear();
    std::vector<H> idle = std::move(_inactives);
    _inactives.clear();
    for (const H& item : idle) TerminateEvent(item);
    ++_version;
    if (trimExcess) TrimExcess();
  }

  bool Contains(const H& item) const {
    return _actives.contains(item) ||
           std::find(_inactives.begin(), _inactives.end(), item) != _inactives.end();
  }

  // A walk over the live set or list; the next step after the pool changed throws
  // std::logic_error, and Reset() throws (not supported).
  template <class Container>
  class Enumerator {
   public:
    Enumerator(const PoolBase& pool, const Container& items)
        : _pool(&pool), _items(&items), _version(pool._version), _at(items.begin()) {}
    bool MoveNext() {
      if (_version != _pool->_version)
        throw std::logic_error("Collection was modified; enumeration may not go on.");
      if (_started) ++_at;
      _started = true;
      return _at != _items->end();
    }
    const H& Current() const { return *_at; }
    void Reset() { throw std::logic_error("Reset is not supported."); }

   private:
    const PoolBase* _pool;
    const Container* _items;
    uint64_t _version;
    typename Container::const_iterator _at;
    bool _started = false;
  };
  Enumerator<std::unordered_set<H>> GetActives() const { return {*this, _actives}; }
  Enumerator<std::vector<H>> GetInactives() const { return {*this, _inactives}; }
  std::vector<H> CloneActives() const { return {_actives.begin(), _actives.end()}; }
  std::vector<H> CloneInactives() const { return _inactives; }

  void SortInactives(const std::function<bool(const H&, const H&)>& comparison) {
    std::sort(_inactives.begin(), _inactives.end(), comparison);
    ++_version;
  }

  // IPoolBase: an item of another handle type counts as none.
  bool Contains(const PoolItem& item) override {
    const H* handle = std::any_cast<H>(&item.value);
    return handle != nullptr && Contains(*handle);
  }
  void Return(const PoolItem& item) override {
    if (const H* handle = std::any_cast<H>(&item.value)) Return(*handle);
  }
  void Terminate(const PoolItem& item) override {
    if (const H* handle = std::any_cast<H>(&item.value)) Terminate(*handle);
  }

 protected:
  // For subclasses whose hooks must be in place before the pool is filled: call Fill() after.
  PoolBase(H origin, Generator generator, Terminator terminator) {
    if (!generator) throw std::invalid_argument("PoolBase : generator is null");
    if (!terminator) throw std::invalid_argument("PoolBase : terminator is null");
    _origin = std::move(origin);
    _generator = std::move(generator);
    _terminator = std::move(terminator);
  }
  void Fill(int32_t capacity) {
    Resize(capacity, false);
    Prepare(capacity, true);
  }

  virtual void OnGenerate(const H& /*item*/) {}
  virtual void OnGet(const H& /*item*/) {}
  virtual void OnReturn(const H& /*item*/) {}
  virtual void OnTerminate(const H& /*item*/) {}

 private:
  static IPoolObject* PoolObject(const H& item) {
    auto* target = pool_detail::HandleTraits<H>::Target(item);
    if constexpr (std::is_polymorphic_v<std::remove_pointer_t<decltype(target)>>) {
      return dynamic_cast<IPoolObject*>(target);
    } else {
      return nullptr;
    }
  }

  static void LogException(const char* what) {
    engine::Runtime::Current().GetLog().Exception(what != nullptr ? what : "unknown exception", "PoolBase");
  }

  // Errors of the generator and the generate hooks are logged; a made object then leaves again.
  bool TryGenerate(H& result) {
    result = H{};
    try {
      result = _generator(_origin);
      if (IsTrueNull(result)) return false;
      if (IPoolObject* object = PoolObject(result)) object->SetOwnPool(this);
      OnGenerate(result);
      if (IPoolObject* object = PoolObject(result)) object->OnGenerate();
      return true;
    } catch (const std::exception& error) {
      LogException(error.what());
    } catch (...) {
      LogException(nullptr);
    }
    if (!IsTrueNull(result)) TerminateEvent(result);
    result = H{};
    return false;
  }

  void GetEvent(const H& item) {
    OnGet(item);
    if (IPoolObject* object = PoolObject(item)) object->OnGet();
  }
  void ReturnEvent(const H& item) {
    OnReturn(item);
    if (IPoolObject* object = PoolObject(item)) object->OnReturn();
  }
  void TerminateEvent(const H& item) {
    try {
      OnTerminate(item);
      if (IPoolObject* object = PoolObject(item)) {
        object->OnTerminate();
        object->SetOwnPool(nullptr);
      }
    } catch (const std::exception& error) {
      LogException(error.what());
    } catch (...) {
      LogException(nullptr);
    }
    try {
      if (_terminator) _terminator(item);
    } catch (const std::exception& error) {
      LogException(error.what());
    } catch (...) {
      LogException(nullptr);
    }
  }

  std::unordered_set<H> _actives;
  std::vector<H> _inactives;
  H _origin;
  Generator _generator;
  Terminator _terminator;
  int32_t _capacity = 0;
  uint64_t _version = 0;
};

}  // namespace Velmorant::Util
