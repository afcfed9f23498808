#pragma once

#include <vector>

#include "client/shell/dragging/DragHandlerCore.h"
#include "client/shell/dragging/DropArea.h"
#include "client/shell/dragging/IDropTarget.h"
#include "core/object/Ref.h"
#include "engine/physics/RayHit.h"

namespace pelluna {

class PlxPlayerItem;

class Canvas;
class SceneObject;
struct PointerEvent;

/// The target for a record of class T that was dropped on nothing and needs no target. There is one for each kind of
/// record that can be used up; for the others it is none.
template <class T>
Ref<IDropTarget<T>> CatchAllDropTarget() {
  return nullptr;
}
template <>
Ref<IDropTarget<PlxPlayerItem>> CatchAllDropTarget<PlxPlayerItem>();

/// The base of tiles whose record, of class T, can be dragged onto a target in the interface or in the world. Moving
/// the copy and talking to the targets is left to the subclass.
template <class T>
class DragHandlerBase : public DragHandlerCore {
 public:
  /// The first target under the pointer that takes the item. Failing that, the catch-all target if `caller` does not
  /// insist on a real one.
  static Ref<IDropTarget<T>> GetCorrectTargetForCategory(const Ref<T>& playerItem, RayHit& hitInfo,
                                                         const Ref<PointerEvent>& eventData,
                                                         const std::vector<Weak<Canvas>>& graphicsRaycasters = {},
                                                         const Weak<DragHandlerBase>& caller = nullptr) {
    Ref<IDropTarget<T>> found;
    SearchUnderPointer(hitInfo, eventData, graphicsRaycasters, [&](const Weak<SceneObject>& object) {
      auto targets = object->template GetComponents<IDropTarget<T>>();
      if (targets.empty()) {
        if (const Weak<SceneObject> owner = DropArea::OwnerOf(object))
          targets = owner->template GetComponents<IDropTarget<T>>();
      }
      for (const Weak<IDropTarget<T>>& target : targets) {
        if (!target->ContainerValidItem(playerItem)) continue;
        found = target;
        return true;
      }
      return false;
    });
    if (!found && caller && !caller->ItemRequireTarget(playerItem)) return CatchAllDropTarget<T>();
    return found;
  }

  virtual Ref<T> GetData() = 0;
  virtual bool ItemRequireTarget(const Ref<T>& playerItem) { return false; }

 protected:
  Ref<IDropTarget<T>> currentDropTarget;
};

}  // namespace pelluna
