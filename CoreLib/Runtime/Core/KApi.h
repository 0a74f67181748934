#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/core/Callback.h"

namespace vn::corelib {

// A registry of named commands, each a function from named arguments to a result (an empty
// std::any for none). A command that throws is logged and gives no result. The registry's warnings
// are logged only while EnableLog() is on. Main thread only.
//
//   KApi::Execute("PlaySFX", "id", "S_Coin");
class KApi {
 public:
  using Arguments = std::unordered_map<std::string, std::any>;
  using Command = engine::Func<const Arguments&, std::any>;

  // An id taken already keeps its first command unless `rewrite`.
  static void RegisterCommand(const std::string& commandId, Command command, bool rewrite = false);
  static void RemoveCommand(const std::string& commandId);

  // Runs the command with arguments given as names and values in turn: ("id", name, "volume", 1.0f).
  // Texts are passed as std::string. A name given twice refuses the call with a warning.
  template <class... NamesAndValues>
  static void Execute(const std::string& id, NamesAndValues&&... keyValuePairs) {
    ExecuteInternal(id, Pack(std::forward<NamesAndValues>(keyValuePairs)...));
  }
  // As Execute, with the result when it is a T; nothing otherwise.
  template <class T, class... NamesAndValues>
  static std::optional<T> ExecuteT(const std::string& id, NamesAndValues&&... keyValuePairs) {
    std::optional<std::any> result =
        ExecuteInternal(id, Pack(std::forward<NamesAndValues>(keyValuePairs)...));
    if (!result) return std::nullopt;
    if (const T* value = std::any_cast<T>(&*result)) return *value;
    return std::nullopt;
  }

  static bool EnableLog();
  static void SetEnableLog(bool enabled);

 private:
  struct Statics;
  static Statics& State();

  // The arguments, or nothing when a name is given twice.
  template <class... NamesAndValues>
  static std::optional<Arguments> Pack(NamesAndValues&&... keyValuePairs) {
    static_assert(sizeof...(NamesAndValues) % 2 == 0, "KApi arguments come as name and value pairs");
    Arguments data;
    bool distinct = true;
    PackPairs(data, distinct, std::forward<NamesAndValues>(keyValuePairs)...);
    if (!distinct) return std::nullopt;
    return data;
  }
  static void PackPairs(Arguments&, bool&) {}
  template <class Value, class... Rest>
  static void PackPairs(Arguments& data, bool& distinct, std::string_view name, Value&& value,
                        Rest&&... rest) {
    std::any boxed;
    if constexpr (std::is_convertible_v<Value, std::string_view>) {
      boxed = std::string(std::string_view(value));
    } else {
      boxed = std::forward<Value>(value);
    }
    if (!data.emplace(std::string(name), std::move(boxed)).second) {
      LogWarning("KApi argument <" + std::string(name) + "> given twice");
      distinct = false;
    }
    PackPairs(data, distinct, std::forward<Rest>(rest)...);
  }

  static const Command* GetCommand(const std::string& commandId);
  // The command's result; nothing when the arguments were refused, the command is missing or throws.
  static std::optional<std::any> ExecuteInternal(const std::string& commandId,
                                                 const std::optional<Arguments>& data);
  static void LogWarning(const std::string& message);
};

}  // namespace vn::corelib
