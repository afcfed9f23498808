#pragma once

#include <vector>

#include "core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"

namespace pelluna {

class Canvas;
class UiRect;

/// The part of DragItemBase that does not depend on the record: it makes the copy and moves it with the pointer. What
/// the end of a drag does is the record's kind's own.
class DraggedCopy : public Component, public PointerDownHandler, public PointerUpHandler, public PointerDragHandler {
 public:
  static void Describe(Type<DraggedCopy>& type);

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>&) override {}
  void OnBeginDrag(const Ref<PointerEvent>&) override { InstantiateCopy(); }
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override = 0;
  void OnDestroy() override { Destroy(objectToDrag); }

 protected:
  virtual void InstantiateCopy();

  Weak<SceneObject> objectToDrag;
  std::vector<Weak<Canvas>> localGraphicsRaycaster;

 private:
  /// Where the copy goes; "Canvas" if none.
  Weak<SceneObject> targetParent;
  Weak<UiRect> rt;
  /// From the screen to the canvas.
  float factor = 1;
  Vector2 startPosition;
};

/// An interface element that stands for a record and can be dragged out as a copy.
template <typename T>
class DragItemBase : public DraggedCopy {
 public:
  virtual void Initialize(const Ref<T>& value) { data = value; }

 protected:
  void InstantiateCopy() override {
    DraggedCopy::InstantiateCopy();
    objectToDrag->template GetComponent<DragItemBase>()->Initialize(data);
  }

  Ref<T> data;
};

/// At the end of a drag it only tells the target that the drag has left.
class DragItem : public DragItemBase<PlxPlayerItem> {
 public:
  void OnEndDrag(const Ref<PointerEvent>& event) override;
};

/// Drops a quest object on the target under the pointer.
class DragPlayerQuestObject : public DragItemBase<PlxPlayerQuestObject> {
 public:
  void OnEndDrag(const Ref<PointerEvent>& event) override;
};

}  // namespace pelluna
