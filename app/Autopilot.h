#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace joystick {
class Joystick;
}

namespace Kestrolane {
class BuyZone;
class CashierPosition;
class MoneyArea;
class MoneyHolder;
class Player;
}  // namespace Kestrolane

namespace store::app {

// Plays the store as a player would, through the joystick only: each frame it reads the game's
// public state and tilts the stick towards the first thing that needs the player (a pay pad it can
// pay, a money pile, a customer waiting to be served, a shelf its stack can fill, a generator for a
// shelf with room), or releases it on arrival. It taps Later on a shown rating screen and collects a
// shown level-up reward. The game runs its own road from there (input reader, walker, triggers). It
// draws nothing from the random stream, so a run stays the run of its seed.
class Autopilot {
 public:
  // Call before each frame is stepped.
  void Step();

  // Why the stick points where it does; for tests.
  enum class Goal { None, Wait, Pad, Pile, Desk, Shelf, Generator, RatingLater, LevelUpCollect };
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
};

}  // namespace store::app
