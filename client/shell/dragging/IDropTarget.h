#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "core/object/Ref.h"
#include "core/text/Enum.h"

namespace pelluna {

class SceneObject;

/// How much of a dragged stack a target takes.
PELLUNA_ENUM(QuantityTransfer, ONE, ALL, ONESTACK, ONDEMAND, DESTINATION_CAPACITY);

/// Something onto which a record of class T can be dropped.
template <class T>
class IDropTarget {
 public:
  virtual ~IDropTarget() = default;

  /// `object3d` is the dragged item's model; none in the interface.
  virtual bool OnDragEnter(const Ref<T>& playerItem, Vector3 point, Vector3 cameraNormal,
                           const Weak<SceneObject>& object3d) = 0;
  virtual bool OnDragOver(const Ref<T>& playerItem, Vector3 point) = 0;
  virtual bool OnDragExit(const Ref<T>& playerItem) = 0;
  virtual Promise<bool> OnDrop(List<Ref<T>> playerItems, int index, Vector3 point, Quaternion rotation) = 0;
  virtual void OnDropCancel(const Weak<SceneObject>& object3d) = 0;
  virtual bool IsDropObjectPositionValid(const Ref<T>& playerItem) = 0;
  virtual bool ContainerValidItem(const Ref<T>& playerItem) = 0;
  virtual QuantityTransfer GetQuantityTransferType() = 0;
  virtual int GetCapacity() = 0;
};

}  // namespace pelluna
