#include "client/shell/hud/GUIStackElement.h"

#include <utility>

#include "client/shell/hud/GUIStackController.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"

namespace pelluna {

PELLUNA_COMPONENT(GUIStackElement);

void GUIStackElement::Describe(Type<GUIStackElement>& type) {
  using Self = GUIStackElement;
  type.Field("Name", &Self::Name).Field("directionToHide", &Self::directionToHide);
  type.Field("moveOutTime", &Self::moveOutTime)
      .Field("moveInTime", &Self::moveInTime)
      .Field("moveDistance", &Self::moveDistance);
  type.Field("VisiblePermissions", &Self::VisiblePermissions).Field("negatePermissions", &Self::negatePermissions);
  type.Field("SetPermissionsOnLoad", &Self::SetPermissionsOnLoad).Field("registerOverride", &Self::registerOverride);
  type.Field("OnShow", &Self::OnShow).Operation("Hide", &Self::Hide).Operation("Show", &Self::Show);
  type.Operation("SetPermissions", &Self::SetPermissions).Operation("UnsetPermissions", &Self::UnsetPermissions);
}

void GUIStackElement::OnCreate() {
  if (const auto rect = GetComponent<UiRect>()) restorePosition = rect->AnchoredPosition();
  controller = GUIStackController::Current();
  if (controller && (!SetPermissionsOnLoad || registerOverride)) controller->Register(this);
}

void GUIStackElement::OnEnable() {
  if (SetPermissionsOnLoad) SetPermissions();
}

void GUIStackElement::OnDestroy() {
  if (controller) controller->Unregister(this);
  if (SetPermissionsOnLoad) UnsetPermissions();
}

void GUIStackElement::SetPermissions() {
  if (!controller) return;
  UnsetPermissions();
  permissionsSet = controller->AddPermissions(VisiblePermissions, negatePermissions);
}

void GUIStackElement::UnsetPermissions() {
  if (const PermissionSet pushed = std::exchange(permissionsSet, {}); pushed && controller)
    controller->RemovePermissions(pushed);
}

void GUIStackElement::Hide() { SetShown(false); }

void GUIStackElement::Show() { SetShown(true); }

void GUIStackElement::SetShown(bool shown) {
  if (directionToHide == HideDirection::None) {
    Object()->SetActive(shown);
  } else if (directionToHide == HideDirection::InteractableOff) {
    if (const auto button = GetComponent<Button>()) button->SetInteractable(shown);
  } else if (shown) {
    // A slide out that still runs is left to end under this one, which is made later and so sets the place last in
    // every frame; it is the shorter of the two, so the piece comes to rest in its place.
    // An earlier slide back in that ran on would outlast a hide that comes soon after and bring the piece back. This
    // one goes to the same place and sets it later in every frame, so ending that one changes nothing that shows.
    slideIn.Cancel();
    slideMoves = slideOut.IsActive() || UiRect::Of(Object())->AnchoredPosition() != restorePosition;
    currentTween = slideIn = SlideTo(restorePosition, moveInTime, Ease::OutBounce);
  } else {
    // An earlier slide that ran on would outlast a quick hide and bring the piece back.
    currentTween.Cancel();
    slideIn.Cancel();
    const Vector2 hidden = restorePosition + HideOffset();
    slideMoves = UiRect::Of(Object())->AnchoredPosition() != hidden;
    currentTween = slideOut = SlideTo(hidden, moveOutTime, Ease::OutCubic);
  }
  Object()->Send(shown ? "ShowGUI" : "HideGUI");
  OnShow.Raise(shown);
}

Vector2 GUIStackElement::RestOffset() const {
  if (HideOffset() == Vector2()) return {};
  const auto rect = GetComponent<UiRect>();
  return rect ? restorePosition - rect->AnchoredPosition() : Vector2();
}

Vector2 GUIStackElement::HideOffset() const {
  switch (directionToHide) {
    case HideDirection::Up: return {0, moveDistance};
    case HideDirection::Down: return {0, -moveDistance};
    case HideDirection::Left: return {-moveDistance, 0};
    case HideDirection::Right: return {moveDistance, 0};
    default: return {};
  }
}

Tween GUIStackElement::SlideTo(Vector2 position, float seconds, Ease ease) {
  return Tween::Property(UiRect::Of(Object()), &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position,
                         seconds)
      .SetEase(ease);
}

}  // namespace pelluna
