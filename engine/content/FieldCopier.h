#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Copies every visited field of one instance to another of the same type: visit the source with
// Collect, then the target with the copier. Both visits walk the same declaration, so the i-th
// field of the target has the type of the i-th collected address.
class FieldCopier {
 public:
  class Collect {
   public:
    explicit Collect(FieldCopier& copier) : _copier(copier) {}
    template <class T>
    void operator()(std::string_view, T& field) {
      _copier._sources.push_back(&field);
    }

   private:
    FieldCopier& _copier;
  };

  template <class T>
  void operator()(std::string_view, T& field) {
    field = *static_cast<const T*>(_sources[_next++]);
  }

 private:
  std::vector<const void*> _sources;
  size_t _next = 0;
};

}  // namespace engine
