/*
 * Finds the graphic under a screen point and turns presses, moves and releases into handler calls.
 * TrackPointer is a small state machine over _press: the press frame records which objects will
 * take the click, the pointer up and the drag, later frames compare against those records, and the
 * release frame sends what is due and clears them. The records are Refs read again before use,
 * because handlers run arbitrary code between steps. Enabled systems and the world target sit in
 * one registry per runtime, shared by the instances.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerHandlers.h"
#include "engine/ui/IWorldPointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/physics/PhysicsWorld.h"

namespace engine::ui {

namespace {

// A handler interface is not itself a Component, so the enabled flag is reached by a cross-cast.
// The reference form throws std::bad_cast if an implementer is not a Component.
template <class Handler>
bool HasHandler(const GameObject& object) {
  for (Handler* handler : object.GetComponents<Handler>()) {
    if (dynamic_cast<Component&>(*handler).Enabled()) return true;
  }
  return false;
}

// The hit object, or its nearest ancestor, that has an enabled handler of the kind; null when none.
template <class Handler>
GameObject* HandlerTarget(GameObject& hit) {
  // The walk starts at the hit object itself, so its own handler wins over an ancestor's. An
  // object whose handlers are all disabled is passed over and the search goes on upwards.
  for (Transform* at = &hit.GetTransform(); at != nullptr; at = at->Parent()) {
    if (HasHandler<Handler>(at->GetGameObject())) return &at->GetGameObject();
  }
  return nullptr;
}

GameObject* ClickTarget(GameObject& hit) {
  return HandlerTarget<IPointerClickHandler>(hit);
}

// Calls `send` on each enabled handler of the kind on the target.
template <class Handler, class Send>
void SendTo(GameObject& target, Send send) {
  for (Handler* handler : target.GetComponents<Handler>()) {
    if (dynamic_cast<Component&>(*handler).Enabled()) send(*handler);
  }
}

void SendClick(GameObject& target, Vector2 screenPoint) {
  PointerEventData event;
  event.position = screenPoint;
  SendTo<IPointerClickHandler>(target, [&](IPointerClickHandler& handler) { handler.OnPointerClick(event); });
}

// The cheap flag tests come first and the canvas group check last, so the latter runs only for
// graphics whose rectangle holds the point.
bool IsHitBy(const Graphic& graphic, Vector3 point) {
  if (!graphic.Enabled() || !graphic.RaycastTarget()) return false;
  const Canvas* canvas = graphic.GetCanvas();
  if (canvas == nullptr || !canvas->Enabled() || !canvas->IsScreenSpace()) return false;
  const RectTransform* rect = graphic.GetRectTransform();
  return rect != nullptr && rect->ContainsWorldPoint(point) &&
         CanvasGroup::AllowsRaycasts(graphic.GetGameObject());
}

}  // namespace

EventSystem::Registry& EventSystem::GetRegistry() {
  return Runtime::Current().Statics<Registry>();
}

EventSystem* EventSystem::Current() {
  const std::vector<Ref<EventSystem>>& enabled = GetRegistry().enabled;
  return enabled.empty() ? nullptr : enabled.back().Get();
}

void EventSystem::SetWorldTarget(IWorldPointerTarget* target) {
  GetRegistry().worldTarget = target;
}

void EventSystem::OnEnable() {
  GetRegistry().enabled.emplace_back(this);
}

void EventSystem::OnDisable() {
  // Erasing keeps the order of the rest, so the system enabled before this one becomes current
  // again.
  std::erase(GetRegistry().enabled, Ref<EventSystem>(this));
  // Forgetting the press means a release seen after enabling again is ignored, as TrackPointer
  // acts on a release only when a press is recorded.
  _press = Press::None;
}

Graphic* EventSystem::RaycastAt(Vector2 screenPoint) const {
  const Vector3 point{screenPoint.x, screenPoint.y, 0.0f};
  Graphic* best = nullptr;
  int32_t bestOrder = 0;
  // Hierarchy order is drawing order: on equal sorting orders a later hit is drawn over an earlier one.
  for (GameObject* object : Runtime::Current().AllObjects()) {
    if (!object->ActiveInHierarchy()) continue;
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
      if (!IsHitBy(*graphic, point)) continue;
      const int32_t order = graphic->GetCanvas()->SortingOrder();
      // With orders 0, 5 and 5 in hierarchy order, the third graphic wins: >= lets an equal order
      // replace the earlier hit.
      if (best == nullptr || order >= bestOrder) {
        best = graphic;
        bestOrder = order;
      }
    }
  }
  return best;
}

void EventSystem::Dispatch(Graphic* hit, Vector2 screenPoint) {
  if (hit == nullptr) {
    // A click no graphic caught is cast into the world from the main camera, unless another
    // receiver was set.
    if (IWorldPointerTarget* world = GetRegistry().worldTarget) {
      world->OnWorldClick(screenPoint);
    } else {
      PhysicsWorld::Current().Tap(screenPoint);
    }
    return;
  }
  // A hit without a click handler swallows the click; it does not fall through to the world.
  if (GameObject* target = ClickTarget(hit->GetGameObject())) SendClick(*target, screenPoint);
}

void EventSystem::ClickAt(Vector2 screenPoint) {
  if (!IsActiveAndEnabled()) return;
  Dispatch(RaycastAt(screenPoint), screenPoint);
}

bool EventSystem::Click(const Button& button) {
  const auto* rect = button.GetComponent<RectTransform>();
  if (rect == nullptr || !IsActiveAndEnabled()) return false;
  const Vector3 center = rect->WorldCenter();
  const Vector2 point{center.x, center.y};
  Graphic* hit = RaycastAt(point);
  // Worked out before the click is sent, since a handler may move, hide or destroy the button. If
  // something else covers the centre, the click still goes there and the result is false.
  const bool reached = hit != nullptr && hit->GetTransform().IsChildOf(button.GetTransform());
  ClickAt(point);
  return reached;
}

void EventSystem::Update() {
  // Every enabled system gets Update, but one pointer event must be handled once, so the others
  // stay idle.
  if (Current() == this) TrackPointer();
}

void EventSystem::TrackPointer() {
  input::Input& input = input::Input::Current();
  const input::Pointer& pointer =
      input.TouchscreenPresent() ? input.GetTouchscreen().PrimaryTouch() : input.Mouse();
  const Vector2 point = pointer.Position();
  _event.position = point;
  _event.delta = pointer.Delta();
  if (pointer.WasPressedThisFrame()) {
    Graphic* hit = RaycastAt(point);
    // Where the press began is fixed here for its whole length; a press on the interface released
    // over the world, or the reverse, clicks nothing.
    _press = hit != nullptr ? Press::OnInterface : Press::OnWorld;
    _pressedHandler = hit != nullptr ? Ref<GameObject>(ClickTarget(hit->GetGameObject())) : Ref<GameObject>();
    _downHandler = hit != nullptr ? Ref<GameObject>(HandlerTarget<IPointerDownHandler>(hit->GetGameObject()))
                                  : Ref<GameObject>();
    _dragHandler = hit != nullptr ? Ref<GameObject>(HandlerTarget<IDragHandler>(hit->GetGameObject()))
                                  : Ref<GameObject>();
    _worldPressed = _press == Press::OnWorld ? Ref<GameObject>(PhysicsWorld::Current().TapTarget(point))
                                             : Ref<GameObject>();
    _worldDragged = false;
    _event.pressPosition = point;
    _event.dragging = false;
    if (GameObject* down = _downHandler.Get()) {
      SendTo<IPointerDownHandler>(*down,
                                  [&](IPointerDownHandler& handler) { handler.OnPointerDown(_event); });
    }
  } else if (pointer.WasReleasedThisFrame() && _press != Press::None) {
    // At the release the pointer up goes first, then the end of the drag, then the click.
    if (GameObject* down = _downHandler.Get()) {
      SendTo<IPointerUpHandler>(*down, [&](IPointerUpHandler& handler) { handler.OnPointerUp(_event); });
    }
    if (GameObject* drag = _dragHandler.Get(); drag != nullptr && _event.dragging) {
      SendTo<IEndDragHandler>(*drag, [&](IEndDragHandler& handler) { handler.OnEndDrag(_event); });
    }
    Graphic* hit = RaycastAt(point);
    if (_press == Press::OnWorld && hit == nullptr) {
      ReleaseOnWorld(point);
    } else if (_press == Press::OnInterface && hit != nullptr) {
      GameObject* target = ClickTarget(hit->GetGameObject());
      // Targets are compared rather than hit graphics, so pressing a button's label and releasing
      // on its background still clicks the button. A drag handled by the pressed object itself
      // leaves this record in place, so its click can still follow.
      if (target != nullptr && target == _pressedHandler.Get()) SendClick(*target, point);
    }
    _press = Press::None;
    _event.dragging = false;
    _downHandler = _dragHandler = _pressedHandler = _worldPressed = Ref<GameObject>();
  } else if (pointer.IsPressed() && _press == Press::OnInterface) {
    TrackDrag();
  } else if (pointer.IsPressed() && _press == Press::OnWorld && BeyondWorldTapThreshold(point)) {
    // Stays set until the next press, so a pointer that wanders off and returns to its starting
    // point still taps nothing.
    _worldDragged = true;
  }
}

bool EventSystem::BeyondWorldTapThreshold(Vector2 point) const {
  const Vector2 moved = point - _event.pressPosition;
  // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 > 100, which
  // is false, so exactly 10 pixels still counts as a tap.
  return moved.x * moved.x + moved.y * moved.y > worldTapThreshold * worldTapThreshold;
}

void EventSystem::ReleaseOnWorld(Vector2 point) {
  // The distance is tested again because the release frame takes the release branch and never
  // reaches the one that sets _worldDragged.
  if (_worldDragged || BeyondWorldTapThreshold(point)) return;
  // A set world target receives the click without the same-collider test below.
  if (IWorldPointerTarget* world = GetRegistry().worldTarget) {
    world->OnWorldClick(point);
    return;
  }
  GameObject* pressed = _worldPressed.Get();
  // A press on empty space recorded null, so sliding onto a collider before the release does not
  // tap it.
  if (pressed != nullptr && PhysicsWorld::Current().TapTarget(point) == pressed)
    PhysicsWorld::Current().Tap(point);
}

void EventSystem::TrackDrag() {
  GameObject* drag = _dragHandler.Get();
  if (drag == nullptr) return;
  if (!_event.dragging) {
    const Vector2 moved = _event.position - _event.pressPosition;
    // A move of exactly 10 pixels starts the drag here, unlike the world test, where it is still a
    // tap.
    if (moved.x * moved.x + moved.y * moved.y < kDragThreshold * kDragThreshold) return;
    _event.dragging = true;
    SendTo<IBeginDragHandler>(*drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(_event); });
    // A drag taken by another object than the pressed one ends the press there: no click follows.
    GameObject* pressed = _downHandler.Get() != nullptr ? _downHandler.Get() : _pressedHandler.Get();
    if (pressed != drag) {
      if (GameObject* down = _downHandler.Get()) {
        SendTo<IPointerUpHandler>(*down, [&](IPointerUpHandler& handler) { handler.OnPointerUp(_event); });
      }
      // Cleared so that the release sends no second pointer up and finds no click target to match.
      _downHandler = _pressedHandler = Ref<GameObject>();
    }
  }
  if (_event.delta.x != 0.0f || _event.delta.y != 0.0f) {
    // Read again because the begin-drag or pointer-up handlers may have destroyed the object. The
    // frame that begins a drag also sends its first OnDrag when the pointer moved in it.
    if ((drag = _dragHandler.Get()) != nullptr) {
      SendTo<IDragHandler>(*drag, [&](IDragHandler& handler) { handler.OnDrag(_event); });
    }
  }
}

}  // namespace engine::ui
