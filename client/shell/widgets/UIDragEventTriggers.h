/*
 * Each drag callback raises its matching event with the pointer event it was given, unfiltered.
 * Nothing is remembered between them, so a listener that follows a whole drag must tie its
 * beginning, moves and end together itself.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

struct PointerEvent;

/// Offers the drags of its object as events.
class UIDragEventTriggers : public Component, public PointerDragHandler {
 public:
  static void Describe(Type<UIDragEventTriggers>& type);

  void OnBeginDrag(const Ref<PointerEvent>& event) override { OnBeginDragEvent.Raise(event); }
  void OnDrag(const Ref<PointerEvent>& event) override { OnDragEvent.Raise(event); }
  void OnEndDrag(const Ref<PointerEvent>& event) override { OnEndDragEvent.Raise(event); }

  BoundEvent<Ref<PointerEvent>> OnBeginDragEvent;
  BoundEvent<Ref<PointerEvent>> OnDragEvent;
  BoundEvent<Ref<PointerEvent>> OnEndDragEvent;
};

}  // namespace pelluna
