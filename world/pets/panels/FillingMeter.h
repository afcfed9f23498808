#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Image;

/// One care meter: an image whose fill is the level, which moves to a new level over a second.
class FillingMeter : public BaseController, public PointerEnterHandler, public PointerExitHandler {
 public:
  static void Describe(Type<FillingMeter>& type);

  void SetData(int percent);
  void UpdateData(int percent);
  Routine MeterMove(float start, float finish, float time);
  /// The level as the tooltip shows it: "37/100".
  String TooltipText() const;

  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>& event) override;
  void OnDestroy() override { StopAllRoutines(); }

 private:
  Weak<Image> imageComponent;
  RoutineHandle currentCoroutine;
};

}  // namespace pelluna
