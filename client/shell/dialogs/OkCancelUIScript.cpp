/*
 * Takes a panel from its first showing to its destruction. OK, Cancel and a closing third button
 * share the answered flag, so the first of them wins and the rest return at once; each then goes
 * through Unload. Enabling the panel freezes the zoom and starts the clock that OnDestroy reports.
 */
#include "client/shell/dialogs/OkCancelUIScript.h"

#include <algorithm>
#include <utility>

#include "client/session/AnalyticsUtility.h"

#include "client/shell/camera/ZoomIn.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(OkCancelUIScript);

void OkCancelUIScript::Describe(Type<OkCancelUIScript>& type) {
  using Self = OkCancelUIScript;
  type.Field("isDialog", &Self::isDialog).Field("actionButonClosesUI", &Self::actionButonClosesUI);
  type.Operation("OnOK", &Self::OnOK).Operation("OnCancel", &Self::OnCancel);
  type.Operation("OnAction", &Self::OnAction).Operation("Unload", &Self::Unload);
}

void OkCancelUIScript::OnOK() { AnswerAndClose(callbackOK); }

void OkCancelUIScript::OnCancel() {
  if (std::exchange(answered, true)) return;
  // Copied because OnDestroy empties the field, and the call comes after Unload.
  const CallbackDelegate<> callback = callbackCancel;
  Unload();
  callback.InvokeGuarded();
}

void OkCancelUIScript::OnAction() {
  if (actionButonClosesUI) {
    AnswerAndClose(callbackAction);
  } else {
    // Leaves answered unset, so the button can be pressed again and OK or Cancel still counts
    // afterwards.
    CallbackDelegate<>(callbackAction).InvokeGuarded();
  }
}

// Takes the callback by value: it may destroy the panel, and OnDestroy clears the field that it
// came from.
void OkCancelUIScript::AnswerAndClose(CallbackDelegate<> callback) {
  if (std::exchange(answered, true)) return;
  callback.InvokeGuarded();
  Unload();
}

void OkCancelUIScript::Unload() {
  unloaded = true;
  LeaveQueue();
  Destroy(Object());
}

// Runs from Unload and again from OnDestroy, so that a panel destroyed without Unload leaves the
// queue too.
void OkCancelUIScript::LeaveQueue() {
  if (const auto queue = GUIDialogController::Current(); queue && isDialog) queue->UnLoadDialog(Object());
}

void OkCancelUIScript::OnEnable() {
  SetZoomFrozen(true);
  startTime = Time::Now();
}

void OkCancelUIScript::OnDisable() {
  // A window opened over another and closed again leaves the zoom frozen under the one still on show.
  const auto freezes = [this](const Weak<OkCancelUIScript>& panel) {
    return panel.Get() != this && panel->IsActiveAndEnabled() && panel->FreezeZoom();
  };
  if (!std::ranges::any_of(FindAllInScene<OkCancelUIScript>(), freezes)) SetZoomFrozen(false);
}

void OkCancelUIScript::SetZoomFrozen(bool frozen) const {
  if (!FreezeZoom()) return;
  if (const auto zoom = FindInScene<ZoomIn>()) zoom->FreezeZoom(frozen);
}

void OkCancelUIScript::OnDestroy() {
  LeaveQueue();
  Closed.Raise();
  // A callback may hold this very panel.
  callbackOK = callbackCancel = callbackAction = nullptr;
  Resources::ReleaseUnused();
  // Counts from the latest OnEnable: a panel hidden and shown again reports its last showing only.
  AnalyticsUtility::UnloadUI(Object()->Name(), Time::Now() - startTime);
}

}  // namespace pelluna
