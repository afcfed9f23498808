/*
 * Opens a quest's window when the camera swing ends, and for contests also fills stands with the
 * leading entries. Initialize has to run first, because it stores the controller and settings that
 * the later steps read. ZoomInReached then asks for the dialog, OnOpened binds the loaded window
 * to the quest, and OnExit unloads it. The window is held in ui from OnOpened to OnExit, and an
 * empty ui means that there is nothing to unload.
 */
#include "world/quests/inworld/InworldQuestProximityDetection.h"

#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Template.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/stores/IStoreView.h"
#include "world/quests/competitions/CompetitionFood.h"
#include "world/quests/competitions/LoadCompetitionFoodDisplay.h"
#include "world/quests/inworld/InworldQuestController.h"
#include "world/quests/inworld/QuestTemplatePath.h"

namespace pelluna {

PELLUNA_COMPONENT(InworldQuestProximityDetection);
PELLUNA_COMPONENT(ContestProximityDetection);

namespace {

constexpr int kLeadingEntries = 3;

}  // namespace

// The two members are filled independently: a controller of another kind leaves questController
// empty, while questSettings still come from the controller that was passed in.
void InworldQuestProximityDetection::Initialize(const Weak<QuestController>& controller, bool) {
  questController = controller.As<InworldQuestController>();
  questSettings =
      controller && controller->GetQuestSettings() ? controller->GetQuestSettings().As<InworldSettings>() : nullptr;
}

Weak<QuestController> InworldQuestProximityDetection::GetQuestController() const { return questController; }

void InworldQuestProximityDetection::ZoomInReached() {
  CameraSwingInteractiveObject::ZoomInReached();
  if (!questSettings || questSettings->triggerUI.IsEmpty()) return;
  const auto dialogs = GUIDialogController::Current();
  // The loaded template is dropped here; the call serves as a check, so that a path which is
  // refused or names nothing never reaches LoadDialog.
  if (!dialogs || !QuestTemplatePath::Load(questSettings->triggerUI)) return;
  dialogs->LoadDialog(questSettings->triggerUI, {this, &InworldQuestProximityDetection::OnOpened});
}

void InworldQuestProximityDetection::OnOpened(Weak<SceneObject> dialog) {
  // Stored before the test, so a dialog that failed to load leaves ui empty and OnExit has nothing
  // to unload.
  ui = dialog;
  if (!dialog) return;
  const PlxOID playerQuestId = questController ? questController->GetInstanceId() : PlxOID();
  if (const auto store = dialog->FindInChildren<IStoreView>(Inactive::Include))
    store->Initialize(playerQuestId, {}, {}, {});
  if (const auto view = dialog->FindInChildren<IQuestView>(Inactive::Include)) view->Initialize(questController, false);
  // The cancel button takes the same way out as leaving the object, so both end the camera swing
  // and unload the window.
  if (const auto buttons = dialog->FindInChildren<OkCancelUIScript>(Inactive::Include))
    buttons->OnCancelCallback({this, [this] { OnExit(); }});
}

void InworldQuestProximityDetection::OnExit() {
  CameraSwingInteractiveObject::OnExit();
  if (!ui) return;
  if (const auto dialogs = GUIDialogController::Current()) dialogs->UnLoadDialog(ui);
  // Cleared so that a second exit stops after the base call instead of unloading the same dialog
  // again.
  ui = nullptr;
}

void ContestProximityDetection::Describe(Type<ContestProximityDetection>& type) {
  type.Field("awardPlaceholder", &ContestProximityDetection::awardPlaceholder);
}

void ContestProximityDetection::Initialize(const Weak<QuestController>& controller, bool isNew) {
  InworldQuestProximityDetection::Initialize(controller, isNew);
  // Only an in-world quest has entries to stand here.
  if (!questController) return;
  // Must come before ShowLeaders, whose request for the entries goes through this controller.
  questController->SetUseCaching(false);
  ShowLeaders();
}

Promise<> ContestProximityDetection::ShowLeaders() {
  QuestController::QuestItems leaders = co_await questController->GetQuestItems({}, 1, kLeadingEntries, false);
  // The position in the list picks the stand, so the order matters: entries arriving with ordinals
  // 3, 1, 2 go to stands 2, 0, 1.
  leaders.SortBy([](const Ref<PlxPlayerQuestObject>& entry) { return entry->ordinal; });
  // The shorter list sets the limit: two entries and three stands leave the third stand untouched.
  for (int k = 0; k < leaders.Count() && k < awardPlaceholder.Count(); ++k) {
    const Ref<PlxPlayerQuestObject> entry = leaders[k];
    const Weak<SceneObject> stand = awardPlaceholder[k];
    const auto model = entry->item ? DownloadManager::FirstAsset(entry->item, AssetKinds::kTemplate) : nullptr;
    // A skipped entry keeps its position. If the second has no model, the third still goes to
    // awardPlaceholder[2] and the second stand is not activated.
    if (!stand || !model) continue;
    Ref<Template> look;
    try {
      look = co_await DownloadManager::LoadAsset<Template>(model);
    } catch (const std::exception&) {
      Log::Error("Cannot download asset {}", model->resName);
      // A failed download costs this one stand; the loop goes on with the next entry.
      continue;
    }
    // The stand is held weakly and may have been destroyed during the download, hence the second
    // test.
    if (!look || !stand) continue;
    const Weak<SceneObject> shown = pelluna::Instantiate(look, stand);
    shown->AddComponent<CompetitionFood>()->Initialize(entry->quantity);
    stand->SetActive(true);
    if (const auto display = stand->FindInChildren<LoadCompetitionFoodDisplay>(Inactive::Include))
      display->SetQuestItem(entry);
  }
}

}  // namespace pelluna
