/*
 * Opens and fills the window of a challenge. LoadSettings reads optional JSON settings, which may
 * name the templates of the window and of its rows. LoadChildrenDetails instantiates the window
 * and passes it to OnLoadChildren, which hands the challenge to the details and the child quests
 * to the step list. A new challenge with autoOpen takes the same path from Start, after waiting
 * for its steps.
 */
#include "world/quests/challenges/ChallengeQuestController.h"

#include "client/session/settings/quests/ChallengeSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/challenges/ChallengeDetailsController.h"
#include "world/quests/challenges/ChallengeStepListController.h"
#include "world/quests/framework/QuestKind.h"
#include "world/quests/inworld/QuestTemplatePath.h"
#include "world/quests/lists/StepQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeQuestController);

const QuestKind<ChallengeQuestController> kChallengeKind({"Challenge"});

Ref<ChallengeSettings> ChallengeQuestController::Settings() const {
  if (const auto own = settings.As<ChallengeSettings>()) return own;
  // One default object is shared by the challenges without settings of their own, so a caller must
  // not change it.
  static const Ref<ChallengeSettings> defaults = New<ChallengeSettings>();
  return defaults;
}

String ChallengeQuestController::TemplateOr(const String& path, const String& fallback) {
  // The path is tried by loading it, so one that leads to no template gives the fallback just as
  // an empty one does.
  return !path.IsEmpty() && QuestTemplatePath::Load(path.View()) ? path : fallback;
}

String ChallengeQuestController::ChallengeStepListResource() const {
  return TemplateOr(Settings()->challengeStepListResource, kStepListResource);
}

String ChallengeQuestController::ChallengeDetails() const {
  return TemplateOr(Settings()->challengeDetails, kDetailsResource);
}

Promise<> ChallengeQuestController::LoadSettings() {
  // Without a JSON asset nothing is assigned here, and Settings() answers with the defaults.
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<ChallengeSettings>(asset);
}

void ChallengeQuestController::Start() {
  ParentQuestController::Start();
  // A challenge without steps has reported them loaded already, and so never opens by itself.
  if (IsNew() && Settings()->autoOpen)
    OnChildrenLoaded.Add(this, &ChallengeQuestController::ChallengeQuestController_OnChildrenLoaded);
}

void ChallengeQuestController::ChallengeQuestController_OnChildrenLoaded(List<Weak<SceneObject>>) {
  // Taken off first, so that a later load of the steps does not open the window again.
  OnChildrenLoaded.Remove(this, &ChallengeQuestController::ChallengeQuestController_OnChildrenLoaded);
  LoadChildrenDetails();
}

void ChallengeQuestController::LoadChildrenDetails() {
  OnLoadChildren(LoadControl::Instantiate(ChallengeDetails(), false));
}

void ChallengeQuestController::OnLoadChildren(Weak<SceneObject> root) {
  if (!root) return;
  if (const auto details = root->GetComponent<ChallengeDetailsController>()) details->Initialize(this, false);
  if (const auto steps = root->FindInChildren<ChallengeStepListController>())
    steps->Initialize(childrenController, ChallengeStepListResource());
}

}  // namespace pelluna
