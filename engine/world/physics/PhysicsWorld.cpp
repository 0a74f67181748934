#include "engine/world/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/HookCall.h"
#include "engine/core/Runtime.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/ColliderTapHandler.h"
#include "engine/world/physics/Rigidbody.h"

namespace engine {
namespace {

uint32_t LowSlot(uint64_t pair) {
  return static_cast<uint32_t>(pair >> 32);
}
uint32_t HighSlot(uint64_t pair) {
  return static_cast<uint32_t>(pair);
}
uint64_t MakePair(uint32_t a, uint32_t b) {
  return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
  return Runtime::Current().Statics<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : _runtime(Runtime::Current()) {
  _hook = _runtime.Hooks().Add(FrameStep::PhysicsSimulation,
                               [this] { Simulate(_runtime.GetTime().FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
  _runtime.Hooks().Remove(_hook);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) const {
  std::optional<RaycastHit> nearest;
  for (const SweepEntry& entry : _sweep) {
    Collider& collider = *_proxies[entry.slot].collider;
    const std::optional<float> distance = collider.Raycast(ray, maxDistance);
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = RaycastHit{&collider, ray.GetPoint(*distance), *distance};
    }
  }
  return nearest;
}

bool PhysicsWorld::Tap(Vector2 screenPoint) {
  Camera* camera = Camera::Main();
  if (camera == nullptr) return false;
  const std::optional<RaycastHit> hit = Raycast(camera->ScreenPointToRay(screenPoint));
  if (!hit) return false;
  GameObject& object = hit->collider->GetGameObject();
  std::vector<Ref<Component>> receivers;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (dynamic_cast<ColliderTapHandler*>(&component) != nullptr) receivers.emplace_back(component);
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.Get();
    if (component == nullptr || component->IsMarkedForDestroy() || !object.ActiveInHierarchy()) continue;
    CallHook(*component, "OnColliderTap",
             [&] { dynamic_cast<ColliderTapHandler&>(*component).OnColliderTap(); });
  }
  return true;
}

void PhysicsWorld::Simulate(float deltaTime) {
  MoveBodies(deltaTime);
  RefreshProxies();
  FindPairs();
  CollectContacts();
  DeliverContacts();
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider._slot != Collider::kNoSlot) return;
  uint32_t slot;
  if (_freeSlots.empty()) {
    slot = static_cast<uint32_t>(_proxies.size());
    _proxies.emplace_back();
  } else {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  }
  Proxy& proxy = _proxies[slot];
  proxy.collider = &collider;
  proxy.object = &collider.GetGameObject();
  proxy.serial = ++_lastSerial;
  collider._slot = slot;
  _sweep.push_back({{}, {}, proxy.object, slot, false});
}

void PhysicsWorld::Remove(Collider& collider) {
  const uint32_t slot = collider._slot;
  if (slot == Collider::kNoSlot) return;
  // Its pairs end silently: no exit on either side.
  std::erase_if(_pairs, [slot](PairKey pair) { return LowSlot(pair) == slot || HighSlot(pair) == slot; });
  std::erase_if(_sweep, [slot](const SweepEntry& entry) { return entry.slot == slot; });
  _proxies[slot].collider = nullptr;
  _proxies[slot].object = nullptr;
  _freeSlots.push_back(slot);
  collider._slot = Collider::kNoSlot;
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end()) _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  std::erase(_bodies, &body);
}

void PhysicsWorld::MoveBodies(float deltaTime) {
  for (Rigidbody* body : _bodies) body->Integrate(deltaTime, _gravity, _groundHeight);
}

void PhysicsWorld::RefreshProxies() {
  for (SweepEntry& entry : _sweep) {
    Proxy& proxy = _proxies[entry.slot];
    proxy.shape = proxy.collider->WorldShape();
    const Bounds bounds = proxy.shape.GetBounds();
    entry.min = bounds.Min();
    entry.max = bounds.Max();
    entry.trigger = proxy.collider->IsTrigger();
  }
  // Colliders move little between steps, so the order is almost sorted already.
  for (size_t i = 1; i < _sweep.size(); ++i) {
    const SweepEntry entry = _sweep[i];
    size_t j = i;
    for (; j > 0 && _sweep[j - 1].min.x > entry.min.x; --j) _sweep[j] = _sweep[j - 1];
    _sweep[j] = entry;
  }
}

void PhysicsWorld::FindPairs() {
  _found.clear();
  for (size_t i = 0; i < _sweep.size(); ++i) {
    const SweepEntry& a = _sweep[i];
    for (size_t j = i + 1; j < _sweep.size() && _sweep[j].min.x <= a.max.x; ++j) {
      const SweepEntry& b = _sweep[j];
      if (!(a.trigger || b.trigger) || a.object == b.object) continue;
      if (b.min.y > a.max.y || b.max.y < a.min.y || b.min.z > a.max.z || b.max.z < a.min.z) continue;
      if (!_proxies[a.slot].shape.Overlaps(_proxies[b.slot].shape)) continue;
      _found.push_back(MakePair(a.slot, b.slot));
    }
  }
  std::sort(_found.begin(), _found.end());
}

void PhysicsWorld::CollectContacts() {
  _contacts.clear();
  auto record = [this](PairKey pair, ContactNotice notice) {
    _contacts.push_back({pair, notice, _proxies[LowSlot(pair)].serial, _proxies[HighSlot(pair)].serial});
  };
  size_t before = 0, now = 0;
  while (before < _pairs.size() || now < _found.size()) {
    if (now == _found.size() || (before < _pairs.size() && _pairs[before] < _found[now])) {
      record(_pairs[before++], ContactNotice::TriggerExit);
    } else if (before == _pairs.size() || _found[now] < _pairs[before]) {
      record(_found[now++], ContactNotice::TriggerEnter);
    } else {
      record(_found[now++], ContactNotice::TriggerStay);
      ++before;
    }
  }
  _pairs.swap(_found);
}

bool PhysicsWorld::IsLive(uint32_t slot, uint32_t serial) const {
  return _proxies[slot].collider != nullptr && _proxies[slot].serial == serial;
}

void PhysicsWorld::DeliverContacts() {
  // A hook may switch off either side: each delivery checks that both are still in the world.
  for (const Contact& contact : _contacts) {
    const uint32_t low = LowSlot(contact.pair), high = HighSlot(contact.pair);
    if (!IsLive(low, contact.serialLow) || !IsLive(high, contact.serialHigh)) continue;
    _proxies[low].object->SendContact(contact.notice, *_proxies[high].collider);
    if (!IsLive(low, contact.serialLow) || !IsLive(high, contact.serialHigh)) continue;
    _proxies[high].object->SendContact(contact.notice, *_proxies[low].collider);
  }
}

}  // namespace engine
