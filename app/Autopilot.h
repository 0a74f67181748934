#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace joystick {
class Joystick;
}

namespace Kestrolane {
class BuyZone;
class CashierPosition;
class Cart;
class GoodsGenerator;
class MoneyArea;
class MoneyAreaBooth;
class MoneyAreaFroster;
class MoneyAreaTable;
class MoneyHolder;
class Player;
}  // namespace Kestrolane

namespace store::app {

// Plays the store as a player would, through the joystick only: each frame it reads the game's
// public state and tilts the stick towards the first thing that needs the player (a pay pad it can
// pay, a money pile, a customer waiting to be served, garbage to bin, carts to bring back, a dirty
// table or booth, a shelf its stack can fill, a generator for a shelf with room, cups for an empty
// drink machine), or releases it on arrival. The game runs its own road from there (input reader,
// walker, triggers). It draws nothing from the random stream, so a run stays the run of its seed.
class Autopilot {
 public:
  // Call before each frame is stepped.
  void Step();

  // Why the stick points where it does; for tests.
  enum class Goal {
    None,
    Wait,
    Pad,
    Pile,
    Desk,
    Shelf,
    Generator,
    // A table's, booth's or drink machine's money pile.
    StationPile,
    // Garbage in the stack: the trash bin.
    Bin,
    // Carts pushed: a cart stand with room.
    CartStand,
    // Hands free: a cart a customer left behind.
    LooseCart,
    // A dirty table or booth, collected with an empty stack.
    Garbage,
    // An empty drink machine: its cup generator.
    Cups
  };
  Goal CurrentGoal() const { return _goal; }

 private:
  // The scene's player, joystick, main camera and the areas the autopilot walks to, found again when the
  // scene changes and once a second (zones that open bring new areas).
  void Refresh();
  // The stick pointing to the world direction from the player to `target`, or released within
  // reach of it; true once there.
  bool WalkTo(engine::Vector3 target);
  std::optional<engine::Vector3> PadTarget() const;
  std::optional<engine::Vector3> PileTarget() const;
  std::optional<engine::Vector3> DeskTarget() const;
  std::optional<engine::Vector3> ShelfTarget() const;
  std::optional<engine::Vector3> GeneratorTarget() const;
  std::optional<engine::Vector3> StationPileTarget() const;
  std::optional<engine::Vector3> BinTarget() const;
  std::optional<engine::Vector3> CartStandTarget() const;
  std::optional<engine::Vector3> LooseCartTarget() const;
  std::optional<engine::Vector3> GarbageTarget() const;
  std::optional<engine::Vector3> CupsTarget() const;
  // The piles of the tables, booths and drink machines whose money areas are shown.
  struct PileView {
    const engine::GameObject* area;
    bool billed;
    bool collecting;
  };
  std::vector<PileView> StationPiles() const;
  // On a money pile whose bills wait while no collection runs (one starts only on entering), plans
  // a step off its trigger; the next frames walk there and the pile rule walks back on.
  void WatchPile();

  struct StepOff {
    engine::Bounds area;
    engine::Vector3 point;
    int64_t since = 0;
  };

  int64_t _frame = 0;
  int32_t _sceneIndex = -1;
  Goal _goal = Goal::None;
  bool _atTarget = false;
  // The goods carried last frame and the frame the stack last grew.
  int32_t _carried = 0;
  int64_t _lastGain = 0;
  int64_t _idleOnPile = 0;
  std::optional<StepOff> _stepOff;
  engine::Ref<Kestrolane::Player> _player;
  engine::Ref<joystick::Joystick> _joystick;
  engine::Ref<engine::Camera> _camera;
  std::vector<engine::Ref<Kestrolane::MoneyArea>> _moneyAreas;
  std::vector<engine::Ref<Kestrolane::MoneyHolder>> _freePiles;
  std::vector<engine::Ref<Kestrolane::CashierPosition>> _workingSpots;
  std::vector<engine::Ref<Kestrolane::BuyZone>> _pads;
  std::vector<engine::Ref<Kestrolane::MoneyAreaTable>> _tableAreas;
  std::vector<engine::Ref<Kestrolane::MoneyAreaBooth>> _boothAreas;
  std::vector<engine::Ref<Kestrolane::MoneyAreaFroster>> _machineAreas;
  // Every generator, the ones inside a station's zone (a drink machine's cups) included.
  std::vector<engine::Ref<Kestrolane::GoodsGenerator>> _generators;
  std::vector<engine::Ref<Kestrolane::Cart>> _carts;
};

}  // namespace store::app
