#include "engine/world/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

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

GameObject* PhysicsWorld::TapTarget(Vector2 screenPoint) const {
  Camera* camera = Camera::Main();
  if (camera == nullptr) return nullptr;
  const std::optional<RaycastHit> hit = Raycast(camera->ScreenPointToRay(screenPoint));
  return hit ? &hit->collider->GetGameObject() : nullptr;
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
  ++_step;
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
  _sweep.push_back({{}, {}, &proxy.object->GetTransform(), kNoShape, slot, false, false});
}

void PhysicsWorld::Remove(Collider& collider) {
  const uint32_t slot = collider._slot;
  if (slot == Collider::kNoSlot) return;
  // Its pairs end silently: no exit on either side.
  std::erase_if(_pairs, [slot](PairKey pair) { return LowSlot(pair) == slot || HighSlot(pair) == slot; });
  std::erase_if(_sweep, [slot](const SweepEntry& entry) { return entry.slot == slot; });
  if (_proxies[slot].reshaped) std::erase(_reshaped, slot);
  _proxies[slot].collider = nullptr;
  _proxies[slot].object = nullptr;
  _proxies[slot].reshaped = false;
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

void PhysicsWorld::Reshape(const Collider& collider) {
  Proxy& proxy = _proxies[collider._slot];
  if (proxy.reshaped) return;
  proxy.reshaped = true;
  _reshaped.push_back(collider._slot);
}

void PhysicsWorld::RefreshProxies() {
  if (!_reshaped.empty()) {
    for (SweepEntry& entry : _sweep) {
      if (_proxies[entry.slot].reshaped) entry.shapeStamp = kNoShape;
    }
    for (uint32_t slot : _reshaped) _proxies[slot].reshaped = false;
    _reshaped.clear();
  }
  // Shapes made now stay good while no transform on their chains changes after this stamp. The
  // stamps, proxies and colliders are scattered over the heap: the passes load them a few entries
  // ahead of their use.
  const uint64_t now = Transform::LastChange();
  constexpr size_t kAhead = 8;
  _stale.clear();
  for (size_t i = 0; i < std::min(kAhead, _sweep.size()); ++i) _sweep[i].transform->PrefetchChange();
  for (size_t i = 0; i < _sweep.size(); ++i) {
    if (i + kAhead < _sweep.size()) _sweep[i + kAhead].transform->PrefetchChange();
    const SweepEntry& entry = _sweep[i];
    if (entry.shapeStamp == kNoShape || entry.transform->ChangedSince(entry.shapeStamp))
      _stale.push_back(static_cast<uint32_t>(i));
  }
  for (size_t k = 0; k < _stale.size(); ++k) {
    if (k + 2 * kAhead < _stale.size()) __builtin_prefetch(&_proxies[_sweep[_stale[k + 2 * kAhead]].slot]);
    if (k + kAhead < _stale.size()) {
      const SweepEntry& ahead = _sweep[_stale[k + kAhead]];
      __builtin_prefetch(_proxies[ahead.slot].collider);
      // The stamp pass loaded the transform's head; its local values may lie on the next line.
      __builtin_prefetch(reinterpret_cast<const char*>(ahead.transform) + sizeof(Transform) - 1);
    }
    SweepEntry& entry = _sweep[_stale[k]];
    Proxy& proxy = _proxies[entry.slot];
    proxy.shape = proxy.collider->WorldShape();
    proxy.shapedAt = _step;
    const Bounds bounds = proxy.shape.GetBounds();
    entry.min = bounds.Min();
    entry.max = bounds.Max();
    entry.trigger = proxy.trigger = proxy.collider->IsTrigger();
    const Rigidbody* body = proxy.object->GetComponent<Rigidbody>();
    entry.moving = body != nullptr && !body->IsKinematic();
    entry.shapeStamp = now;
  }
  if (!std::is_sorted(_sweep.begin(), _sweep.end(),
                      [](const SweepEntry& a, const SweepEntry& b) { return a.min.x < b.min.x; }))
    SortSweep();
}

void PhysicsWorld::SortSweep() {
  // Kept by the low X of the bounds, ties in their former order, for the ray casts. Between steps
  // the order changes little, so an insertion sort does it in about one pass; past a budget of
  // moves (colliders added or moved far) a stable merge sort finishes in n log n, never n squared.
  // Both are stable, so the order is the same either way.
  const auto byLowX = [](const SweepEntry& a, const SweepEntry& b) { return a.min.x < b.min.x; };
  size_t budget = 4 * _sweep.size() + 64;
  for (size_t i = 1; i < _sweep.size(); ++i) {
    if (!byLowX(_sweep[i], _sweep[i - 1])) continue;
    const SweepEntry moved = _sweep[i];
    size_t at = i;
    for (; at > 0 && byLowX(moved, _sweep[at - 1]) && budget > 0; --at, --budget) _sweep[at] = _sweep[at - 1];
    _sweep[at] = moved;
    if (budget == 0) {
      std::stable_sort(_sweep.begin(), _sweep.end(), byLowX);
      return;
    }
  }
}

void PhysicsWorld::TestPair(const SweepEntry& a, const SweepEntry& b) {
  if (!(a.trigger || b.trigger || a.moving || b.moving) || a.transform == b.transform) return;
  if (b.min.x > a.max.x || b.max.x < a.min.x || b.min.y > a.max.y || b.max.y < a.min.y || b.min.z > a.max.z ||
      b.max.z < a.min.z)
    return;
  _candidates.push_back({a.slot, b.slot});
}

void PhysicsWorld::FindPairs() {
  _found.clear();
  _candidates.clear();
  _large.clear();
  if (_sweep.empty()) return;
  // A grid over the colliders' extent on the floor, its cells twice their mean footprint (a
  // collider covers one to four cells and a cell holds a handful), at most a few cells per
  // collider: the work grows with the colliders and not with their square.
  double footprint = 0;
  float lowX = _sweep.front().min.x, highX = lowX, lowZ = _sweep.front().min.z, highZ = lowZ;
  for (const SweepEntry& entry : _sweep) {
    footprint += std::max(entry.max.x - entry.min.x, entry.max.z - entry.min.z);
    lowX = std::min(lowX, entry.min.x);
    highX = std::max(highX, entry.max.x);
    lowZ = std::min(lowZ, entry.min.z);
    highZ = std::max(highZ, entry.max.z);
  }
  const double count = static_cast<double>(_sweep.size());
  double cell = std::max(2.0 * footprint / count, 1e-3);
  const double width = std::isfinite(highX - lowX) ? std::max(0.0f, highX - lowX) : 0.0;
  const double depth = std::isfinite(highZ - lowZ) ? std::max(0.0f, highZ - lowZ) : 0.0;
  const double mostCells = 4.0 * count + 16.0;
  if ((width / cell + 1) * (depth / cell + 1) > mostCells)
    cell = std::max(width, depth) / std::sqrt(mostCells) + 1e-3;
  const auto columns = static_cast<int64_t>(width / cell) + 1;
  const auto rows = static_cast<int64_t>(depth / cell) + 1;
  // Multiplying by the inverse may round a boundary the other way than dividing would; it does so
  // the same way every time, and any monotonic cell mapping finds the same pairs.
  const double inverse = 1.0 / cell;
  const auto indexOf = [inverse](float at, float low, int64_t size) -> int32_t {
    const double index = std::floor((static_cast<double>(at) - low) * inverse);
    if (!(index > 0)) return 0;  // below, or not a number
    return static_cast<int32_t>(index < static_cast<double>(size - 1) ? static_cast<int64_t>(index)
                                                                      : size - 1);
  };
  constexpr int64_t kMostCellsPerCollider = 16;  // beyond, tested against every other collider

  // Each collider's cells, once; then a counting sort of (cell, collider) by cell: count, then
  // place from each cell's end, so the cells end up holding their colliders in reverse sweep order.
  _spans.resize(_sweep.size());
  _cellStarts.assign(static_cast<size_t>(columns * rows) + 1, 0);
  for (uint32_t i = 0; i < _sweep.size(); ++i) {
    const SweepEntry& entry = _sweep[i];
    CellSpan& span = _spans[i];
    span = {indexOf(entry.min.x, lowX, columns), indexOf(entry.max.x, lowX, columns),
            indexOf(entry.min.z, lowZ, rows), indexOf(entry.max.z, lowZ, rows)};
    if (int64_t{span.x1 - span.x0 + 1} * (span.z1 - span.z0 + 1) > kMostCellsPerCollider) {
      _large.push_back(i);
      span.x1 = span.x0 - 1;  // in no cell
      continue;
    }
    for (int64_t x = span.x0; x <= span.x1; ++x) {
      for (int64_t z = span.z0; z <= span.z1; ++z) ++_cellStarts[static_cast<size_t>(x * rows + z)];
    }
  }
  for (size_t i = 1; i < _cellStarts.size(); ++i) _cellStarts[i] += _cellStarts[i - 1];
  _cellMembers.resize(_cellStarts.back());
  for (uint32_t i = 0; i < _sweep.size(); ++i) {
    const CellSpan& span = _spans[i];
    for (int64_t x = span.x0; x <= span.x1; ++x) {
      for (int64_t z = span.z0; z <= span.z1; ++z)
        _cellMembers[--_cellStarts[static_cast<size_t>(x * rows + z)]] = i;
    }
  }

  // A pair sharing several cells is tested only in the cell holding the low corner of the overlap
  // of their bounds, which is the cell of the larger low cell indices since the mapping is
  // monotonic. Each pair goes to TestPair in sweep order.
  for (size_t at = 0; at + 1 < _cellStarts.size(); ++at) {
    const uint32_t begin = _cellStarts[at], end = _cellStarts[at + 1];
    for (uint32_t i = begin; i < end; ++i) {
      const uint32_t later = _cellMembers[i];
      const CellSpan& b = _spans[later];
      for (uint32_t j = i + 1; j < end; ++j) {
        const uint32_t earlier = _cellMembers[j];
        const CellSpan& a = _spans[earlier];
        const int64_t cornerX = std::max(a.x0, b.x0), cornerZ = std::max(a.z0, b.z0);
        if (static_cast<size_t>(cornerX * rows + cornerZ) != at) continue;
        TestPair(_sweep[earlier], _sweep[later]);
      }
    }
  }
  for (size_t i = 0; i < _large.size(); ++i) {
    const SweepEntry& a = _sweep[_large[i]];
    for (uint32_t j = 0; j < _sweep.size(); ++j) {
      // Each pair of two large colliders once: from the later one's side.
      if (j == _large[i] ||
          std::binary_search(_large.begin() + static_cast<std::ptrdiff_t>(i), _large.end(), j))
        continue;
      TestPair(a, _sweep[j]);
    }
  }
  NarrowPhase();
  std::sort(_found.begin(), _found.end());
}

void PhysicsWorld::NarrowPhase() {
  // The shapes are read by slot, scattered: loaded a few candidates ahead.
  constexpr size_t kAhead = 8;
  const auto prefetch = [this](uint32_t slot) {
    const auto* shape = reinterpret_cast<const char*>(&_proxies[slot].shape);
    __builtin_prefetch(shape);
    __builtin_prefetch(shape + sizeof(ColliderShape) - 1);
  };
  for (size_t k = 0; k < _candidates.size(); ++k) {
    if (k + kAhead < _candidates.size()) {
      prefetch(_candidates[k + kAhead].first);
      prefetch(_candidates[k + kAhead].second);
    }
    const auto [first, second] = _candidates[k];
    const Proxy& a = _proxies[first];
    const Proxy& b = _proxies[second];
    const PairKey pair = MakePair(first, second);
    // _pairs still holds the last step's pairs, sorted.
    const bool overlap = a.shapedAt == _step || b.shapedAt == _step
                             ? a.shape.Overlaps(b.shape)
                             : std::binary_search(_pairs.begin(), _pairs.end(), pair);
    if (overlap) _found.push_back(pair);
  }
}

void PhysicsWorld::CollectContacts() {
  _contacts.clear();
  enum Phase { kEnter, kStay, kExit };
  auto record = [this](PairKey pair, Phase phase) {
    const Proxy& low = _proxies[LowSlot(pair)];
    const Proxy& high = _proxies[HighSlot(pair)];
    static constexpr ContactNotice kTrigger[] = {ContactNotice::TriggerEnter, ContactNotice::TriggerStay,
                                                 ContactNotice::TriggerExit};
    static constexpr ContactNotice kCollision[] = {
        ContactNotice::CollisionEnter, ContactNotice::CollisionStay, ContactNotice::CollisionExit};
    const ContactNotice notice = (low.trigger || high.trigger) ? kTrigger[phase] : kCollision[phase];
    _contacts.push_back({pair, notice, low.serial, high.serial});
  };
  size_t before = 0, now = 0;
  while (before < _pairs.size() || now < _found.size()) {
    if (now == _found.size() || (before < _pairs.size() && _pairs[before] < _found[now])) {
      record(_pairs[before++], kExit);
    } else if (before == _pairs.size() || _found[now] < _pairs[before]) {
      record(_found[now++], kEnter);
    } else {
      record(_found[now++], kStay);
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
  // The objects of the contacts a few ahead are loaded early (a hint only: a slot emptied by a hook
  // meanwhile is read as it is then).
  constexpr size_t kAhead = 4;
  for (size_t k = 0; k < _contacts.size(); ++k) {
    if (k + kAhead < _contacts.size()) {
      const PairKey ahead = _contacts[k + kAhead].pair;
      __builtin_prefetch(_proxies[LowSlot(ahead)].object);
      __builtin_prefetch(_proxies[HighSlot(ahead)].object);
    }
    const Contact& contact = _contacts[k];
    const uint32_t low = LowSlot(contact.pair), high = HighSlot(contact.pair);
    if (!IsLive(low, contact.serialLow) || !IsLive(high, contact.serialHigh)) continue;
    _proxies[low].object->SendContact(contact.notice, *_proxies[high].collider);
    if (!IsLive(low, contact.serialLow) || !IsLive(high, contact.serialHigh)) continue;
    _proxies[high].object->SendContact(contact.notice, *_proxies[low].collider);
  }
}

}  // namespace engine
