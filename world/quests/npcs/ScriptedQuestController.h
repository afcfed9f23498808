#pragma once

#include "client/session/settings/quests/ScriptedQuestSettings.h"
#include "world/quests/framework/ParentQuestController.h"

namespace pelluna {

class PlxAsset;

/// A parent quest whose behaviour comes with it: when it spawns, the object template that its settings name is placed
/// under the quest's own object, and drives the quest from there.
class ScriptedQuestController : public ParentQuestController {
 public:
  void SpawnItems() override;
  /// None until loaded, and when the quest has no settings.
  const Ref<ScriptedQuestSettings>& ScriptedSettings() const { return scriptedSettings; }

 protected:
  Promise<> LoadSettings() override;
  /// Reports the missing settings, on the next frame.
  Promise<> OnError();

 private:
  Promise<> LoadSettingsFrom(Ref<PlxAsset> asset);
  Promise<> LoadBehaviour(Ref<PlxAsset> asset);

  Ref<ScriptedQuestSettings> scriptedSettings;
};

}  // namespace pelluna
