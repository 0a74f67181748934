#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace Kestrolane {

class ClientTargetPoint;
class StaffTargetPoint;

// A station that customers and staff walk to. Agents take the first free point of a list, in list
// order; point 0 is where the customer is served, the later points are the line.
class ITarget {
 public:
  virtual ~ITarget() = default;

  // The station's icon; an unset sprite for stations without one.
  virtual engine::ui::Sprite Icon() const = 0;
  virtual const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const = 0;
  virtual const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const = 0;
};

}  // namespace Kestrolane
