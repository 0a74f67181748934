#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Kestrolane::Example {

// Writes texts sent by editor actions to the log.
class Debuger : public engine::Behaviour {
 public:
  void SendLog(const std::string& text);

  template <class V>
  void VisitFields(V& /*v*/) {}
};

}  // namespace Kestrolane::Example
