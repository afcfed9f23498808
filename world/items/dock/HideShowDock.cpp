#include "world/items/dock/HideShowDock.h"

#include "client/session/SessionContext.h"
#include "core/object/Resets.h"
#include "engine/tween/Tween.h"

namespace pelluna {
namespace {

constexpr float kTurnSeconds = 0.25f;
constexpr float kSlideSeconds = 0.5f;
constexpr Vector3 kHiddenPosition{0, -500, 0};

/// From the creation of a button to its start the docks stay where they are: one made meanwhile keeps its place. A
/// session's buttons go with it, and the next one's docks move from the first.
bool locked = false;
const Reset kReset(Reset::OnLogout, [] { locked = false; });

}  // namespace

PELLUNA_COMPONENT(HideShowDock);

void HideShowDock::Describe(Type<HideShowDock>& type) {
  using Self = HideShowDock;
  type.Field("hideButton", &Self::hideButton).Field("dock", &Self::dock).Field("rotate", &Self::rotate);
  type.Field("displayOnHidden", &Self::displayOnHidden).Field("displayOnShown", &Self::displayOnShown);
  type.Operation("HideDockClicked", &Self::HideDockClicked);
}

bool HideShowDock::IsHidden() const { return GetSessionContext() && GetSessionContext()->IsDockHidden(); }

void HideShowDock::HideDockClicked() {
  if (const auto context = GetSessionContext()) context->SetIsDockHidden(!context->IsDockHidden());
}

void HideShowDock::OnCreate() {
  Apply(IsHidden());
  locked = starting = true;
}

void HideShowDock::Start() {
  locked = starting = false;
  const auto context = GetSessionContext();
  if (!context) return;
  context->OnDockDisplayChanged.Add(this, &HideShowDock::Apply);
  // The place may have folded the dock since this was created.
  Apply(IsHidden());
}

void HideShowDock::OnDestroy() {
  // A button that goes before it starts, as with a place left while it loads, must not hold every later dock still.
  if (starting) locked = starting = false;
}

void HideShowDock::Apply(bool hidden) {
  if (hideButton) {
    hideButton->SetActive(hidden ? displayOnHidden : displayOnShown);
    if (rotate) Tween::RotateLocal(hideButton, {0, 0, hidden ? 180.0f : 0.0f}, kTurnSeconds);
  }
  if (dock && !locked)
    Tween::MoveLocal(dock, hidden ? kHiddenPosition : Vector3(), kSlideSeconds).SetEase(Ease::InOutSine);
}

}  // namespace pelluna
