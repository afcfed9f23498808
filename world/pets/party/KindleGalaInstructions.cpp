/*
 * Opens the instructions dialog and records on the session that it did, so later calls with the
 * same session return false and leave `instance` untouched.
 */
#include "world/pets/party/KindleGalaInstructions.h"

#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace pelluna {

PELLUNA_COMPONENT(KindleGalaInstructions);

bool KindleGalaInstructions::DisplaySpeechInstructions(const CallbackDelegate<>& onCancel,
                                                       Weak<SceneObject>& instance) {
  const auto session = GetSession();
  // Without a session there is nowhere to keep the flag, so nothing is shown.
  if (!session || session->isKindleGalaInstructionsShown) return false;
  instance = Instantiate(Resources::Load<Template>(kTemplate));
  if (const auto panel = instance->GetComponent<KindleGalaInstructions>()) panel->OnCancelCallback(onCancel);
  session->isKindleGalaInstructionsShown = true;
  return true;
}

}  // namespace pelluna
