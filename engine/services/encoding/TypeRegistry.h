#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Creates objects derived from Base by their full type name ("Velmorant.Statics.Parser"), from
// factories registered explicitly, so the set of creatable types is exactly what was registered.
template <class Base>
class TypeRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Base>()>;

  // Returns false, leaving the first registration, when the name is taken.
  bool Register(std::string fullName, Factory factory) {
    return _factories.emplace(std::move(fullName), std::move(factory)).second;
  }

  template <class T>
  bool Register(std::string fullName) {
    return Register(std::move(fullName), [] { return std::make_unique<T>(); });
  }

  bool Contains(std::string_view fullName) const { return _factories.find(fullName) != _factories.end(); }

  // A new object, or null when no type has that name.
  std::unique_ptr<Base> Create(std::string_view fullName) const {
    const auto factory = _factories.find(fullName);
    return factory == _factories.end() ? nullptr : factory->second();
  }

 private:
  std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace engine
