#pragma once

namespace sharedvars {

// When a variable loads and saves its value, set per asset with its content. Both off: the value
// lives for the run only.
struct Persistence {
  // Load() runs once, just before the first read or write of the value.
  bool loadOnFirstUse = false;
  // Save() runs after every write that changes the value: it sets the text under the asset's id
  // and flushes the key-value store, which writes the frame's changes together after its last step.
  // A write that fails is logged at error level with the file named and retried at the next flush;
  // until then the file keeps the last frame written, so every key on disk stays of one frame.
  bool saveOnChange = false;

  static constexpr Persistence None() { return {}; }
  // The currencies: a payment and whatever the same frame records with it (a zone bought, a pile
  // emptied) reach the disk together or not at all, so a crash can neither refund nor lose it.
  static constexpr Persistence Currency() { return {true, true}; }
};

}  // namespace sharedvars
