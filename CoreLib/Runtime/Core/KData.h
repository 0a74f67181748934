#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"

namespace vn::corelib {

// Dictionaries built from lists, and list compaction. An item is empty when it is a null pointer,
// an empty optional or a handle whose target is gone; other items are never empty. A key function
// gives an empty optional for a missing key.
class KData {
 public:
  // Clears `map` and adds func(item, index) = (key, value) for every non-empty item while the index
  // is below the list's current count. A missing key ("Key should not be null!") and a repeated one
  // ("Duplicated key found <{0}!", the first item keeps it) are warned about and skipped.
  template <class T, class K, class V, class F>
  static std::unordered_map<K, V>& BuildMap(std::unordered_map<K, V>& map, const std::vector<T>* list,
                                            F func) {
    map.clear();
    if (list == nullptr || list->empty()) return map;
    for (size_t i = 0; i < list->size(); ++i) {
      const T& item = (*list)[i];
      if (IsEmpty(item)) continue;
      std::pair<std::optional<K>, V> entry = func(item, static_cast<int32_t>(i));
      if (!entry.first) {
        Warn("Key should not be null!");
        continue;
      }
      if (map.contains(*entry.first)) {
        Warn("Duplicated key found <" + KeyText(*entry.first) + "!");
        continue;
      }
      map.emplace(std::move(*entry.first), std::move(entry.second));
    }
    return map;
  }

  // As above with func(item) = (key, value).
  template <class T, class K, class V, class F>
  requires std::is_invocable_v<F, const T&> &&
      (!std::is_convertible_v<std::invoke_result_t<F, const T&>, std::optional<K>>)static std::unordered_map<
          K, V>& BuildMap(const std::vector<T>* list, F func, std::unordered_map<K, V>& result) {
    return BuildMap(result, list, [&func](const T& item, int32_t) { return func(item); });
  }

  // A dictionary from func(item) = key to the item itself.
  template <class T, class K, class F>
  requires std::is_convertible_v<std::invoke_result_t<F, const T&>, std::optional<K>>
  static std::unordered_map<K, T>& BuildMap(const std::vector<T>* list, F func,
                                            std::unordered_map<K, T>& result) {
    return BuildMap(result, list, [&func](const T& item, int32_t) {
      return std::pair<std::optional<K>, T>(func(item), item);
    });
  }

  // Removes the empty items in place, keeping the order of the others.
  template <class T>
  static void Compact(std::vector<T>& list) {
    size_t next = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (IsEmpty(list[i])) continue;
      if (next != i) list[next] = std::move(list[i]);
      ++next;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(next), list.end());
  }

  template <class T>
  [[noreturn]] static void Resize(std::vector<T>& /*list*/) {
    throw std::logic_error("KData.Resize is not implemented");
  }
  template <class T>
  [[noreturn]] static void Shuffle(std::vector<T>& /*list*/) {
    throw std::logic_error("KData.Shuffle is not implemented");
  }

 private:
  template <class T>
  static bool IsEmpty(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
      return item == nullptr;
    } else if constexpr (requires { item.has_value(); }) {
      return !item.has_value();
    } else if constexpr (requires { item.Get(); }) {
      return item.Get() == nullptr;
    } else if constexpr (requires { static_cast<bool>(item); } && !std::is_arithmetic_v<T>) {
      return !static_cast<bool>(item);
    } else {
      return false;
    }
  }

  template <class K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
      return std::string(key);
    } else {
      std::ostringstream text;
      text << key;
      return text.str();
    }
  }

  static void Warn(std::string message) { engine::Runtime::Current().GetLog().Warning(std::move(message)); }
};

}  // namespace vn::corelib
