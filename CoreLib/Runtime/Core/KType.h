#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vn::corelib {

// Types by full name ("vn.corelib.KView": the C++ name with "." for "::"). The loaded code modules
// are the lists that each layer's component registration adds with AddModule; the first lookup of
// a name that is neither registered nor cached scans them once, in order, skipping ignored modules.
class KType {
 public:
  struct TypeEntry {
    std::string fullName;
    std::type_index type;
  };

  // The entry of T under its full name.
  template <class T>
  static TypeEntry Of() {
    return {FullName(typeid(T)), std::type_index(typeid(T))};
  }
  static std::string FullName(const std::type_info& type);

  // A code module: added once per process (a second module of the same name is ignored).
  static void AddModule(std::string moduleName, std::vector<TypeEntry> types);

  static void IgnoreAssemblies(std::initializer_list<std::string> moduleNames);
  // Adds each type under its full name; a name without text is skipped, a repeated one warned about
  // ("Duplicated Tpye FullName found: ") and the first kept.
  static void RegisterCacheType(std::initializer_list<TypeEntry> types);
  static std::optional<std::type_index> GetTypeByName(const std::string& fullName);

 private:
  struct Statics;
  static Statics& State();
  static void Register(Statics& state, const TypeEntry& entry);
};

}  // namespace vn::corelib
