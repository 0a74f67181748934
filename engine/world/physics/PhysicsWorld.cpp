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
  for (const uint32_t slot : _order) {
    Collider& collider = *_proxies[slot].collider;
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
    CallHook(*component, "OnColliderTap", [&] { dynamic_cast<ColliderTapHandler&>(*component).OnColliderTap(); });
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
  _order.push_back(slot);
}

void PhysicsWorld::Remove(Collider& collider) {
  const uint32_t slot = collider._slot;
  if (slot == Collider::kNoSlot) return;
  // Its pairs end silently: no exit on either side.
  std::erase_if(_pairs, [slot](PairKey pair) { return LowSlot(pair) == slot || HighSlot(pair) == slot; });
  _order.erase(std::find(_order.begin(), _order.end(), slot));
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
  for (const uint32_t slot : _order) {
    Proxy& proxy = _proxies[slot];
    proxy.shape = proxy.collider->WorldShape();
    proxy.bounds = proxy.shape.GetBounds();
    proxy.trigger = proxy.collider->IsTrigger();
  }
  // Colliders move little between steps, so the order is almost sorted already.
  auto lowX = [this](uint32_t slot) { return _proxies[slot].bounds.Min().x; };
  for (size_t i = 1; i < _order.size(); ++i) {
    const uint32_t slot = _order[i];
    const float key = lowX(slot);
    size_t j = i;
    for (; j > 0 && lowX(_order[j - 1]) > key; --j) _order[j] = _order[j - 1];
    _order[j] = slot;
  }
}

void PhysicsWorld::FindPairs() {
  _found.clear();
  for (size_t i = 0; i < _order.size(); ++i) {
    const Proxy& a = _proxies[_order[i]];
    const float highX = a.bounds.Max().x;
    for (size_t j = i + 1; j < _order.size(); ++j) {
      const Proxy& b = _proxies[_order[j]];
      if (b.bounds.Min().x > highX) break;
      if (!(a.trigger || b.trigger) || a.object == b.object) continue;
      if (!a.bounds.Intersects(b.bounds) || !a.shape.Overlaps(b.shape)) continue;
      _found.push_back(MakePair(_order[i], _order[j]));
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
