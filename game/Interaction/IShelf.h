#pragma once

namespace Kestrolane {

class Goods;

// A station that takes goods from a carried stack.
class IShelf {
 public:
  virtual ~IShelf() = default;

  // Whether the station has a free place for that goods now.
  virtual bool IsCheckPositionAvailable(Goods* goods) = 0;
};

}  // namespace Kestrolane
