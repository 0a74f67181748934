#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Pointer events beside the click (see EventSystem for who gets them). Each goes to the hit object's
// components of that kind, or to those of its nearest ancestor that has one.

// The press began over the object.
class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEventData& event) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

// The press that began over the object ended, wherever the pointer is.
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEventData& event) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

// A press over the object moved beyond the drag threshold.
class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& event) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

// Each frame the dragged pointer moves.
class IDragHandler {
 public:
  virtual void OnDrag(const PointerEventData& event) = 0;

 protected:
  ~IDragHandler() = default;
};

// The drag's press ended.
class IEndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEventData& event) = 0;

 protected:
  ~IEndDragHandler() = default;
};

}  // namespace engine::ui
