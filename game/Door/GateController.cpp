/*
 * Swings a two-leaf door as walkers cross its trigger. An entry compares the walker's world x with
 * the door's to pick a direction, and an exit shuts both leaves. Opening and closing first kill
 * both stored tweens and then start new ones through RotateGate, which does not kill anything
 * itself.
 */
#include "game/Door/GateController.h"

#include "engine/core/Transform.h"
#include "engine/world/physics/Collider.h"
#include "game/AI/StaffFiller.h"
#include "game/Client/Client.h"
#include "game/Player/Player.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {
namespace {

constexpr float kSwingSeconds = 0.4f;
const engine::Vector3 kOpenAway{0.0f, -90.0f, 0.0f};
const engine::Vector3 kOpenToward{0.0f, 90.0f, 0.0f};
const engine::Vector3 kShut{0.0f, 0.0f, 0.0f};

// Calls `visit` with the transform of each walker component on the collider's object that the
// swinging doors open for; a collider carrying several checks its side once for each.
template <class Visit>
int ForEachWalker(engine::Collider& other, Visit visit) {
  int walkers = 0;
  if (Player* player = other.GetComponent<Player>()) {
    visit(player->GetTransform());
    ++walkers;
  }
  if (Client* client = other.GetComponent<Client>()) {
    visit(client->GetTransform());
    ++walkers;
  }
  if (StaffFiller* filler = other.GetComponent<StaffFiller>()) {
    visit(filler->GetTransform());
    ++walkers;
  }
  return walkers;
}

}  // namespace

void GateController::OnTriggerEnter(engine::Collider& other) {
  ForEachWalker(other, [this](engine::Transform& walker) { CheckGatePosition(walker); });
}

void GateController::OnTriggerExit(engine::Collider& other) {
  // The empty visitor turns the walk into a plain count, so a collider with no walker component
  // leaves the doors as they are.
  if (ForEachWalker(other, [](engine::Transform&) {}) > 0) CloseGate();
}

void GateController::CheckGatePosition(engine::Transform& trans) {
  // With the door at x 5, a walker at x 7 gives true, and one at x 3 or exactly 5 gives false
  // unless isOneDirection is set.
  const bool isEnter = isOneDirection || trans.Position().x > GetTransform().Position().x;
  OpenGate(isEnter);
}

void GateController::OpenGate(bool isEnter) {
  tween1.Kill();
  tween2.Kill();
  // The leaves turn opposite ways: true sends gate1 to -90 degrees and gate2 to +90, false the
  // reverse.
  RotateGate(gate1.Get(), isEnter ? kOpenAway : kOpenToward);
  RotateGate(gate2.Get(), isEnter ? kOpenToward : kOpenAway);
}

void GateController::CloseGate() {
  tween1.Kill();
  tween2.Kill();
  RotateGate(gate1.Get(), kShut);
  RotateGate(gate2.Get(), kShut);
}

void GateController::RotateGate(engine::GameObject* gate, engine::Vector3 rotation) {
  if (gate == nullptr) return;
  tween::Tween swing = tween::LocalRotate(gate->GetTransform(), rotation, kSwingSeconds).SetEase(ease);
  // The handle is filed by leaf so that the next open or close can kill this swing.
  if (gate == gate1.Get()) {
    tween1 = swing;
  } else if (gate == gate2.Get()) {
    tween2 = swing;
  }
}

}  // namespace Kestrolane
