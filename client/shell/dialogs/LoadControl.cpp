/*
 * Opens a panel from a template path when clicked, either as a dialog in the queue of
 * GUIDialogController or directly as a plain control. The opensDialog flag picks the way, and
 * isModal only matters for the direct one. The OnClick overloads add callbacks or lock the clicked
 * button, and Execute runs the same click for a route to a destination.
 */
#include "client/shell/dialogs/LoadControl.h"

#include "engine/ui/canvas/Canvas.h"

#include "client/session/settings/Destination.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(LoadControl);

void LoadControl::Describe(Type<LoadControl>& type) {
  using Self = LoadControl;
  type.Field("controlPath", &Self::controlPath).Field("opensDialog", &Self::opensDialog);
  type.Field("destinationName", &Self::destinationName).Field("isModal", &Self::isModal);
  type.Operation("OnClick", +[](Self& self) { self.OnClick(); });
  type.Operation("OnClick", +[](Self& self, Weak<Button> button) { self.OnClick(button); });
  type.Operation("SetControlPath", &Self::SetControlPath);
}

Weak<SceneObject> LoadControl::Instantiate(const String& path, bool modal) {
  const auto panel = Resources::Load<Template>(path.View());
  // Only logged here; InstantiateTemplate turns the missing template into a null result.
  if (!panel) Log::Warning("There is no control template {}", path);
  return InstantiateTemplate(panel, modal);
}

Weak<SceneObject> LoadControl::InstantiateTemplate(const Ref<Template>& panel, bool modal) {
  if (!panel) return nullptr;
  // A modal panel gets no parent, while others go under the object named Canvas.
  const auto instance = pelluna::Instantiate(panel, modal ? nullptr : SceneObject::Find("Canvas"));
  if (const auto script = instance->GetComponent<OkCancelUIScript>()) script->SetIsDialog(false);
  return instance;
}

// As a dialog opened by its path, one of its own canvas stands at the root, so that it lies over the windows open
// rather than under them with the interface.
Weak<SceneObject> LoadControl::QueueTemplate(const Ref<Template>& panel) {
  const auto instance =
      pelluna::Instantiate(panel, panel->GetComponent<Canvas>() ? nullptr : SceneObject::Find("Canvas"));
  // Queued as an object, it is switched off until its turn, yet the caller already holds it.
  GUIDialogController::Current()->QueueDialog(instance);
  return instance;
}

void LoadControl::OnClick() {
  if (opensDialog) {
    // Dialogs already waiting come first, so `dialog` is only set once this one opens.
    GUIDialogController::Current()->LoadDialog(controlPath,
                                               {this, [this](const Weak<SceneObject>& opened) { dialog = opened; }});
  } else {
    dialog = Instantiate(controlPath, isModal);
  }
}

void LoadControl::OnClick(const DialogCallback& callback, const DialogCallback& destroyCallback) {
  if (opensDialog) {
    GUIDialogController::Current()->LoadDialog(controlPath, callback, destroyCallback);
    return;
  }
  dialog = Instantiate(controlPath, isModal);
  if (!dialog) return;
  if (callback) callback(dialog);
  if (const auto panel = dialog->FindInChildren<OkCancelUIScript>()) {
    // Holds the panel of this click by value, because a later click may replace `dialog` before
    // this one is cancelled.
    panel->OnCancelCallback({this, [opened = dialog, destroyCallback] { destroyCallback.InvokeGuarded(opened); }});
  }
}

void LoadControl::OnClick(const Weak<Button>& clickedButton) {
  // The button is held weakly and may be gone by the time the panel closes.
  const auto enable = [clickedButton] {
    if (clickedButton) clickedButton->SetInteractable(true);
  };
  // Locked before opening, so that an enable which runs during the call is not undone afterwards.
  clickedButton->SetInteractable(false);
  OnClick(nullptr, {this, enable});
  // The queue runs enable itself when the dialog closes or cannot be opened, and `dialog` is not
  // set on that way, so the checks below would misread it.
  if (opensDialog) return;
  if (!dialog) return enable();
  // Covers panels that close without a cancel. Should both run, enable merely sets the same state
  // twice.
  if (const auto panel = dialog->FindInChildren<OkCancelUIScript>()) panel->Closed.Add(this, enable);
}

bool LoadControl::DestinationFound(const Ref<Destination>& destination) { return destination->name == destinationName; }

Routine LoadControl::Execute(List<Ref<Destination>>, Ref<Destination>) {
  OnClick();
  // Reported right after the click, without waiting for a queued dialog to appear.
  Reached();
  co_return;
}

// The qualified call runs this class's Execute even where a subclass overrides it, and the pointer
// event is not used.
Routine LoadControl::Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent>) {
  return LoadControl::Execute(path, destination);
}

}  // namespace pelluna
