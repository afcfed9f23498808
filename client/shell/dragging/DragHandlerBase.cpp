/*
 * Supplies the catch-all target for PlxPlayerItem, a new one on each call; other record types get
 * none.
 */
#include "client/shell/dragging/DragHandlerBase.h"

#include "client/shell/dragging/IDropTarget.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/characters/pets/NullDropTarget.h"

namespace pelluna {

template <>
Ref<IDropTarget<PlxPlayerItem>> CatchAllDropTarget<PlxPlayerItem>() {
  return New<NullDropTarget>();
}

}  // namespace pelluna
