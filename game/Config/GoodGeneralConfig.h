#pragma once

namespace Kestrolane {

// The fraction of a goods generator's places that may be empty before it asks to be refilled.
struct GoodGeneralConfig {
  float GoodRemainToFill = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("GoodRemainToFill", GoodRemainToFill);
  }
};

}  // namespace Kestrolane
