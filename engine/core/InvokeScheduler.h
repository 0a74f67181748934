#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class Time;

// Delayed and repeating calls by name, run at the frame's invoke step on the scaled clock.
class InvokeScheduler {
 public:
  explicit InvokeScheduler(Time& time) : _time(time) {}

  void Add(Component& host, std::string name, float delaySeconds, float rateSeconds, bool repeating,
           std::function<void()> action);
  // Every invoke of the host, or only those under *name.
  void Cancel(const Component& host, const std::string_view* name);
  bool IsInvoking(const Component& host, std::string_view name) const;

  // The invoke step: each due call runs once.
  void RunDue();

 private:
  struct Entry {
    Ref<Component> host;
    std::string name;
    double due;
    float rate;
    bool repeating;
    bool cancelled;
    std::shared_ptr<const std::function<void()>> action;
  };

  Time& _time;
  std::vector<Entry> _entries;
};

}  // namespace engine
