#pragma once

#include <string>

namespace Velmorant::UIv2 {

// One token of the interface-class generator: the name prefix it recognises and the class (with its
// namespace) it stands for.
struct TokenData {
  std::string Key;
  std::string ClassName;
  std::string Namespace;

  template <class V>
  void VisitFields(V& v) {
    v("Key", Key);
    v("ClassName", ClassName);
    v("Namespace", Namespace);
  }
};

}  // namespace Velmorant::UIv2
