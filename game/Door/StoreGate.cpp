/*
 * Slides two door panels along their local x when a player or client crosses the trigger. Opening
 * and closing share Slide and differ in the vector component they pass: x for open, y for closed.
 */
#include "game/Door/StoreGate.h"

#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"
#include "game/Player/Player.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

bool StoreGate::IsWalker(engine::Collider& other) {
  return other.GetComponent<Player>() != nullptr || other.GetComponent<Client>() != nullptr;
}

void StoreGate::OnTriggerEnter(engine::Collider& other) {
  if (IsWalker(other)) OpenGate();
}

void StoreGate::OnTriggerExit(engine::Collider& other) {
  if (IsWalker(other)) CloseGate();
}

void StoreGate::OpenGate() {
  Slide(posDoor1.x, posDoor2.x);
}

void StoreGate::CloseGate() {
  Slide(posDoor1.y, posDoor2.y);
}

void StoreGate::Slide(float left, float right) {
  // Killed before the handle is overwritten; otherwise the old slide would keep running and pull
  // the panel against the new one.
  tween1.Kill();
  if (engine::GameObject* panel = gateLeft.Get())
    tween1 = tween::LocalMoveX(panel->GetTransform(), left, kSlideSeconds).SetEase(ease);
  tween2.Kill();
  if (engine::GameObject* panel = gateRight.Get())
    tween2 = tween::LocalMoveX(panel->GetTransform(), right, kSlideSeconds).SetEase(ease);
}

}  // namespace Kestrolane
