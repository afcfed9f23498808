#pragma once

#include <vector>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/pointer/Focus.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// What a control multiplies the colour of its target with.
struct ControlColors {
  static void Describe(Type<ControlColors>& type);

  Color normal = Color::White();
  Color hovered{1.06f, 1.06f, 1.06f};
  Color pressed{0.88f, 0.88f, 0.92f};
  Color disabled = Color::White();
};

/// Something that can be pressed and have the focus. It squashes while it is held, and turns grey when it cannot be
/// used. Without a graphic of its own, its rectangle catches the pointer.
class Control : public UiComponent,
                public FocusHandler,
                public PointerEnterHandler,
                public PointerExitHandler,
                public PointerDownHandler,
                public PointerUpHandler {
 public:
  static void Describe(Type<Control>& type);

  /// Its own switch.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  /// Enabled, interactable, and in no alpha group that is not.
  bool IsUsable() const;
  bool IsPressed() const { return pressed; }

  /// The graphic that shows its state; its object's first unless another is named.
  Weak<Graphic> Target() const;
  void SetTarget(const Weak<Graphic>& value);
  const ControlColors& Colors() const { return colors; }
  void SetColors(const ControlColors& value);

  bool HasFocus() const;
  void TakeFocus();
  /// The usable control that lies nearest in a direction on the screen.
  Weak<Control> FindNeighbour(Vector2 direction) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>& event) override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void OnFocus() override { onFocus.Raise(); }
  void OnBlur() override { onBlur.Raise(); }
  bool TakesFocusOnPress() const override { return takesFocus && IsUsable(); }
  void Restyle(Appearance& appearance) const override;
  bool CatchesPointer() const override { return !GetComponent<Graphic>(); }

  BoundEvent<> onFocus;
  BoundEvent<> onBlur;

 protected:
  /// For controls that are dragged or typed in, which should hold still.
  void KeepStillWhenPressed();

 private:
  void ShowState();
  Routine Squash();

  bool interactable = true;
  bool takesFocus = true;
  bool greyWhenDisabled = true;
  float pressedScale = 0.94f;
  Weak<Graphic> target;
  ControlColors colors;

  bool hovered = false;
  bool pressed = false;
  float scale = 1;
  RoutineHandle squashing;
};

}  // namespace pelluna
