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
class HireStaff;
class MoneyArea;
class MoneyAreaBooth;
class MoneyAreaFroster;
class MoneyAreaTable;
class MoneyHolder;
class Player;
class RoomHR;
class ManagerTransferMap;
class StoreBlock;
class ZonePurchase;
}  // namespace Kestrolane

namespace store::app {

// Plays the store as a player would, through the joystick only: each frame it reads the game's
// public state and tilts the stick towards the first thing that needs the player (a pay pad it can
// pay, a money pile, a customer waiting to be served, garbage to bin, carts to bring back, a dirty
// table or booth, a shelf its stack can fill, a generator for a shelf with room, cups for an empty
// drink machine, the staff room while a hire is affordable), or releases it on arrival; in the staff
// room it clicks the hire row's button on the panel. It taps Later on a shown rating screen and
// collects a shown level-up reward. A store whose zones are all bought sends it to the store's exit
// to the world map; there it waits out a store's opening, claims each store's income and enters the
// first open store not finished yet, by the map's buttons and taps. The game runs its own road from
// there (input reader, walker, triggers). It draws nothing from the random stream, so a run stays
// the run of its seed.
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
    Cups,
    // A hire the wallet covers: the staff room, where it clicks the hire row.
    Hire,
    // A store with every zone bought: its exit to the world map.
    Exit,
    // On the world map: a store's income to claim, a store to enter.
    Claim,
    Enter,
    // Taps on a shown screen: the rating screen's Later, the level-up screen's collect.
    RatingLater,
    LevelUpCollect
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
  // Where a cart a customer left behind stands, if one does.
  std::optional<engine::Vector3> LooseCart() const;
  std::optional<engine::Vector3> GarbageTarget() const;
  std::optional<engine::Vector3> CupsTarget() const;
  // The piles of the tables, booths and drink machines whose money areas are shown.
  struct PileView {
    const engine::GameObject* area;
    bool billed;
    bool collecting;
  };
  std::vector<PileView> StationPiles() const;
  // The staff room while its hire row has a level left and the wallet covers it (before the first
  // hire its gem button opens the row, whatever the wallet).
  std::optional<engine::Vector3> HireTarget() const;
  // In the staff room: clicks the hire row's button on the shown panel, or steps off the room to
  // see the row refreshed on coming back (the panel refreshes its rows when it shows).
  void Hire();
  std::optional<engine::Vector3> ExitTarget() const;
  // Taps, through the event system, the rating screen's Later button or the level-up screen's
  // plain collect button while its screen shows; the goal of the tap, or None.
  Goal AnswerScreens() const;
  // On a money pile whose bills wait while no collection runs (one starts only on entering), plans
  // a step off its trigger; the next frames walk there and the pile rule walks back on.
  void WatchPile();

  struct StepOff {
    engine::Bounds area;
    engine::Vector3 point;
    int64_t since = 0;
    Goal goal = Goal::Pile;
  };
  // Plans a step off `area` on the side where walkable floor lies outside it.
  void PlanStepOff(const engine::Bounds& area, Goal goal);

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
  std::vector<engine::Ref<Kestrolane::HireStaff>> _hires;
  std::vector<engine::Ref<Kestrolane::RoomHR>> _staffRooms;

  // The world map: one button or tap a second, the first a second after the map comes up.
  void StepOnMap(const Kestrolane::ManagerTransferMap& map);
  void TapBlock(const Kestrolane::StoreBlock& block) const;
  int64_t _lastMapAction = 0;
  std::vector<engine::Ref<Kestrolane::ZonePurchase>> _zones;
};

}  // namespace store::app
