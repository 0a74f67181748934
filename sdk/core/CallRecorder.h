#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/CallText.h"

namespace sdk {

// The calls a scripted double received, in order, each as its CallText.
class CallRecorder {
 public:
  template <class... Args>
  void Record(std::string_view name, const Args&... args) {
    _calls.push_back(CallText(name, args...));
  }

  // A line already made, e.g. a double's call with its name in front.
  void AddLine(std::string line) { _calls.push_back(std::move(line)); }

  const std::vector<std::string>& Calls() const { return _calls; }
  void Clear() { _calls.clear(); }

 private:
  std::vector<std::string> _calls;
};

}  // namespace sdk
