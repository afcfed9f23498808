/*
 * Describes the three drag events by name as fields of the type; the handlers that raise them are
 * inline in the header.
 */
#include "client/shell/widgets/UIDragEventTriggers.h"

#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(UIDragEventTriggers);

void UIDragEventTriggers::Describe(Type<UIDragEventTriggers>& type) {
  using Self = UIDragEventTriggers;
  type.Field("OnBeginDragEvent", &Self::OnBeginDragEvent)
      .Field("OnDragEvent", &Self::OnDragEvent)
      .Field("OnEndDragEvent", &Self::OnEndDragEvent);
}

}  // namespace pelluna
