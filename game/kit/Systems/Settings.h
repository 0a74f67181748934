#pragma once

namespace Kestrolane {

// The kit's settings asset, read from the content path "Settings" whenever a kit component checks
// its set-up.
struct Settings {
  static constexpr const char* kPath = "Settings";

  bool ShowWarnings = false;

  template <class V>
  void VisitFields(V& v) {
    v("ShowWarnings", ShowWarnings);
  }
};

}  // namespace Kestrolane
