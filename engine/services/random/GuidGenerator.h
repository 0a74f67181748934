#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Fresh unique ids as GUID text: 32 lower-case hex digits grouped 8-4-4-4-12, with the version-4
// and variant bits set. It has a generator of its own, so taking ids never moves the game's random
// stream.
//
// Construction: GuidGenerator(seed). The runtime seeds it once; a fixed seed repeats the ids.
class GuidGenerator {
 public:
  explicit GuidGenerator(uint64_t seed) : _state(seed) {}

  std::string NewGuid();

 private:
  uint64_t Next();

  uint64_t _state;
};

}  // namespace engine
