#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Callback;

namespace detail {

// A fresh identity for each callback made from a closure. Thread-safe; the value is never shown.
inline uint64_t NextCallbackSerial() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Hashes the bytes of a trivially copyable value, such as a pointer to member function.
template <class T>
size_t HashBytes(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(&value), sizeof(T)));
}

template <class Fn, class R, class... Args>
concept FunctionOf = std::is_function_v<Fn> && std::is_invocable_r_v<R, Fn*, Args...>;

// M is the type of a member function of C that can be called on a Target* with Args.
template <class M, class C, class Target, class R, class... Args>
concept MethodOf = std::is_function_v<M> && std::is_invocable_r_v<R, M C::*, Target*, Args...>;

// A weak handle to a C: Get() gives the target, or null once it is gone. Equal handles name the
// same target.
template <class H, class C>
concept HandleTo = std::equality_comparable<H> && requires(const H& handle) {
  { handle.Get() } -> std::convertible_to<C*>;
};

// Any copyable function object other than a callback itself or a function pointer.
template <class F, class Self, class R, class... Args>
concept ClosureOf =
    !std::is_same_v<std::remove_cvref_t<F>, Self> && !std::is_pointer_v<std::decay_t<F>> &&
    std::is_copy_constructible_v<std::decay_t<F>> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

}  // namespace detail

// A callable value with identity, in place of a delegate.
//
// Identity decides equality, which callers use to remove, overwrite and de-duplicate callbacks:
// - made from a target and a member function, it equals every callback made from the same target
//   and method, so a bound member made twice is the same callback. The target is a pointer, which
//   must outlive every call, or a weak handle such as Ref<T> (see detail::HandleTo); a handle
//   whose target is gone turns a call into a no-op for a void result and into
//   std::bad_function_call otherwise;
// - made from a free function pointer, it equals every callback of the same function;
// - made from a closure (a lambda or other function object), each construction is a new identity,
//   so two identical lambdas differ. Copies of one callback are always equal.
// A bound member (by pointer or by handle), a function pointer and a closure of up to four pointers
// are stored inline with no allocation. Calling an empty callback throws std::bad_function_call.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <detail::FunctionOf<R, Args...> Fn>
  Callback(Fn* function) {
    if (function != nullptr) Emplace<Fn*, true>(function);
  }

  template <class T, class C, detail::MethodOf<C, T, R, Args...> M>
  Callback(T* target, M C::*method) {
    if (target == nullptr) throw std::invalid_argument("Callback: a bound member needs a target");
    using Target = std::conditional_t<std::is_const_v<T>, const C, C>;
    Emplace<BoundMember<Target, M C::*>, true>(BoundMember<Target, M C::*>{target, method});
  }

  template <class C, detail::HandleTo<C> H, detail::MethodOf<C, C, R, Args...> M>
  Callback(H handle, M C::*method) {
    Emplace<HandleMember<H, M C::*>, true>(HandleMember<H, M C::*>{std::move(handle), method});
  }

  template <detail::ClosureOf<Callback, R, Args...> F>
  Callback(F&& closure) : _serial(detail::NextCallbackSerial()) {
    Emplace<std::decay_t<F>, false>(std::forward<F>(closure));
  }

  Callback(const Callback& other) : _ops(other._ops), _serial(other._serial) {
    if (_ops != nullptr && _ops->copy != nullptr) {
      _ops->copy(_storage, other._storage);
    } else {
      std::memcpy(_storage, other._storage, kInlineSize);
    }
  }
  Callback(Callback&& other) noexcept { StealFrom(other); }
  Callback& operator=(const Callback& other) {
    if (this != &other) *this = Callback(other);
    return *this;
  }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      Reset();
      StealFrom(other);
    }
    return *this;
  }
  ~Callback() { Reset(); }

  explicit operator bool() const { return _ops != nullptr; }

  R operator()(Args... args) const {
    if (_ops == nullptr) throw std::bad_function_call();
    return _ops->invoke(_storage, std::forward<Args>(args)...);
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    if (a._ops != b._ops || a._serial != b._serial) return false;
    return a._ops == nullptr || a._ops->equal == nullptr || a._ops->equal(a._storage, b._storage);
  }

  // Consistent with ==, so callbacks can key hash maps.
  size_t Hash() const {
    if (_ops == nullptr) return 0;
    size_t hash = std::hash<const void*>{}(_ops) ^ std::hash<uint64_t>{}(_serial);
    if (_ops->hash != nullptr) hash ^= _ops->hash(_storage) + 0x9E3779B9u + (hash << 6) + (hash >> 2);
    return hash;
  }

 private:
  static constexpr size_t kInlineSize = 4 * sizeof(void*);

  template <class C, class Method>
  struct BoundMember {
    C* target;
    Method method;
    R operator()(Args&&... args) const { return std::invoke(method, target, std::forward<Args>(args)...); }
    friend bool operator==(const BoundMember&, const BoundMember&) = default;
    size_t Hash() const { return std::hash<const void*>{}(target) ^ detail::HashBytes(method); }
  };

  template <class H, class Method>
  struct HandleMember {
    H handle;
    Method method;
    R operator()(Args&&... args) const {
      auto* target = handle.Get();
      if (target == nullptr) {
        if constexpr (std::is_void_v<R>) {
          return;
        } else {
          throw std::bad_function_call();
        }
      }
      return std::invoke(method, target, std::forward<Args>(args)...);
    }
    friend bool operator==(const HandleMember& a, const HandleMember& b) {
      return a.handle == b.handle && a.method == b.method;
    }
    size_t Hash() const {
      size_t hash = detail::HashBytes(method);
      if constexpr (requires { std::hash<H>{}(handle); }) hash ^= std::hash<H>{}(handle);
      return hash;
    }
  };

  // How one payload type is called, copied, moved, destroyed, compared and hashed. A null copy or
  // relocate means the storage bytes are copied as they are; a null equal (and hash) means identity
  // by serial alone.
  struct Ops {
    R (*invoke)(void* storage, Args&&... args);
    void (*copy)(void* to, const void* from);
    void (*relocate)(void* to, void* from);
    void (*destroy)(void* storage);
    bool (*equal)(const void* a, const void* b);
    size_t (*hash)(const void* storage);
  };

  template <class P>
  static constexpr bool kInline = sizeof(P) <= kInlineSize &&
                                  alignof(P) <= alignof(void*) && std::is_nothrow_move_constructible_v<P>;

  template <class P>
  static P& Payload(void* storage) {
    if constexpr (kInline<P>) {
      return *std::launder(static_cast<P*>(storage));
    } else {
      return **static_cast<P**>(storage);
    }
  }
  template <class P>
  static const P& Payload(const void* storage) {
    return Payload<P>(const_cast<void*>(storage));
  }

  template <class P, bool kByValue>
  static constexpr Ops MakeOps() {
    Ops ops{};
    ops.invoke = [](void* s, Args&&... args) -> R {
      return std::invoke(Payload<P>(s), std::forward<Args>(args)...);
    };
    if constexpr (!kInline<P>) {
      ops.copy = [](void* to, const void* from) { *static_cast<P**>(to) = new P(Payload<P>(from)); };
      ops.destroy = [](void* s) { delete *static_cast<P**>(s); };
    } else if constexpr (!std::is_trivially_copyable_v<P>) {
      ops.copy = [](void* to, const void* from) { ::new (to) P(Payload<P>(from)); };
      ops.relocate = [](void* to, void* from) {
        ::new (to) P(std::move(Payload<P>(from)));
        Payload<P>(from).~P();
      };
      ops.destroy = [](void* s) { Payload<P>(s).~P(); };
    }
    if constexpr (kByValue) {
      ops.equal = [](const void* a, const void* b) { return Payload<P>(a) == Payload<P>(b); };
      ops.hash = [](const void* s) {
        if constexpr (std::is_pointer_v<P>) {
          return std::hash<P>{}(Payload<P>(s));
        } else {
          return Payload<P>(s).Hash();
        }
      };
    }
    return ops;
  }
  template <class P, bool kByValue>
  static constexpr Ops kOps = MakeOps<P, kByValue>();

  template <class P, bool kByValue, class Arg>
  void Emplace(Arg&& payload) {
    if constexpr (kInline<P>) {
      ::new (static_cast<void*>(_storage)) P(std::forward<Arg>(payload));
    } else {
      *reinterpret_cast<P**>(_storage) = new P(std::forward<Arg>(payload));
    }
    _ops = &kOps<P, kByValue>;
  }

  void StealFrom(Callback& other) noexcept {
    _ops = other._ops;
    _serial = other._serial;
    if (_ops != nullptr && _ops->relocate != nullptr) {
      _ops->relocate(_storage, other._storage);
    } else {
      std::memcpy(_storage, other._storage, kInlineSize);
    }
    other._ops = nullptr;
    other._serial = 0;
  }

  void Reset() noexcept {
    if (_ops != nullptr && _ops->destroy != nullptr) _ops->destroy(_storage);
    _ops = nullptr;
    _serial = 0;
  }

  alignas(void*) mutable unsigned char _storage[kInlineSize]{};
  const Ops* _ops = nullptr;
  uint64_t _serial = 0;  // non-zero for closures only
};

namespace detail {

template <class Arg, class Signature>
struct PrependArgument;
template <class Arg, class R, class... Args>
struct PrependArgument<Arg, R(Args...)> {
  using type = R(Arg, Args...);
};

template <class... Ts>
struct FuncSignature;
template <class R>
struct FuncSignature<R> {
  using type = R();
};
template <class Arg, class... Rest>
struct FuncSignature<Arg, Rest...> {
  using type = typename PrependArgument<Arg, typename FuncSignature<Rest...>::type>::type;
};

}  // namespace detail

// Action<A, B> is a callback taking (A, B) and returning nothing.
template <class... Args>
using Action = Callback<void(Args...)>;

// Func<A, B, R> takes (A, B) and returns R. The result type comes last, so Func<bool> is a
// condition and Func<Client*, bool> a test of a client.
template <class... ArgsThenResult>
using Func = Callback<typename detail::FuncSignature<ArgsThenResult...>::type>;

}  // namespace engine

template <class Signature>
struct std::hash<engine::Callback<Signature>> {
  size_t operator()(const engine::Callback<Signature>& callback) const { return callback.Hash(); }
};
