#pragma once

#include "client/shell/widgets/CursorOver.h"
#include "core/object/Event.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

struct PointerEvent;

/// Makes an object of the world clickable from code, except while the home is being edited.
class OnPointerClickHandler : public CursorOver, public PointerClickHandler {
 public:
  void OnPointerClick(const Ref<PointerEvent>& event) override;

  Event<> OnClick;
};

}  // namespace pelluna
