/*
 * Drives the row of one step. Initialize subscribes to the quest, gives the row its done or open
 * look and asks for the objectives and the texts; for a started step it also fetches the progress,
 * which ShowProgress adds up. Those amounts then feed the counter, the meter, the description, the
 * price of a skip and the call that pays for it. The answers may come after the quest has changed
 * or the row has lost a part, so callbacks check again before they write.
 */
#include "world/quests/challenges/ChallengeStepController.h"

#include <cmath>

#include "client/account/guidance/DestinationController.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RulePropertyParser.h"
#include "client/session/rules/RuledObject.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/utilities/TextUtilities.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "world/items/prices/PayToWin.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeStepController);

namespace {

// Without a session or a tier the discount is 0 and the full price applies.
int DiscountPercent() {
  const auto session = BaseController::GetSession();
  const auto tier = session ? session->GetCurrentTier() : nullptr;
  return tier ? tier->purchaseDiscount : 0;
}

}  // namespace

void ChallengeStepController::Describe(Type<ChallengeStepController>& type) {
  using Self = ChallengeStepController;
  type.Field("description", &Self::description).Field("help", &Self::help).Field("image", &Self::image);
  type.Field("count", &Self::count).Field("total", &Self::total).Field("completed", &Self::completed);
  type.Field("skip", &Self::skip).Field("go", &Self::go).Field("notActivePanel", &Self::notActivePanel);
  type.Field("meter", &Self::meter).Field("selection", &Self::selection);
  type.Required("description", "count", "total", "completed", "skip", "notActivePanel");
  type.Operation("OnSkip", &Self::OnSkip).Operation("OnGo", &Self::OnGo).Operation("OnTutorial", &Self::OnTutorial);
  type.Operation("OnSelection", &Self::OnSelection);
}

// At 0.5 points a unit without a discount, 5 units come to 2.5 and cost 2, while 7 units come to
// 3.5 and cost 4. A discount of 20 makes the factor 0.8, so 10 units cost 4.
int32_t ChallengeStepController::SkipPrice(float pointsPerUnit, int discountPercent, int64_t unitsLeft) {
  const float factor = 1.0f - static_cast<float>(discountPercent) / 100.0f;
  const float price = factor * pointsPerUnit * static_cast<float>(unitsLeft);
  // The default rounding mode rounds halves to even.
  return static_cast<int32_t>(std::nearbyint(price));
}

void ChallengeStepController::Initialize(const Weak<QuestController>& controller, bool) {
  questController = controller;
  if (!questController) return;
  questController->OnQuestStarted.Add(this, &ChallengeStepController::Controller_OnQuestStarted);
  questController->OnQuestClosed.Add(this, &ChallengeStepController::Controller_OnQuestClosed);

  const auto settings = questController->GetQuestSettings();
  if (settings && settings->destinations) destinations = settings->destinations;
  if (!questController->IsClosed()) UpdateGoButton();
  SetCompleted(questController->IsClosedSuccessfully());
  SetUnlocked(questController->IsStarted() || questController->IsClosed());

  // SetCompleted has already shown or hidden the skip button. This answer hides it for a step with
  // no kSkipExpression among its objectives and otherwise connects the click, so until it arrives
  // a click does nothing.
  questController->GetQuestRuledObjects({kSkipExpression}, true, kCountedRules)
      .Done(this, [this](const List<Ref<RuledObject>>& objectives) {
        if (!skip) return;
        if (!objectives.Any([](const auto& objective) { return objective->expression == kSkipExpression; })) {
          skip->Object()->SetActive(false);
        } else {
          skip->onClick.Add(this, &ChallengeStepController::OnSkip);
        }
      });

  if (settings) {
    TextUtilities::SubstituteKeywords(GetSessionContext(), settings->description, nullptr,
                                      {this, [this](const String& shown) {
                                         descriptionText = shown;
                                         // A closed step is described with 0 units left. For an
                                         // open one the amounts may not be in yet; ShowProgress
                                         // writes the text again once they are.
                                         ShowDescription(questController && questController->IsClosedSuccessfully()
                                                             ? 0
                                                             : static_cast<int>(totalAmount - currentAmount));
                                       }});
    if (help) {
      TextUtilities::SubstituteKeywords(GetSessionContext(), settings->help, nullptr,
                                        {this, [this](const String& shown) {
                                           if (help) help->SetText(shown);
                                         }});
    }
  }

  // A step already under way may have raised its event before this row was listening, so the
  // handler is called directly. It ignores the items, hence the empty list.
  if (questController->IsStarted()) Controller_OnQuestStarted({});
  if (const auto icon = DownloadManager::FirstAsset(questController->GetQuest(), AssetKinds::kPng)) SetImage(icon);
  // A completed step does not wait for the player to redeem it: the row closes the quest itself
  // and takes the done look at once.
  if (questController->IsCompleted()) {
    questController->CloseQuest();
    SetCompleted(true);
  }
}

void ChallengeStepController::ShowDescription(int unitsLeft) {
  // The text and the progress arrive separately. If the progress is first there is nothing to fill
  // in yet, and the callback that stores descriptionText calls this again.
  if (!description || descriptionText.IsEmpty()) return;
  TextUtilities::SubstituteQuantity(descriptionText, unitsLeft, {this, [this](const String& shown) {
                                                                   if (description) description->SetText(shown);
                                                                 }});
}

void ChallengeStepController::SetCompleted(bool isCompleted) {
  completed->Object()->SetActive(isCompleted);
  count->Object()->SetActive(!isCompleted);
  if (isCompleted) total->SetText(String());
  if (meter) meter->SetFill(1);
  if (!isCompleted) {
    // SkipPrice multiplies by epoints, so a step where it is 0 would have no price and offers no
    // skip.
    skip->Object()->SetActive(questController && questController->GetQuest()->epoints != 0.0f);
  } else {
    skip->Object()->SetActive(false);
    if (go) go->SetActive(false);
    ShowDescription(0);
  }
}

void ChallengeStepController::SetUnlocked(bool started) { notActivePanel->SetActive(!started); }

void ChallengeStepController::SetImage(const Ref<PlxAsset>& imageAsset) {
  if (image) DownloadManager::LoadRawImage(imageAsset, image, true);
}

void ChallengeStepController::Controller_OnQuestStarted(List<Ref<PlxSpawnedItem>>) {
  // Taken off before the progress is fetched, because ShowProgress adds to currentAmount and
  // totalAmount: a second start would count the same amounts twice.
  questController->OnQuestStarted.Remove(this, &ChallengeStepController::Controller_OnQuestStarted);
  notActivePanel->SetActive(false);
  questController->GetPlayerQuestInfo({}, kCountedRules).Done(this, &ChallengeStepController::ShowProgress);
}

void ChallengeStepController::ShowProgress(const Ref<PlxRuleProperty>& info) {
  for (const auto& objective : RulePropertyParser::GetRuledObjects(info, {}, true)) {
    currentAmount += std::abs(objective->currentAmount);
    const PlxOID first = objective->oids.FirstOrDefault();
    if (first.ObjectType() == 0 || objective->expression.Contains(kExcludeDisplay)) continue;
    totalAmount += std::abs(objective->totalAmount);
    // The first objective that counts towards the total supplies the id that OnSkipAccepted passes
    // to PayToComplete.
    if (!collectibleId) collectibleId = first;
  }
  // At least 1, so that the meter's share does not divide by zero. With 4 of 10 done the row shows
  // 4 and "/ 10", the meter stands at 0.4 and the description speaks of 6 left.
  totalAmount = std::max<int64_t>(std::abs(totalAmount), 1);
  total->SetText(fmt::format("/ {}", totalAmount));
  count->SetText(fmt::format("{}", std::abs(currentAmount)));
  if (meter) meter->SetFill(static_cast<float>(static_cast<double>(currentAmount) / static_cast<double>(totalAmount)));
  if (questController->IsClosedSuccessfully()) {
    // A step that closed meanwhile keeps its done look.
    SetCompleted(true);
    return;
  }
  ShowDescription(static_cast<int32_t>(totalAmount - currentAmount));
}

void ChallengeStepController::UpdateGoButton() {
  if (!go) return;
  if (destinations.IsEmpty()) return go->SetActive(false);
  go->SetActive(true);
  const Weak<Button> button = go->FindInChildren<Button>(Inactive::Include);
  if (!button) return;
  // Off until the first destination is known to be available. The callback holds the button weakly
  // and checks it, since the row may have gone before the answer.
  button->SetInteractable(false);
  DestinationController::IsDestinationAvailable(destinations.First()).Done(this, [button](bool available) {
    if (button) button->SetInteractable(available);
  });
  // OnDestroy looks the button up in the same way to remove it, with inactive objects included
  // because SetCompleted may have hidden it.
  DestinationController::AddSubscriber(button);
}

void ChallengeStepController::Travel(bool tutorial) {
  for (const auto& root : Scenes::AllRoots()) {
    for (const auto& dialog : root->FindAllInChildren<OkCancelUIScript>()) {
      // Cancelling one dialog may take another of the list with it, so each is checked when its
      // turn comes.
      if (dialog) dialog->OnCancel();
    }
  }
  DestinationController::AddNewDestination(destinations, tutorial);
  const auto quest = questController ? questController->GetQuest() : nullptr;
  AnalyticsUtility::OnClick(quest ? RulePropertyParser::GetHierarchy(quest) : String(), tutorial ? "GoTutorial" : "Go");
}

void ChallengeStepController::OnGo() { Travel(false); }
void ChallengeStepController::OnTutorial() { Travel(true); }

void ChallengeStepController::OnSkip() {
  // Off while the dialog is open, so a second click cannot open another. OnSkipRejected turns it
  // on again, both on Cancel and when no dialog could be made.
  skip->SetInteractable(false);
  const Weak<SceneObject> dialog = LoadControl::Instantiate(kSkipDialog, false);
  if (!dialog) return OnSkipRejected();
  if (const auto okCancel = dialog->FindInChildren<OkCancelUIScript>(Inactive::Include)) {
    okCancel->OnOKCallback({this, &ChallengeStepController::OnSkipAccepted});
    okCancel->OnCancelCallback({this, &ChallengeStepController::OnSkipRejected});
  }
  if (const auto price = dialog->FindInChildren<PayToWin>(Inactive::Include))
    price->SetPrice(SkipPrice(questController->GetQuest()->epoints, DiscountPercent(), totalAmount - currentAmount));
}

void ChallengeStepController::OnSkipAccepted() {
  // The id and both amounts are those ShowProgress gathered, and the difference is the same one
  // that the dialog's price was worked out from.
  questController->PayToComplete(collectibleId, static_cast<int32_t>(totalAmount - currentAmount), true);
}

void ChallengeStepController::OnSkipRejected() {
  if (skip) skip->SetInteractable(true);
}

void ChallengeStepController::Select(bool selected) {
  if (selection) selection->SetActive(selected);
}

// The row does not select itself: it sends its own object up as SelectItem, and Select merely
// shows the state it is given.
void ChallengeStepController::OnSelection() { Object()->SendUp("SelectItem", Object()); }

void ChallengeStepController::Controller_OnQuestClosed(AwardList, Ref<PlxPlayerQuest>) { SetCompleted(true); }

void ChallengeStepController::OnDestroy() {
  if (questController) {
    questController->OnQuestStarted.Remove(this, &ChallengeStepController::Controller_OnQuestStarted);
    questController->OnQuestClosed.Remove(this, &ChallengeStepController::Controller_OnQuestClosed);
  }
  if (go) {
    if (const auto button = go->FindInChildren<Button>(Inactive::Include))
      DestinationController::RemoveSubscriber(button);
  }
}

}  // namespace pelluna
