#pragma once

namespace sharedvars {

// When a variable loads and saves its value, set per asset with its content. Both off: the value
// lives for the run only.
struct Persistence {
  // Load() runs once, just before the first read or write of the value.
  bool loadOnFirstUse = false;
  // Save() runs after every write that changes the value.
  bool saveOnChange = false;

  static constexpr Persistence None() { return {}; }
  // The currencies: a payment is on disk before anything can observe it, so a crash can neither
  // refund nor lose it.
  static constexpr Persistence Currency() { return {true, true}; }
};

}  // namespace sharedvars
