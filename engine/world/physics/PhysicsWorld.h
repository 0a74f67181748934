#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/world/physics/ColliderShape.h"
#include "engine/world/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class Runtime;

// The runtime's physics: the colliders enabled on active objects and the rigid bodies, simulated in
// the runtime's physics step (after the components' physics-step hooks).
//
// Each step moves the bodies, then finds the overlapping collider pairs of which at least one is a
// trigger or belongs to an object with a non-kinematic body (colliders of one object never pair)
// and delivers to every component of both objects enter for a new pair, stay for a kept one and
// exit for one that came apart: trigger notices when either collider is a trigger, collision
// notices between solids (notices only: solids are not pushed apart). Whether an object has a
// moving body is read when its shape is made again, which a moving body's every step does. The pairs live in
// a sorted flat set. Each collider's world shape is kept from step to step until its transform (or an
// ancestor) changes or the collider's own shape data does, so colliders that stay put cost no shape
// work, and a pair of them no overlap test. The colliders are kept sorted along X (an insertion sort over an
// almost sorted order) and a uniform grid finds the candidate pairs, so a step in steady state allocates
// nothing.
class PhysicsWorld {
 public:
  // The world of the live runtime, made on first use.
  static PhysicsWorld& Current();

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The nearest collider the ray enters within maxDistance, triggers included.
  std::optional<RaycastHit> Raycast(const Ray& ray,
                                    float maxDistance = std::numeric_limits<float>::infinity()) const;
  // A tap at a screen point that no interface element took: cast from the main camera, it tells
  // the ColliderTapHandler components of the nearest collider's object. False when nothing is hit
  // or there is no main camera.
  bool Tap(Vector2 screenPoint);
  // The object of the collider a tap at the screen point would reach, or null.
  GameObject* TapTarget(Vector2 screenPoint) const;

  Vector3 Gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity) { _gravity = gravity; }
  // Bodies do not sink below this height.
  float GroundHeight() const { return _groundHeight; }
  void SetGroundHeight(float height) { _groundHeight = height; }

  size_t ColliderCount() const { return _sweep.size(); }
  // Overlapping pairs found by the last step.
  size_t PairCount() const { return _pairs.size(); }

  // One physics step of `deltaTime` seconds; the runtime calls it.
  void Simulate(float deltaTime);

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Proxy {
    Collider* collider = nullptr;  // null while the slot is free
    GameObject* object = nullptr;
    uint32_t serial = 0;    // tells a slot's successive colliders apart
    bool reshaped = false;  // in _reshaped
    bool trigger = false;   // as of the last shape made
    uint64_t shapedAt = 0;  // the step that made the shape
    ColliderShape shape;
  };
  // What the sweep reads of a collider, kept compact and in sweep order so it walks memory in line.
  struct SweepEntry {
    Vector3 min;
    Vector3 max;
    const Transform* transform;  // of the collider's object: one per object
    // The transform stamp the shape and bounds were made at; kNoShape when they are to be made.
    uint64_t shapeStamp;
    uint32_t slot;
    bool trigger;
    bool moving;  // the object has a non-kinematic body
  };
  static constexpr uint64_t kNoShape = UINT64_MAX;
  // Slots ordered low, high in one key: sorting the keys sorts the pairs.
  using PairKey = uint64_t;
  struct Contact {
    PairKey pair;
    ContactNotice notice;
    uint32_t serialLow;
    uint32_t serialHigh;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // The collider's own shape data or trigger flag changed: its shape is made again next step.
  void Reshape(const Collider& collider);

  void MoveBodies(float deltaTime);
  void RefreshProxies();
  void SortSweep();
  void FindPairs();
  // The broad phase for two entries of the sweep: a pair whose bounds touch goes to _candidates.
  void TestPair(const SweepEntry& a, const SweepEntry& b);
  // The candidates whose shapes overlap go to _found. A pair of shapes that the step did not make
  // again overlaps as it did in the last step, so only the pairs with a new shape are tested.
  void NarrowPhase();
  void CollectContacts();
  void DeliverContacts();
  bool IsLive(uint32_t slot, uint32_t serial) const;

  Runtime& _runtime;
  FrameHooks::Id _hook;
  Vector3 _gravity{0.0f, -9.81f, 0.0f};
  float _groundHeight = 0.0f;
  uint32_t _lastSerial = 0;
  uint64_t _step = 0;  // steps simulated
  std::vector<Proxy> _proxies;
  std::vector<uint32_t> _freeSlots;
  std::vector<SweepEntry> _sweep;   // one per collider, by the low X of its bounds
  std::vector<uint32_t> _reshaped;  // slots whose shapes are to be made again
  std::vector<uint32_t> _stale;     // scratch: the sweep entries whose shapes a step makes again
  std::vector<PairKey> _pairs;      // overlapping now, sorted
  std::vector<PairKey> _found;      // scratch for the step's broad and narrow phase
  // Scratch: the slots of the pairs whose bounds touch, each in sweep order.
  std::vector<std::pair<uint32_t, uint32_t>> _candidates;
  std::vector<Contact> _contacts;
  std::vector<Rigidbody*> _bodies;
  // The broad phase's uniform grid over the floor (X and Z), rebuilt each step: the sweep indices
  // of each cell's colliders, cell after cell, and the colliders too large for the grid, tested
  // against every other.
  struct CellSpan {
    int32_t x0, x1, z0, z1;  // the columns and rows of the cells a collider covers
  };
  std::vector<CellSpan> _spans;       // per sweep entry
  std::vector<uint32_t> _cellStarts;  // per cell, where its members begin; one more at the end
  std::vector<uint32_t> _cellMembers;
  std::vector<uint32_t> _large;  // ascending
};

}  // namespace engine
