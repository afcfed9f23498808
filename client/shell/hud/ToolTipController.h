#pragma once

#include <optional>

#include "core/math/Rect.h"

#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Label;

/// The one hint bubble, which follows the pointer. It fills a canvas of its own.
class ToolTipController : public Component, public ISingleton {
 public:
  /// Carries the text of a tip.
  static constexpr const char* kChannel = "DisplayToolTip";

  static void Describe(Type<ToolTipController>& type);

  /// Shows the text after a moment, and for a while.
  void DisplayToolTip(const String& text);
  void CancelToolTip(bool = false);
  void KillTip() { CancelToolTip(); }

  void Register() override;
  void Unregister() override;
  void Start() override { Register(); }
  void Update() override;
  /// The timer stops with the object, so the bubble goes too rather than stay up for good.
  void OnDisable() override { CancelToolTip(); }
  void OnDestroy() override { Unregister(); }

 private:
  Routine ShowForAWhile(String text);
  void Place();
  /// The screen area of what the pointer rests on, when that is a strip lower than a bubble of that height.
  std::optional<Rect> StripUnderPointer(float bubbleHeight) const;

  Weak<SceneObject> toolTipPanel;
  Weak<Label> tooltipText;
  float bubbleLifetime = 3;
  RoutineHandle currentTimerRoutine;
};

}  // namespace pelluna
