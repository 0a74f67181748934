#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Button;
class Graphic;
class IWorldPointerTarget;

// Turns the pointer into clicks. Each frame (after the input step) it reads the primary touch when a
// touch screen is present, else the mouse: a press and a release whose hits lead to the same click
// handler make a click on it; a press and a release that both miss the interface make a world click.
//
// A point hits the top-most graphic that is an active, enabled raycast target on an enabled
// screen-space canvas, whose canvas groups let raycasts through, and whose rectangle holds the
// point. Top-most: the higher canvas sorting order, then the later object in hierarchy order (drawn
// later). The click goes to the IPointerClickHandler components of the hit object, or of its nearest
// ancestor that has one. A point that hits no graphic is tapped into the physics world (the nearest
// collider's ColliderTapHandler components get it), or goes to the world target when one is set.
//
// Beside the click: the press goes to the IPointerDownHandler components of the hit (or of its nearest
// ancestor with one) and its end to the same object's IPointerUpHandler components. A press whose hit
// (or an ancestor) has an IDragHandler becomes a drag once the pointer has moved kDragThreshold pixels
// from where it was pressed: begin drag, then a drag with the frame's delta each frame it moves, then
// end drag at the release. When the dragged object is not the pressed one (the press's down handler,
// else its click handler), the press ends there (pointer up, and no click).
//
// The current event system is the one enabled most recently among those still enabled; only it
// reads the pointer.
class EventSystem : public Behaviour {
 public:
  static constexpr float kDragThreshold = 10.0f;

  static EventSystem* Current();

  // A press that began on the world taps the collider under it only when it is released on the
  // same collider's object and never moved more than this many pixels from where it was pressed:
  // a drag of the world camera taps nothing.
  float worldTapThreshold = kDragThreshold;

  template <class V>
  void VisitFields(V& v) {
    v("worldTapThreshold", worldTapThreshold);
  }

  // Another receiver of missed clicks than the physics world, for the live runtime; null to go back
  // to the physics world. It must outlive its registration.
  static void SetWorldTarget(IWorldPointerTarget* target);

  // The graphic a point hits, or null.
  Graphic* RaycastAt(Vector2 screenPoint) const;

  // A click at the point, as a press and release there would make; nothing while this system is
  // not active and enabled.
  void ClickAt(Vector2 screenPoint);
  // A click at the centre of the button's rectangle, subject to whatever covers or hides it. Returns
  // whether the hit landed on the button's object or below it (false while this system is not
  // active and enabled).
  bool Click(const Button& button);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Registry {
    std::vector<Ref<EventSystem>> enabled;  // in enabling order
    IWorldPointerTarget* worldTarget = nullptr;
  };
  static Registry& GetRegistry();

  enum class Press { None, OnInterface, OnWorld };

  // Delivers a click to the hit's handlers, or to the world on a miss.
  void Dispatch(Graphic* hit, Vector2 screenPoint);
  void TrackPointer();
  void TrackDrag();
  // The release of a press that began on the world.
  void ReleaseOnWorld(Vector2 point);
  bool BeyondWorldTapThreshold(Vector2 point) const;

  Press _press = Press::None;
  Ref<GameObject> _pressedHandler;  // the object that takes a click of the current press
  Ref<GameObject> _downHandler;     // the object told of the press, told again at its end
  Ref<GameObject> _dragHandler;     // the object a drag of the current press goes to
  Ref<GameObject> _worldPressed;    // the collider's object under a press on the world
  bool _worldDragged = false;       // that press moved beyond worldTapThreshold at some frame
  PointerEventData _event;
};

}  // namespace engine::ui
