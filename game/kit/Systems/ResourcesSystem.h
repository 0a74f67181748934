#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "game/Systems/Initializable.h"

namespace Kestrolane {

// The kit's resource accounting: its kinds of payment are what the kit's buy buttons name. It keeps
// its editor fields, but takes and adds nothing and never completes a purchase, and no scene
// component becomes the Instance, so kit purchases stay pending.
class ResourcesSystem : public Initializable {
 public:
  enum class ResourceType : int32_t { Banknotes = 0, Diamond = 1 };
  friend constexpr std::array<ResourceType, 2> EnumValues(ResourceType) {
    return {ResourceType::Banknotes, ResourceType::Diamond};
  }

  struct ResourceSettings {
    ResourceType Type = ResourceType::Banknotes;

    template <class V>
    void VisitFields(V& v) {
      v("Type", Type);
    }
  };

  // The scene's resource system: always null, since nothing assigns one.
  static ResourcesSystem* Instance() { return nullptr; }

  void Initialize() override {}
  void AddResourceCount(ResourceType /*type*/, int32_t /*value*/) {}
  // Would take `price` of `type` and call `completion`; does neither.
  void TryToBuy(ResourceType /*type*/, int32_t /*price*/, const engine::Action<>& /*completion*/) {}

  std::vector<ResourceSettings> _resources;
  bool _testMode = false;
  std::vector<int32_t> _testResourcesCounts;

  template <class V>
  void VisitFields(V& v) {
    v("_resources", _resources);
    v("_testMode", _testMode);
    v("_testResourcesCounts", _testResourcesCounts);
  }
};

}  // namespace Kestrolane
