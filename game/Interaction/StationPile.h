#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"
#include "game/Component/ItemHolderOptions.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrolane {

class Client;
class GoodsHolder;
class Money;
class Player;

// The money pile of a paid station: its bills, the money it holds and the one collection that may
// run. The station keeps the layout and the bill template as its editor fields; the pile reads
// them where they are. Every change of the held money or of the bills is reported through the
// station's MoneyInscrease, so the zone saves it.
//
// A collection that has started runs to its end when the player steps off, and an entry starts
// none while one runs. Each amount the wallet gets lowers and reports the held money in the same
// frame, so a crash at any moment neither pays a collection twice nor loses what was not yet paid;
// a payment arriving meanwhile stays held for the next collection.
class StationPile {
 public:
  enum class Layout {
    // The money pile rule: a full pile puts every further bill at its start.
    Bounded,
    // The tables' rule: the pile never counts as full and goes on in rows above its layers.
    NeverFull,
  };

  StationPile(GoodsHolder& station, const ItemHolderOptions& options,
              const std::shared_ptr<const engine::Template>& billTemplate, Layout layout);
  StationPile(const StationPile&) = delete;
  StationPile& operator=(const StationPile&) = delete;

  // R × C × L bills or more of the layout (0 layers: always full).
  bool IsFull() const;
  // Where the next bill goes, in world space.
  engine::Vector3 NextPosition() const;
  // The layout's start point, or the station when it has none.
  engine::Transform& Start() const;

  // Three bills from the customer's money emitter onto the pile, `delay` seconds apart. A customer
  // gone meanwhile sends no further bill; the waits still run.
  engine::Routine TakeBills(engine::Ref<Client> client, float delay);
  // Holds `price` more and reports it.
  void Credit(int32_t price);
  // Reports the held money and the bills on the pile.
  void Report() const;

  // The player stepped on the money area: a collection starts unless one runs.
  void Collect(engine::Ref<Player> player);
  bool IsCollecting() const { return _serveJob.IsRunning(); }

  // The restore at load: `amountMoney` held and `amountVirtual` bills from the template's pool,
  // each at its place with no rotation; a bill the pool cannot give is left out. Nothing is
  // reported: the record already holds these values.
  void Restore(int32_t amountMoney, int32_t amountVirtual);

  int32_t MoneyReal() const { return _moneyReal; }
  const std::vector<engine::Ref<Money>>& Monies() const { return _monies; }

 private:
  engine::Routine Serve(engine::Ref<Player> player);

  GoodsHolder& _station;
  const ItemHolderOptions& _options;
  const std::shared_ptr<const engine::Template>& _billTemplate;
  Layout _layout;
  std::vector<engine::Ref<Money>> _monies;
  int32_t _moneyReal = 0;
  engine::RoutineHandle _serveJob;
};

}  // namespace Kestrolane
