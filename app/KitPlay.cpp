/*
 * Plays a kit scene by tilting its joystick and works out the report from how the backpack's count
 * changes. Step goes before the engine's frame and chooses one target for the figure from the
 * scene as it stands; Observe goes after it and compares the backpack with the count kept from the
 * frame before. Refresh supplies both with references to the scene's objects, so Step has to run
 * first. The totals live in this object and not in the scene, which lets the summary be printed
 * late.
 */
#include "app/KitPlay.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/kit/Components/Backpack.h"
#include "game/kit/Components/SpecialBackpack.h"
#include "game/kit/Components/UnlockableItem.h"
#include "game/kit/Example/BackpackItemsAdder.h"
#include "game/kit/Example/Fruit.h"
#include "game/kit/Example/Market.h"
#include "game/kit/Example/PlayerPicker.h"
#include "game/kit/Example/Tree.h"
#include "packages/joystick/Joystick.h"

namespace store::app {

namespace {

// Within this distance of a target (over the floor) the figure is on it.
constexpr float kReach = 0.3f;

// Height is left out, so a target above or below the figure counts as reached once the figure
// stands under or over it. Offsets of 3 and 4 give 5.
float FloorDistance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// Rounds to the nearest second, so 59.6 prints as 01:00. Minutes don't roll over into hours: 3600
// seconds print as 60:00.
std::string Clock(double seconds) {
  const int64_t whole = static_cast<int64_t>(seconds + 0.5);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole / 60),
                static_cast<long long>(whole % 60));
  return text;
}

}  // namespace

// The match is exact, case included. For any other name, the empty one too, StoreSession makes no
// KitPlay and uses the store's autopilot and report.
std::optional<KitPlay::Scene> KitPlay::Find(const std::string& name) {
  if (name == "SimpleGame") return Scene::SimpleGame;
  if (name == "Preview") return Scene::Preview;
  return std::nullopt;
}

void KitPlay::Refresh() {
  // The scan over all objects repeats on each Step until both are found, and again if either
  // reference goes empty. The lists are cleared first, or a repeated scan would enter the same
  // tree or pad twice.
  if (_figure && _joystick) return;
  _trees.clear();
  _pads.clear();
  for (engine::GameObject* object : engine::Runtime::Current().AllObjects()) {
    if (object->CompareTag("Player")) _figure = engine::Ref<engine::GameObject>(object);
    // The first joystick found is kept, while a later object with the player tag replaces an
    // earlier one.
    if (auto* stick = object->GetComponent<joystick::Joystick>(); stick != nullptr && !_joystick)
      _joystick = engine::Ref<joystick::Joystick>(stick);
    if (auto* tree = object->GetComponent<Kestrolane::SimpleGame::Tree>()) _trees.emplace_back(tree);
    if (auto* market = object->GetComponent<Kestrolane::SimpleGame::Market>()) {
      _market = engine::Ref<Kestrolane::SimpleGame::Market>(market);
      if (Kestrolane::Placement* pad = market->_placement.Get())
        _marketPad = engine::Ref<engine::GameObject>(pad->GetGameObject());
    }
    // Only the position is stored, so the pads are taken to stand still. Their order in this list
    // decides how StepPreview counts them.
    if (object->GetComponent<Kestrolane::Example::BackpackItemsAdder>())
      _pads.push_back(object->GetTransform().Position());
  }
  // The backpacks are looked up after the loop because the figure can turn up anywhere in it.
  // Either lookup may find nothing, so the users of both references test them first.
  if (engine::GameObject* figure = _figure.Get()) {
    _backpack = engine::Ref<Kestrolane::SpecialBackpack>(
        figure->GetComponentInChildren<Kestrolane::SpecialBackpack>());
    _previewBackpack =
        engine::Ref<Kestrolane::Backpack>(figure->GetComponentInChildren<Kestrolane::Backpack>());
  }
}

void KitPlay::Step() {
  Refresh();
  // Step is called from the first frame on, when the scene may have no figure or stick yet; such a
  // frame passes without input.
  if (!_figure || !_joystick) return;
  if (_scene == Scene::SimpleGame) {
    StepGarden();
  } else {
    StepPreview();
  }
}

bool KitPlay::WalkTo(engine::Vector3 target) {
  const engine::Vector3 at = _figure->GetTransform().Position();
  const float distance = FloorDistance(at, target);
  if (distance <= kReach) {
    _joystick->Release();
    return true;
  }
  // Dividing by the distance gives a direction of length 1, a full tilt: a target 3 to the side
  // and 4 ahead gives (0.6, 0.8). The reach test above has already returned for short distances,
  // so the divisor is never zero.
  engine::Vector2 direction{(target.x - at.x) / distance, (target.z - at.z) / distance};
  // The kit's mover stops on a stick with no sideways tilt at all.
  if (direction.x == 0.0f) direction.x = 1e-4f;
  _joystick->SetDirection(direction);
  return false;
}

std::optional<engine::Vector3> KitPlay::NearestFallenFruit(
    const Kestrolane::SpecialBackpack& backpack) const {
  if (backpack.IsBackpackFull()) return std::nullopt;
  const engine::Vector3 at = _figure->GetTransform().Position();
  std::optional<engine::Vector3> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (const engine::Ref<Kestrolane::SimpleGame::Tree>& tree : _trees) {
    if (!tree) continue;
    for (Kestrolane::SimpleGame::Fruit* fruit : tree->FallenFruit()) {
      // An empty backpack accepts every kind; once it holds something, only fruit of the kind it
      // shows is a target.
      if (backpack.ItemsCount() > 0 && fruit->resourceType != backpack.ShowedItemsType()) continue;
      const engine::Vector3 position = fruit->GetTransform().Position();
      const float distance = FloorDistance(at, position);
      // The strict comparison keeps the first of two equally near fruits, and the infinite start
      // lets the first candidate win.
      if (distance < best) {
        best = distance;
        nearest = position;
      }
    }
  }
  return nearest;
}

std::optional<engine::Vector3> KitPlay::FullestTree() const {
  const Kestrolane::SimpleGame::Tree* fullest = nullptr;
  for (const engine::Ref<Kestrolane::SimpleGame::Tree>& tree : _trees) {
    // Locked trees are passed over and a tie keeps the earlier tree: crops of 3, 5 and 5 choose
    // the second. A tree with no fruit still qualifies, so the figure has a place to wait while
    // fruit grows.
    if (tree && tree->IsUnlocked() && (fullest == nullptr || tree->FruitCount() > fullest->FruitCount()))
      fullest = tree.Get();
  }
  if (fullest == nullptr) return std::nullopt;
  return fullest->GetTransform().Position();
}

void KitPlay::StepGarden() {
  Kestrolane::SpecialBackpack* backpack = _backpack.Get();
  engine::GameObject* pad = _marketPad.Get();
  if (backpack == nullptr || pad == nullptr) return;
  const int32_t count = backpack->ItemsCount();
  const std::optional<engine::Vector3> fallen = NearestFallenFruit(*backpack);
  // The flag keeps the figure on the pad while its load shrinks. With 4 carried and no matching
  // fruit on the ground a sale begins; at 3 it goes on even if a matching fruit falls, and at 0
  // the flag clears here. Without this line the figure would never leave the pad.
  if (count == 0) _selling = false;
  if (_selling || backpack->IsBackpackFull() || (count > 0 && !fallen)) {
    _selling = true;
    WalkTo(pad->GetTransform().Position());
    return;
  }
  if (fallen) {
    WalkTo(*fallen);
    return;
  }
  if (const std::optional<engine::Vector3> tree = FullestTree()) {
    WalkTo(*tree);
    return;
  }
  _joystick->Release();
}

void KitPlay::StepPreview() {
  // Besides having no target, an empty list would make the remainder below divide by zero.
  if (_pads.empty()) return;
  if (WalkTo(_pads[_nextPad])) {
    // The target changes on arrival, so standing on a pad counts once. Even indexes count as adds
    // and odd ones as removes: with two pads the visits go 0, 1, 0, 1.
    ++_visits[_nextPad % 2];
    _nextPad = (_nextPad + 1) % _pads.size();
  }
}

void KitPlay::Observe() {
  if (_scene == Scene::Preview) {
    if (const Kestrolane::Backpack* backpack = _previewBackpack.Get()) _carried = backpack->ItemsCount();
    return;
  }
  _treeStates = Trees();
  const Kestrolane::SpecialBackpack* backpack = _backpack.Get();
  if (backpack == nullptr) return;
  const int32_t count = backpack->ItemsCount();
  // Only the net change of a frame is seen. From 4 to 6 adds 2 to the picked fruit, and from 6 to
  // 5 adds 1 to the sold; a pick and a sale in one frame cancel out.
  if (count > _carried) _picked += count - _carried;
  if (count < _carried) {
    const int32_t sold = _carried - count;
    _sold += sold;
    // Two pieces sold at a price of 5 add 10. Without a market the sale is still counted but adds
    // no worth.
    if (const Kestrolane::SimpleGame::Market* market = _market.Get())
      _worth += sold * market->PriceOf(backpack->ShowedItemsType());
  }
  _carried = count;
}

int32_t KitPlay::FruitOnTrees() const {
  int32_t fruit = 0;
  for (const engine::Ref<Kestrolane::SimpleGame::Tree>& tree : _trees) {
    if (tree) fruit += static_cast<int32_t>(tree->FruitCount());
  }
  return fruit;
}

std::vector<KitPlay::TreeState> KitPlay::Trees() const {
  std::vector<TreeState> trees;
  for (const engine::Ref<Kestrolane::SimpleGame::Tree>& tree : _trees) {
    if (!tree) continue;
    // A tree without an unlockable item is listed with id 0.
    const auto* item = tree->GetComponent<Kestrolane::UnlockableItem>();
    trees.push_back({item != nullptr ? item->_id : 0, tree->IsUnlocked()});
  }
  return trees;
}

std::string KitPlay::ProgressLine(double seconds) const {
  char line[160];
  if (_scene == Scene::Preview) {
    std::snprintf(line, sizeof line, "t=%s adds=%d removes=%d carried=%d", Clock(seconds).c_str(), _visits[0],
                  _visits[1], _carried);
  } else {
    std::snprintf(line, sizeof line, "t=%s picked=%d sold=%d worth=%d carried=%d fruit=%d",
                  Clock(seconds).c_str(), _picked, _sold, _worth, _carried, FruitOnTrees());
  }
  return line;
}

// Prints stored values only and touches no scene object, unlike ProgressLine, which counts the
// fruit on the live trees.
void KitPlay::PrintSummary(std::ostream& out) const {
  if (_scene == Scene::Preview) {
    out << "adds=" << _visits[0] << " removes=" << _visits[1] << " carried=" << _carried << "\n";
    return;
  }
  out << "picked=" << _picked << " sold=" << _sold << " worth=" << _worth << " carried=" << _carried << "\n";
  out << "trees:";
  for (const TreeState& tree : _treeStates)
    out << " " << tree.id << (tree.unlocked ? ":unlocked" : ":locked");
  out << "\n";
}

}  // namespace store::app
