#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// The base of what can be clicked in the world. Outside edit mode it changes the cursor that hovers over it.
class CursorOver : public BaseController, public PointerEnterHandler, public PointerExitHandler {
 public:
  static void Describe(Type<CursorOver>& type);

  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>& event) override;

  bool hasCursor = true;
};

}  // namespace pelluna
