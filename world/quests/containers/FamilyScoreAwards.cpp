/*
 * Shows the levels of a score quest as rows and lets the player claim them. The details component
 * finds the quest through the list under the session, then asks its controller for the award sets
 * and for two kinds of rule objects. Comparing these gives each row its state and the item to
 * claim. A row shows that state, and a claim adds the item to the quest and presents the awards
 * that come back.
 */
#include "world/quests/containers/FamilyScoreAwards.h"

#include "client/session/SessionManager.h"
#include "client/session/rules/RulePropertyParser.h"
#include "client/session/rules/RuledAsset.h"
#include "client/session/rules/RuledAssetSet.h"
#include "client/session/rules/RuledObject.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/scrolling/SetPage.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestKind.h"
#include "world/quests/framework/QuestPlaceholder.h"

namespace pelluna {

PELLUNA_COMPONENT(FamilyScoreQuestController);
PELLUNA_COMPONENT(FamilyScoreAwardQuestsListController);
PELLUNA_COMPONENT(FamilyScoreQuestDetails);
PELLUNA_COMPONENT(FamilyScoreAward);

const QuestKind<FamilyScoreQuestController> kFamilyScoreKind({"FamilyScore"});

// The list

Weak<FamilyScoreAwardQuestsListController> FamilyScoreAwardQuestsListController::Find() {
  const auto session = GetSession();
  if (!session || !session->Object()) return nullptr;
  for (const auto& child : session->Object()->Children()) {
    // A child awaiting destruction is still among the children; skipping it keeps a list that is
    // on its way out from being returned.
    if (child->IsMarkedForDestruction()) continue;
    if (const auto list = child->GetComponent<FamilyScoreAwardQuestsListController>()) return list;
  }
  return nullptr;
}

Weak<QuestController> FamilyScoreAwardQuestsListController::FirstQuest() const {
  const auto first = GetObjects().FirstOrDefault();
  return first ? first->GetComponent<QuestController>() : nullptr;
}

// The event is raised after the base has finished, and on failure too, so a listener cannot
// conclude from it that FirstQuest returns a quest.
void FamilyScoreAwardQuestsListController::FinalizeInitialization(bool success) {
  PlayerQuestListController::FinalizeInitialization(success);
  OnCollectionInitialized.Raise();
}

// The list of levels

void FamilyScoreQuestDetails::Describe(Type<FamilyScoreQuestDetails>& type) {
  type.Field("paginationControl", &FamilyScoreQuestDetails::paginationControl);
}

void FamilyScoreQuestDetails::Start() {
  const auto list = FamilyScoreAwardQuestsListController::Find();
  // Inactive objects are included, so the quest is found even while its placeholder is hidden. If
  // none is found, the controller stays null and Display adds no rows.
  const auto placeholder = list ? list->FindInChildren<QuestPlaceholder>(Inactive::Include) : nullptr;
  controller = placeholder ? placeholder->GetQuestController() : nullptr;
  Display();
}

Promise<> FamilyScoreQuestDetails::Display() {
  const Weak<ScrollView> scroll = FindInParents<ScrollView>();
  if (!scroll || !controller) co_return;
  scroll->SetContent(GetComponent<UiRect>());
  const auto rowTemplate = Resources::Load<Template>(kRowTemplate);
  if (!rowTemplate) co_return;
  auto sets = (co_await controller->GetAwardsSets()).Clone();
  // The order matters beyond looks: a set's position after sorting is the number used to find its
  // objective.
  sets.SortBy([](const Ref<RuledAssetSet>& set) { return set->quantity; });
  const auto levels = co_await controller->GetPlayerQuestRuledObjects(
      {FamilyScoreAwardQuestsListController::kLevelRule}, RuleType::RegularRules);
  const auto objectives = co_await controller->GetPlayerQuestRuledObjects({kObjective}, RuleType::RegularRules);
  // The component can be destroyed during the awaits above, and the rows need its object as their
  // parent.
  if (!Object()) co_return;

  int redeemed = 0;
  // Counts from 1 to match the objectives' names: the set with the smallest quantity belongs to
  // kObjectivePrefix followed by 1.
  for (int number = 1; number <= sets.Count(); ++number) {
    const auto& set = sets[number - 1];
    const String name = fmt::format("{}{}", kObjectivePrefix, number);
    const auto objective = objectives.Find([&](const auto& each) { return each->expression == name; });
    // A set and its level rule are matched by amount: a set with quantity 500 belongs to the rule
    // whose total is 500.
    const auto level = levels.Find([&](const auto& each) {
      return each->expression == FamilyScoreAwardQuestsListController::kLevelRule && each->totalAmount == set->quantity;
    });
    // A set without a level rule counts as redeemed. With five sets and rules for just three of
    // them, the pagination control gets 5 and 2.
    if (!level) ++redeemed;
    const Weak<SceneObject> row = pelluna::Instantiate(rowTemplate, Object());
    AddObject(PlxOID(set->quantity), row);
    if (const auto award = row->GetComponent<FamilyScoreAward>()) {
      // A missing objective marks the award as completed. The next flag is true for a redeemed
      // level and also for one not yet reached: at 300 of 500 it is true and hides the claim
      // button, at 500 of 500 it is false and shows it.
      award->SetAsset(controller, set, !objective, !level || level->currentAmount < level->totalAmount,
                      objective ? objective->oids.FirstOrDefault() : PlxOID());
    }
  }
  if (paginationControl) paginationControl->Initialize(sets.Count(), redeemed);
}

// A level

void FamilyScoreAward::Describe(Type<FamilyScoreAward>& type) {
  using Self = FamilyScoreAward;
  type.Field("image", &Self::image).Field("text", &Self::text).Field("points", &Self::points);
  type.Field("completedPoints", &Self::completedPoints).Field("completed", &Self::completed);
  type.Field("claimButton", &Self::claimButton);
  type.Operation("OnClaim", &Self::OnClaim);
}

void FamilyScoreAward::SetAsset(const Weak<QuestController>& quest, const Ref<RuledAssetSet>& set, bool completedAward,
                                bool redeemedAward, PlxOID item) {
  if (points) points->SetText(static_cast<int>(set->quantity));
  if (completedPoints) completedPoints->SetText(static_cast<int>(set->quantity));
  questItem = item;
  controller = quest;
  const auto first = set->ruledAssets ? set->ruledAssets.FirstOrDefault() : nullptr;
  // A level without a picture can be claimed all the same.
  if (!first || !first->image) ShowState(completedAward, redeemedAward);
  if (!first) return;
  if (first->image) {
    // The state waits for the picture, and Finally also runs when the download fails, so a broken
    // picture does not keep a level from being claimed.
    DownloadManager::LoadRawImage(first->image, image, true).Finally(this, [this, completedAward, redeemedAward] {
      ShowState(completedAward, redeemedAward);
    });
  }
  if (first->json) {
    DownloadManager::LoadAsset<ItemDescriptor>(first->json).Done(this, [this](const Ref<ItemDescriptor>& item) {
      if (text && item) text->SetText(item->ItemName);
    });
  }
}

// Only switches parts on, so a part that is to stay hidden has to be inactive in the row's
// template.
void FamilyScoreAward::ShowState(bool completedAward, bool redeemedAward) {
  if (completed && completedAward) completed->SetActive(true);
  if (claimButton && !redeemedAward) claimButton->Object()->SetActive(true);
}

void FamilyScoreAward::OnClaim() {
  // The item is empty when no objective was found for the level, and a press then does nothing.
  if (!controller || !questItem) return;
  // The row changes only once the call has succeeded; until then the claim button stays as it is.
  controller->AddQuestItem(questItem, 1).Done(this, [this](const AwardList& awards) {
    if (completed) completed->SetActive(true);
    if (claimButton) claimButton->Object()->SetActive(false);
    AwardController::Instantiate(awards, AwardController::AwardDisplayType::FamilyScore, {}, {}, {}, true);
    Object()->SendUp("OnCancel");
    // The scene's marker checks itself again.
    for (const auto& root : Scenes::AllRoots()) root->SendDown("RefreshAwardMarker");
  });
}

}  // namespace pelluna
