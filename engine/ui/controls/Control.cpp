/*
 * Tracks whether a control is hovered, pressed, focused and interactable, and shows it. Pointer
 * handlers and setters change the flags and call ShowState, which tints the target graphic and
 * starts the Squash routine on a press. Squash moves the scale frame by frame and invalidates the
 * look, and Restyle then hands scale and greyness to the appearance that descendants inherit.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/canvas/AlphaGroup.h"

namespace pelluna {
namespace {

/// Scale a second.
constexpr float kSquashSpeed = 1.2f;
constexpr float kRecoverySpeed = 0.5f;

}  // namespace

PELLUNA_COMPONENT(Control);

void ControlColors::Describe(Type<ControlColors>& type) {
  type.Field("normal", &ControlColors::normal).Field("hovered", &ControlColors::hovered);
  type.Field("pressed", &ControlColors::pressed).Field("disabled", &ControlColors::disabled);
}

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable).Field("takesFocus", &Control::takesFocus);
  type.Field("greyWhenDisabled", &Control::greyWhenDisabled).Field("pressedScale", &Control::pressedScale);
  type.Field("target", &Control::target).Field("colors", &Control::colors);
  type.Field("onFocus", &Control::onFocus).Field("onBlur", &Control::onBlur);
  type.Operation("SetInteractable", &Control::SetInteractable).Operation("TakeFocus", &Control::TakeFocus);
}

void Control::SetInteractable(bool value) {
  if (!Change(interactable, value)) return;
  if (!interactable && HasFocus()) Focus::Set(nullptr);
  ShowState();
  InvalidateLook();
}

bool Control::IsUsable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // One enabled group that is not interactable is enough to block the control, whatever the others
  // say.
  for (const Weak<AlphaGroup>& group : FindAllInParents<AlphaGroup>()) {
    if (group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return true;
}

Weak<Graphic> Control::Target() const { return target ? target : GetComponent<Graphic>(); }

void Control::SetTarget(const Weak<Graphic>& value) {
  target = value;
  ShowState();
}

void Control::SetColors(const ControlColors& value) {
  colors = value;
  ShowState();
}

bool Control::HasFocus() const { return Object() && Focus::Current() == Object(); }

void Control::TakeFocus() {
  if (IsUsable()) Focus::Set(Object());
}

Weak<Control> Control::FindNeighbour(Vector2 direction) const {
  const Rect own = GetRect().ScreenArea();
  // The middle of the edge on that side: direction (1, 0) gives the middle of the right edge.
  const Vector2 edge = own.Center() + Vector2::Scale(own.Size(), direction.Normalized()) / 2;
  Weak<Control> best;
  float bestScore = 0;
  for (const Weak<Control>& other : FindAllInScene<Control>()) {
    if (other == this || !other->TakesFocusOnPress()) continue;
    const Vector2 way = other->GetRect().ScreenArea().Center() - edge;
    // Falls off both with distance and with the angle to the direction.
    const float score = Vector2::Dot(way, direction) / (way.SqrMagnitude() + 1);
    // With direction (1, 0), a way of (10, 0) scores 10 / 101, about 0.1, while (10, 10) and (20,
    // 0) score about 0.05. The added 1 avoids a division by zero. Controls sideways or behind
    // score 0 or less and never win, so the result may be null.
    if (score > bestScore) {
      best = other;
      bestScore = score;
    }
  }
  return best;
}

void Control::KeepStillWhenPressed() {
  // At 1, ShowState does not start the squash.
  pressedScale = 1;
  colors.pressed = colors.normal;
}

void Control::OnEnable() {
  UiComponent::OnEnable();
  ShowState();
}

void Control::OnDisable() {
  UiComponent::OnDisable();
  hovered = pressed = false;
  squashing.Stop();
  // The stopped routine can no longer bring the scale back, so it is reset here.
  scale = 1;
  ShowState();
  if (!HasFocus()) return;
  Focus::Set(nullptr);
  OnBlur();  // The focus tells enabled components only.
}

void Control::OnPointerEnter(const Ref<PointerEvent>&) {
  hovered = true;
  ShowState();
}

void Control::OnPointerExit(const Ref<PointerEvent>&) {
  hovered = false;
  ShowState();
}

void Control::OnPointerDown(const Ref<PointerEvent>&) {
  pressed = IsUsable();
  ShowState();
}

void Control::OnPointerUp(const Ref<PointerEvent>&) {
  pressed = false;
  ShowState();
}

void Control::ShowState() {
  if (const Weak<Graphic> graphic = Target()) {
    graphic->SetStateTint(!interactable ? colors.disabled
                          : pressed     ? colors.pressed
                          : hovered     ? colors.hovered
                                        : colors.normal);
  }
  // One routine serves press and release, since it reads pressed again on each frame. A second one
  // beside it would move the same scale twice.
  if (pressed && pressedScale != 1 && !squashing.IsRunning()) squashing = StartRoutine(Squash());
}

Routine Control::Squash() {
  while (pressed || scale != 1) {
    // A pressedScale of 0.94, for example, is reached in 0.05 seconds and left again in 0.12.
    const float step = (pressed ? kSquashSpeed : kRecoverySpeed) * Time::UnscaledDelta();
    if (Change(scale, Math::MoveTowards(scale, pressed ? pressedScale : 1, step))) InvalidateLook();
    co_await NextFrame();
  }
}

void Control::Restyle(Appearance& appearance) const {
  appearance.scale *= scale;
  // Greys for the control's own flag as well as for one that arrives through the inherited
  // appearance.
  if (greyWhenDisabled && !(interactable && appearance.interactable)) appearance.greyness = 1;
}

}  // namespace pelluna
