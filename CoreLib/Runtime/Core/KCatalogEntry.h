#pragma once

#include <string>

namespace vn::corelib {

// One entry of a file catalogue: a key and the path of its file relative to the store's root.
struct KCatalogEntry {
  std::string hash;
  std::string localPath;

  virtual ~KCatalogEntry() = default;

  template <class V>
  void VisitFields(V& v) {
    v("hash", hash);
    v("localPath", localPath);
  }
};

}  // namespace vn::corelib
