#include "client/shell/dialogs/GUIDialogController.h"

#include <utility>
#include "client/session/SessionStage.h"

#include "client/session/SessionContext.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/hud/GUIStackController.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Login, 90, "GUIDialogController",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.Object()->AddComponent<GUIDialogController>();
                               });

namespace {

Weak<SceneObject> CreateDialog(const String& path) {
  const auto dialog = Resources::Load<Template>(path.View());
  if (!dialog) {
    Log::Error("There is no dialog template {}", path);
    return nullptr;
  }
  return Instantiate(dialog, dialog->GetComponent<Canvas>() ? nullptr : SceneObject::Find("Canvas"));
}

}  // namespace

PELLUNA_COMPONENT(GUIDialogController);

Weak<GUIDialogController> GUIDialogController::Current() {
  const Weak<SessionContext> root = BaseController::GetSessionContext();
  return root ? root->GetComponent<GUIDialogController>() : nullptr;
}

bool GUIDialogController::DialogOpen() {
  const auto queue = Current();
  return queue && queue->dialogOpen;
}

void GUIDialogController::QueueDialog(const String& path, const DialogCallback& opened,
                                      const DialogCallback& destroyed) {
  dialogQueue.push_back({path, nullptr, opened, destroyed});
  ProcessModalQueue();
}

void GUIDialogController::QueueDialog(const Weak<SceneObject>& dialog, const DialogCallback& opened,
                                      const DialogCallback& destroyed) {
  if (!dialog) return;
  dialog->SetActive(false);
  dialogQueue.push_back({String(), dialog, opened, destroyed});
  ProcessModalQueue();
}

void GUIDialogController::LoadDialog(const String& path, const DialogCallback& opened,
                                     const DialogCallback& destroyed) {
  UnLoadDialog(currentDialog);
  QueueDialog(path, opened, destroyed);
}

void GUIDialogController::UnLoadDialog(Weak<SceneObject> dialog) {
  if (!dialog || dialog != currentDialog) return;
  CloseCurrent();
  // A dialog that goes down with its scene must not have the next one opened into that scene; Update does it.
  if (!dialog || !dialog->IsBeingDestroyed()) ProcessModalQueue();
}

void GUIDialogController::Update() {
  // Destroyed without a word, which would otherwise keep the world deaf for good.
  if (dialogOpen && !currentDialog) CloseCurrent();
  ProcessModalQueue();
  // A window on the HUD's own canvas, as a store is, lies among its pieces: those that it covers make way for it
  // rather than show cut off at its edge, and, looked at in every frame, so do those that it comes to cover later.
  if (const auto stack = GUIStackController::Current(); stack && currentDialog)
    stack->MakeWayFor(currentDialog, hudMadeWay);
}

void GUIDialogController::GiveHudBack() {
  const PermissionSet held = std::exchange(hudMadeWay, {});
  if (const auto stack = GUIStackController::Current(); stack && held) stack->RemovePermissions(held);
}

void GUIDialogController::OnDestroy() {
  for (const Entry& entry : std::exchange(dialogQueue, {})) Destroy(entry.object);
  currentDestroyed = nullptr;
  Destroy(std::exchange(currentDialog, nullptr));
  dialogOpen = false;
  GiveHudBack();
}

void GUIDialogController::ProcessModalQueue() {
  while (!dialogOpen && !dialogQueue.empty()) {
    const Entry entry = dialogQueue.front();
    dialogQueue.pop_front();
    Show(entry);
  }
}

void GUIDialogController::Show(const Entry& entry) {
  // Set first: the dialog's own hooks may queue another.
  dialogOpen = true;
  Weak<SceneObject> dialog = entry.object;
  if (!entry.path.IsNone()) Guarded("opening a dialog", [&] { dialog = CreateDialog(entry.path); });
  if (!dialog) {
    dialogOpen = false;
    // Its caller may be waiting for the close to give back what it took (the HUD, the pet, a toggle).
    entry.destroyed.InvokeGuarded(dialog);
    return;
  }
  currentDialog = dialog;
  currentDestroyed = entry.destroyed;
  if (const auto panel = dialog->GetComponent<OkCancelUIScript>()) panel->SetIsDialog(true);
  dialog->SetActive(true);
  entry.opened.InvokeGuarded(dialog);
}

void GUIDialogController::CloseCurrent() {
  GiveHudBack();
  const Weak<SceneObject> dialog = std::exchange(currentDialog, nullptr);
  std::exchange(currentDestroyed, nullptr).InvokeGuarded(dialog);
  const Weak<OkCancelUIScript> panel = dialog ? dialog->GetComponent<OkCancelUIScript>() : nullptr;
  if (panel && !panel->IsClosing()) {
    Guarded("cancelling a dialog", [&] { panel->OnCancel(); });
  } else {
    Destroy(dialog);
  }
  dialogOpen = false;
}

}  // namespace pelluna
