#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class ToolTipController;
struct PointerEvent;

/// Shows a hint while the pointer rests on its object. A press of the mouse takes it away until the pointer comes back:
/// the hint is for what has not been pressed yet, and would stay up over the buttons beside it. A finger rests on the
/// object only while it presses it, so there a press held past the bubble's delay shows the hint, until it lifts. A
/// pointer that drags something over the object passes on its way and shows none; one whose drag ends there, as a
/// piece of furniture that springs back to its place from over a tab of the dock, rests on it from then on.
class Tooltip : public Component, public PointerEnterHandler, public PointerExitHandler, public PointerDownHandler {
 public:
  static void Describe(Type<Tooltip>& type);

  void SetText(const String& text) { tooltipText = text; }

  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>&) override { Withdraw(); }
  void Update() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnDisable() override { Withdraw(); }

  String tooltipText;
  /// Shown instead while `isPushed`.
  String pushedText;
  bool isPushed = false;

 private:
  void Show();
  void Withdraw();

  Weak<ToolTipController> shownBy;
  /// The pointer that came over it dragging something, until the drag ends or the pointer leaves.
  Ref<PointerEvent> passing;
};

}  // namespace pelluna
