/*
 * Declares a drag handler that holds a quest object and the container it was found in, so that the
 * end of a drag can tell a return home from a drop elsewhere.
 */
#pragma once

#include "client/shell/dragging/DragHandlerBase.h"

namespace pelluna {

class DataContainer;
class PlxPlayerQuestObject;

/// Drags a quest object, such as an emoji, from one container to another.
class QuestItemDragHandler : public DragHandlerBase<PlxPlayerQuestObject> {
 public:
  virtual void Initialize(const Ref<PlxPlayerQuestObject>& questObject);
  Weak<DataContainer> OriginContainer() const { return originContainer; }

  Ref<PlxPlayerQuestObject> GetData() override { return data; }
  bool ItemRequireTarget(const Ref<PlxPlayerQuestObject>&) override { return true; }

 protected:
  bool CanBeDragged() override { return true; }
  Weak<SceneObject> GetInstantiatedCloneTemplate() override;
  bool OnHandlerDrag(const Ref<PointerEvent>& event) override;
  void OnHandlerEndDrag(const Ref<PointerEvent>& event) override;

 private:
  Ref<PlxPlayerQuestObject> data;
  // Empty when no parent is a container; a release over a target is then a plain drop.
  Weak<DataContainer> originContainer;
};

}  // namespace pelluna
