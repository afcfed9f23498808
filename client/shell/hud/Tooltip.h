#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class ToolTipController;
struct PointerEvent;

/// Shows a hint while the pointer rests on its object.
class Tooltip : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  static void Describe(Type<Tooltip>& type);

  void SetText(const String& text) { tooltipText = text; }

  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>&) override { Withdraw(); }
  void OnDisable() override { Withdraw(); }

  String tooltipText;
  /// Shown instead while `isPushed`.
  String pushedText;
  bool isPushed = false;

 private:
  void Withdraw();

  Weak<ToolTipController> shownBy;
};

}  // namespace pelluna
