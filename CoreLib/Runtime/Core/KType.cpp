/*
 * Resolves dotted type names to type indexes through a cache kept per runtime, while the module
 * lists behind it are shared by the whole process. Explicit registration fills the cache directly,
 * and the first lookup that misses fills it from the modules in one pass. Modules added or names
 * ignored after that pass no longer affect this runtime's lookups.
 */
#include "CoreLib/Runtime/Core/KType.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "CoreLib/Runtime/Core/TypeNames.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

namespace {

struct Module {
  std::string name;
  std::vector<KType::TypeEntry> types;
};

// The process's code modules, as the layers registered them.
std::vector<Module>& Modules() {
  static std::vector<Module> modules;
  return modules;
}

}  // namespace

struct KType::Statics {
  std::unordered_map<std::string, std::type_index> cacheType;
  std::unordered_set<std::string> ignoredAssemblies;
  bool scanned = false;
};

KType::Statics& KType::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

std::string KType::FullName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // The search resumes just past the new dot: "a::b::c" becomes "a.b::c", then "a.b.c".
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
    name.replace(at, 2, ".");
  return name;
}

void KType::AddModule(std::string moduleName, std::vector<TypeEntry> types) {
  std::vector<Module>& modules = Modules();
  // The list outlives a runtime, so registering again for a later one must not append the same
  // types twice.
  if (std::any_of(modules.begin(), modules.end(), [&](const Module& m) { return m.name == moduleName; }))
    return;
  modules.push_back({std::move(moduleName), std::move(types)});
}

void KType::IgnoreAssemblies(std::initializer_list<std::string> moduleNames) {
  Statics& state = State();
  for (const std::string& name : moduleNames) state.ignoredAssemblies.insert(name);
}

void KType::Register(Statics& state, const TypeEntry& entry) {
  if (entry.fullName.empty()) return;
  // emplace leaves an existing entry untouched. A type registered by hand and listed again in a
  // scanned module therefore warns too, and keeps its entry.
  if (!state.cacheType.emplace(entry.fullName, entry.type).second) {
    engine::Runtime::Current().GetLog().Warning("Duplicated Tpye FullName found: " + entry.fullName);
  }
}

void KType::RegisterCacheType(std::initializer_list<TypeEntry> types) {
  Statics& state = State();
  for (const TypeEntry& entry : types) Register(state, entry);
}

std::optional<std::type_index> KType::GetTypeByName(const std::string& fullName) {
  if (fullName.empty()) return std::nullopt;
  Statics& state = State();
  if (const auto cached = state.cacheType.find(fullName); cached != state.cacheType.end())
    return cached->second;
  if (state.scanned) return std::nullopt;
  // Set before the pass, so a name that stays unknown costs later calls one cache lookup instead
  // of another scan.
  state.scanned = true;
  engine::Log& log = engine::Runtime::Current().GetLog();
  for (const Module& module : Modules()) {
    if (state.ignoredAssemblies.contains(module.name)) {
      log.Warning("Ignored Assembly: " + module.name);
      continue;
    }
    log.Warning("Scanning Assembly: " + module.name);
    for (const TypeEntry& entry : module.types) Register(state, entry);
  }
  if (const auto found = state.cacheType.find(fullName); found != state.cacheType.end()) return found->second;
  return std::nullopt;
}

}  // namespace vn::corelib
