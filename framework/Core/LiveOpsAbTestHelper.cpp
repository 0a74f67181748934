/*
 * Starts the live-ops service and copies its values over the remote-config rows held by DataBase.
 * An update request returns after handing the service a callback; that callback reads the rows,
 * filters each service value and replaces those that differ. The caller's callback then learns
 * whether a row changed.
 */
#include "framework/Core/LiveOpsAbTestHelper.h"

#include <memory>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Core/AppPorts.h"
#include "framework/Statics/DataBase.h"
#include "framework/Util/FuncLogPrinter.h"
#include "framework/Util/LogClassPrinter.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"

namespace Velmorant::Core {

namespace {

struct LiveOpsAbTestState {
  Util::LogClassPrinter _logPrinter{"LiveOpsAbTestHelper", "#ee82ee"};
};

Util::FuncLogPrinter& Log(std::string_view funcName) {
  return engine::Runtime::Current().Statics<LiveOpsAbTestState>()._logPrinter.GetFuncPrinter(funcName);
}

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

// The characters an overriding value may hold: letters, digits and the listed punctuation, where
// the listed "+-=" is the range from "+" to "=" (so "-" and "=" too).
bool IsAllowed(char c) {
  // Spaces, quotes, backslashes, square brackets, braces and "|" fall outside these ranges and the
  // list below, as does each byte of a non-ASCII character.
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '+' && c <= '=')) return true;
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '(':
    case ')':
    case '*':
    case '>':
    case '?':
    case '@':
    case '^':
    case '_':
    case '`':
    case '~':
      return true;
    default:
      return false;
  }
}

}  // namespace

bool LiveOpsAbTestHelper::IsInited() {
  return AppPorts::LiveOps().IsStarted();
}

std::string LiveOpsAbTestHelper::Filter(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    // Refused characters are dropped, not replaced: "{a: 1}" becomes "a:1".
    if (IsAllowed(c)) out.push_back(c);
  }
  return out;
}

void LiveOpsAbTestHelper::Init() {
  Util::FuncLogPrinter& log = Log("Init");
  log.Begin();
  const std::shared_ptr<const engine::Template> original =
      engine::Resources::Load<engine::Template>(kTemplatePath);
  if (!original) {
    log.Error(std::string("Failed to load the template ") + kTemplatePath);
    return;
  }
  engine::GameObject& instance = engine::Instantiate(*original);
  instance.SetName(original->Name());
  AppPorts::LiveOps().Start();
  // This logs the state right after Start, so "False" can simply mean that the service has not
  // finished starting.
  log.End(std::string("result: ") + TrueFalse(IsInited()));
}

void LiveOpsAbTestHelper::UpdateRemoveConfig(std::function<void(bool changed)> done) {
  Util::FuncLogPrinter& log = Log("UpdateRemoveConfig");
  log.Begin();
  log.Call("ILiveOpsAnalytics.UpdateRemoteConfig");
  // The service's own changed flag is not used: the rows decide.
  AppPorts::LiveOps().UpdateRemoteConfig(
      [done = std::move(done)](bool /*serviceChanged*/) { OnRemoteConfigUpdated(done); });
}

void LiveOpsAbTestHelper::OnRemoteConfigUpdated(const std::function<void(bool)>& done) {
  using Statics::DataBase;
  using Statics::RemoteConfig;
  // Uses the requesting method's name, so the request and its answer appear under the same name in
  // the log.
  Util::FuncLogPrinter& log = Log("UpdateRemoveConfig");
  log.Callback("ILiveOpsAnalytics.UpdateRemoteConfig");
  const std::vector<std::shared_ptr<RemoteConfig>> rows =
      DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY);
  if (rows.empty()) {
    log.End("not found remoteconfig. isChanged: FALSE");
    // An empty function is allowed and skipped, since calling one would throw.
    if (done) done(false);
    return;
  }
  const sdk::ILiveOpsAnalytics& service = AppPorts::LiveOps();
  bool changed = false;
  for (const std::shared_ptr<RemoteConfig>& row : rows) {
    if (!row) continue;
    const std::string value = Filter(service.GetValue(row->key, ""));
    log.Log("key: " + row->key + ",  cur: " + row->value + ",  new: " + value);
    // An empty value, whether the service has no such key or the filter removed everything, keeps
    // the current one. With "5" in the row, a service value of "10" replaces it and sets the flag;
    // a later update that again brings "10" changes nothing.
    if (!value.empty() && value != row->value) {
      row->value = value;
      changed = true;
    }
  }
  log.End(std::string("isChanged: ") + TrueFalse(changed));
  // Runs after the loop, so the caller sees all rows already updated.
  if (done) done(changed);
}

}  // namespace Velmorant::Core
