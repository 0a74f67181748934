#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// A button whose click opens a web address with the platform's opener.
class ButtonLink : public engine::Behaviour {
 public:
  void OnButtonClick();

  std::string _url;

  template <class V>
  void VisitFields(V& v) {
    v("_url", _url);
  }

 protected:
  void Start() override;
};

}  // namespace Kestrolane
