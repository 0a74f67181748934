/*
 * Adapts the generic catalogue to plain entries and adds a shortcut that builds one from a hash
 * and a path.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "CoreLib/Runtime/Core/KCatalogEntry.h"
#include "CoreLib/Runtime/Core/KFileCatalogT.h"

namespace vn::corelib {

// The plain catalogue of hashes and local paths.
class KFileCatalog : public KFileCatalogT<KCatalogEntry> {
 public:
  KFileCatalog(std::string catalogFileName, bool doLoad)
      : KFileCatalogT(std::move(catalogFileName), doLoad) {}

  using KFileCatalogT::Add;
  // False, with a warning and nothing stored, for a blank or already known hash.
  bool Add(const std::string& hash, const std::string& localPath) {
    auto entry = std::make_shared<KCatalogEntry>();
    entry->hash = hash;
    entry->localPath = localPath;
    return Add(std::move(entry));
  }
};

}  // namespace vn::corelib
