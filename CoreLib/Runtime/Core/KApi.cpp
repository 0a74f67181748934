/*
 * Stores commands by id and runs them with packed arguments. The map and the log switch live
 * together in the current runtime's Statics. ExecuteInternal leads from the packed arguments
 * through GetCommand to the call, and turns refused arguments, a missing command or an exception
 * into an empty result.
 */
#include "CoreLib/Runtime/Core/KApi.h"

#include "CoreLib/Runtime/Core/ExceptionText.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

struct KApi::Statics {
  std::unordered_map<std::string, Command> map;
  bool enableLog = true;
};

KApi::Statics& KApi::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

bool KApi::EnableLog() {
  return State().enableLog;
}

void KApi::SetEnableLog(bool enabled) {
  State().enableLog = enabled;
}

void KApi::LogWarning(const std::string& message) {
  if (State().enableLog) engine::Runtime::Current().GetLog().Warning(message);
}

void KApi::RegisterCommand(const std::string& commandId, Command command, bool rewrite) {
  if (!command) {
    LogWarning("Can not register a null cmd, commandId = " + commandId);
    return;
  }
  auto& map = State().map;
  if (const auto held = map.find(commandId); held != map.end()) {
    if (rewrite) {
      held->second = std::move(command);
    } else {
      LogWarning("CommandId " + commandId + " registered before!");
    }
    return;
  }
  map.emplace(commandId, std::move(command));
}

void KApi::RemoveCommand(const std::string& commandId) {
  State().map.erase(commandId);
}

const KApi::Command* KApi::GetCommand(const std::string& commandId) {
  const auto& map = State().map;
  // The pointer leads into the map and dies when the command is erased, so ExecuteInternal copies
  // the command before running it.
  if (const auto held = map.find(commandId); held != map.end()) return &held->second;
  LogWarning("KApi command not found <" + commandId + ">");
  return nullptr;
}

std::optional<std::any> KApi::ExecuteInternal(const std::string& commandId,
                                              const std::optional<Arguments>& data) {
  // Pack has already warned of the repeated name, so nothing is logged here.
  if (!data) return std::nullopt;
  const Command* found = GetCommand(commandId);
  if (found == nullptr) return std::nullopt;
  const Command command = *found;  // the command may remove or replace itself while it runs
  try {
    // A command without a result gives an optional holding an empty std::any, unlike the nullopt
    // of a failure.
    return command(*data);
  } catch (...) {
    LogWarning("Exception when executing command " + commandId + " \n " + CurrentExceptionText());
    return std::nullopt;
  }
}

}  // namespace vn::corelib
