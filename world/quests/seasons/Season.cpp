/*
 * Binds a season's tile to its quest controller. Initialize subscribes to the controller's events,
 * which keep the points and the claim marker current until OnDestroy unsubscribes. A completed
 * quest is closed, whether it is found so in Initialize or reported later, and OnClosed then shows
 * the awards and asks the panels above to refresh. The points label doubles as the record of what
 * was last shown, from which the next gain is worked out.
 */
#include "world/quests/seasons/Season.h"
#include "protocol/model/templates/AssetKinds.h"

#include "client/session/settings/Destination.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "core/diagnostics/Error.h"
#include "core/text/Parse.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/items/awards/AwardController.h"
#include "world/pets/panels/HEHAwardController.h"

namespace pelluna {

PELLUNA_COMPONENT(Season);

namespace {

using Self = Season;

void Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Season::Describe(Type<Season>& type) {
  type.Field("image", &Self::image).Field("claim", &Self::claim).Field("level", &Self::level);
  type.Field("button", &Self::button).Field("seasonOver", &Self::seasonOver).Field("pointsAward", &Self::pointsAward);
  type.Operation("OnClick", &Self::OnClick);
}

void Season::Initialize(const Weak<QuestController>& controller, bool) {
  questController = controller.As<SeasonQuestController>();
  if (!questController) return;
  questController->OnDataAvailable.Add(this, &Self::OnLevelsAvailable);
  questController->OnDataUpdated.Add(this, &Self::OnDataUpdated);
  questController->OnQuestCompleted.Add(this, &Self::OnCompleted);
  questController->OnQuestClosed.Add(this, &Self::OnClosed);
  const auto pictures = questController->GetQuest()->assetMap.Get(AssetKinds::kPng);
  if (pictures && !pictures.IsEmpty()) {
    DownloadManager::LoadIconAsRawImage(pictures, image, true).Done(this, [this](const Ref<PlxAsset>& loaded) {
      // The picture's object is shown only once something has loaded, and the image may be gone by
      // then.
      if (loaded && image) image->Object()->SetActive(true);
    });
  }
  if (questController->Points() != 0 && level) level->SetText(questController->Points());
  // Comes after the subscriptions, so that OnClosed hears of this closing too.
  if (questController->IsCompleted()) questController->CloseQuest();
}

// A missing label or text that is no number counts as 0.
int Season::ShownPoints() const { return level ? Parse::TryInt(level->Text()).value_or(0) : 0; }

void Season::OnLevelsAvailable(SeasonQuestController::Levels) {
  if (level) level->SetText(questController->Points());
  RefreshClaimMarker();
  if (button) button->SetInteractable(true);
}

void Season::OnDataUpdated() {
  // Must be worked out before the label is overwritten below, or the gain would come out as 0.
  // With 120 shown and 150 held, 30 points fly.
  const int gained = questController->Points() - ShownPoints();
  if (gained > 0 && pointsAward) {
    if (const auto fly = pointsAward->GetComponent<HEHAwardController>()) {
      const Vector3 from = pointsAward->LocalPosition();
      fly->SetData(kFlyDelay, gained, Vector3(from.x, kFlyHeight, 1));
    }
  }
  if (level) level->SetText(questController->Points());
  RefreshClaimMarker();
}

// Free items left to redeem show the marker to everyone, while premium ones count only with the
// pass. A level with nothing but premium items left therefore shows no marker to a player without
// it.
void Season::RefreshClaimMarker() {
  const bool purchased = questController->Purchased();
  Show(claim, questController->AwardsStatus().Any([&](const auto& each) {
    return each->AreFreeUnredeemedItems() || (each->ArePremiumUnredeemedItems() && purchased);
  }));
}

void Season::OnCompleted(Ref<PlxPlayerQuest>) { questController->CloseQuest(); }

void Season::OnClosed(AwardList awards, Ref<PlxPlayerQuest>) {
  if (awards && !awards.IsEmpty()) {
    const auto settings = questController->GetQuestSettings();
    AwardController::Instantiate(awards, AwardController::AwardDisplayType::Season, {},
                                 settings ? settings->schedulingMessageEnd : String(),
                                 questController->GetQuest()->assetMap.Get(AssetKinds::kPng), true);
  }
  // Sent even when there were no awards, because the season's state has changed either way.
  Object()->SendUp("Refresh", true);
}

void Season::OnClick() {
  if (!questController || questController->IsCompleted()) return;
  const auto dialogs = GUIDialogController::Current();
  if (!dialogs) return;
  // The dialog arrives later, so the callback holds a weak reference and does nothing if the
  // season has gone by then.
  const Weak<SeasonQuestController> season = questController;
  dialogs->LoadDialog(kDialog, {this, [season](Weak<SceneObject> dialog) {
                                  const auto view = dialog ? dialog->GetComponent<IQuestView>() : nullptr;
                                  if (view && season) view->Initialize(season, false);
                                }});
}

// Matches on the quest's place in the rule hierarchy, not on its displayed name.
bool Season::DestinationFound(const Ref<Destination>& destination) {
  return questController && destination->type == "Season" &&
         destination->name == RulePropertyParser::GetHierarchy(questController->GetQuest());
}

Routine Season::Execute(List<Ref<Destination>>, Ref<Destination>) {
  OnClick();
  // Reported right after the click, without waiting for the dialog to load.
  Reached(true);
  co_return;
}

Routine Season::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  throw NotImplementedError("A season's tile takes no tutorial step");
}

void Season::OnDestroy() {
  // Without a controller Initialize subscribed to nothing, so there is nothing to remove.
  if (!questController) return;
  questController->OnDataAvailable.Remove(this, &Self::OnLevelsAvailable);
  questController->OnDataUpdated.Remove(this, &Self::OnDataUpdated);
  questController->OnQuestCompleted.Remove(this, &Self::OnCompleted);
  questController->OnQuestClosed.Remove(this, &Self::OnClosed);
}

}  // namespace pelluna
