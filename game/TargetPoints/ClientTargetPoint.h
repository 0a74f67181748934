#pragma once

#include "game/TargetPoints/TargetPoint.h"

namespace Kestrolane {

class Client;

// Where one customer stands.
class ClientTargetPoint : public TargetPoint<Client> {};

}  // namespace Kestrolane
