#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace joystick {
class Joystick;
}

namespace Kestrolane {
class SpecialBackpack;
class Backpack;
namespace SimpleGame {
class Market;
class Tree;
}  // namespace SimpleGame
}  // namespace Kestrolane

namespace store::app {

// Plays one of the kit's example scenes through its joystick and reports it, as the autopilot and
// the report do for a store. It reads the scene's public state and draws nothing from the random
// stream, so a run stays the run of its arguments.
//
// The fruit garden ("SimpleGame"): each frame the first that applies: a full backpack, or one
// carrying a kind no fallen fruit is of, walks to the market's pad and stays until it is emptied;
// a fallen fruit the backpack takes walks to the nearest; otherwise it waits under the tree with
// the fullest crop. The preview ("Preview") walks the figure over the adder and the remover pads
// in turn.
class KitPlay {
 public:
  enum class Scene { SimpleGame, Preview };

  // The kit scene of that build-list name, if it is one.
  static std::optional<Scene> Find(const std::string& name);
  // "SimpleGame, Preview".
  static std::string Names() { return "SimpleGame, Preview"; }

  explicit KitPlay(Scene scene) : _scene(scene) {}

  // Before each frame: tilts or releases the stick.
  void Step();
  // After each frame: counts what the frame changed.
  void Observe();

  // "t=01:00 picked=14 sold=10 worth=50 carried=4 fruit=6" for the garden,
  // "t=01:00 adds=5 removes=4 carried=7" for the preview.
  std::string ProgressLine(double seconds) const;
  void PrintSummary(std::ostream& out) const;

  int32_t Picked() const { return _picked; }
  int32_t Sold() const { return _sold; }
  // What the sales would have paid in a working resource system: each sale's count × price.
  int32_t Worth() const { return _worth; }

 private:
  struct TreeState {
    int32_t id;
    bool unlocked;
  };

  void Refresh();
  void StepGarden();
  void StepPreview();
  // Tilts the stick fully toward `target` over the floor, or releases it within reach; true there.
  bool WalkTo(engine::Vector3 target);
  std::optional<engine::Vector3> NearestFallenFruit(const Kestrolane::SpecialBackpack& backpack) const;
  std::optional<engine::Vector3> FullestTree() const;
  int32_t FruitOnTrees() const;
  std::vector<TreeState> Trees() const;

  Scene _scene;
  engine::Ref<engine::GameObject> _figure;
  engine::Ref<joystick::Joystick> _joystick;
  engine::Ref<Kestrolane::SpecialBackpack> _backpack;
  engine::Ref<Kestrolane::Backpack> _previewBackpack;
  engine::Ref<Kestrolane::SimpleGame::Market> _market;
  engine::Ref<engine::GameObject> _marketPad;
  std::vector<engine::Ref<Kestrolane::SimpleGame::Tree>> _trees;
  std::vector<engine::Vector3> _pads;  // the preview's adder and remover
  size_t _nextPad = 0;
  bool _selling = false;

  int32_t _carried = 0;
  int32_t _picked = 0;
  int32_t _sold = 0;
  int32_t _worth = 0;
  int32_t _visits[2] = {0, 0};
  // The trees as the last frame left them: the summary comes after the scene is torn down.
  std::vector<TreeState> _treeStates;
};

}  // namespace store::app
