/*
 * Runs a collection's window from opening to prizes. Initialize waits for the quest's items, fills
 * the texts, subscribes to the quest's events and branches on its status; a running quest reaches
 * ReadStateZero, which builds child windows or sets this window's own count, gauge and picture.
 * Later item events animate from currentQuantity to the new amount, so that field must keep the
 * old amount until the animations have been started. Completion hides the ways to fill the
 * collection, and closing shows the awards, asks the window to go and frees the opener for another
 * tap.
 */
#include "world/quests/collections/CollectionDetailsController.h"

#include "protocol/model/templates/PlxRuleProperty.h"
#include "world/social/collections/CollectionRequest.h"

#include <cmath>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/rules/RuledAsset.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/session/settings/quests/CollectionSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/awards/AwardController.h"
#include "world/items/prices/PayToWin.h"
#include "world/quests/collections/Collection.h"
#include "world/quests/collections/CollectionQuestController.h"
#include "world/quests/lists/LocationQuestListController.h"
#include "world/social/collections/CommunityContribution.h"

namespace pelluna {

PELLUNA_COMPONENT(CollectionDetailsController);

namespace {

// Without a session or a tier there is no discount and the full price applies.
int DiscountPercent() {
  const auto session = BaseController::GetSession();
  const auto tier = session ? session->GetCurrentTier() : nullptr;
  return tier ? tier->purchaseDiscount : 0;
}

float DiscountFactor(int discountPercent) { return 1.0f - static_cast<float>(discountPercent) / 100.0f; }

// Matches a part of the name, so "Collectable" also finds "Shared.Collectable"; the first match in
// list order wins. A missing list gives null.
Ref<PlxPlayerQuestObject> FirstNamed(const List<Ref<PlxPlayerQuestObject>>& items, const String& part) {
  if (!items) return nullptr;
  return items.Find([&](const auto& item) { return item && item->item && item->item->name.Contains(part); });
}

}  // namespace

void CollectionDetailsController::Describe(Type<CollectionDetailsController>& type) {
  using Self = CollectionDetailsController;
  type.Field("socialRequestList", &Self::socialRequestList).Field("title", &Self::title);
  type.Field("description", &Self::description).Field("endTextMonth", &Self::endTextMonth);
  type.Field("endTextDay", &Self::endTextDay).Field("prizes", &Self::prizes).Field("questImage", &Self::questImage);
  type.Field("prizeNames", &Self::prizeNames).Field("gauge", &Self::gauge).Field("progressText", &Self::progressText);
  type.Field("collectible", &Self::collectible).Field("skip", &Self::skip).Field("skipPrice", &Self::skipPrice);
  type.Field("contribute", &Self::contribute).Field("collectibleImage", &Self::collectibleImage);
  type.Field("status", &Self::status).Field("redeemButton", &Self::redeemButton).Field("askFriends", &Self::askFriends);
  type.Operation("OnSkip", &Self::OnSkip).Operation("OnContribute", &Self::OnContribute);
  type.Operation("AskFriendsForHelp", &Self::AskFriendsForHelp).Operation("OnCloseQuest", &Self::OnCloseQuest);
}

// Months count from 1 and the table from 0, so 3 reads names[2], "March". Anything outside 1 to 12
// gives an empty text.
String CollectionDetailsController::MonthName(int month) {
  static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? names[month - 1] : "";
}

// Rounds up after the discount: 2.5 points at 25 percent off is 1.875, shown as 2.
int32_t CollectionDetailsController::UnitPrice(float pointsPerUnit, int discountPercent) {
  return static_cast<int32_t>(std::ceil(DiscountFactor(discountPercent) * pointsPerUnit));
}

// Rounds up once, after multiplying by the units, so the rest can cost less than the same units
// bought singly: 10 units of 2.5 points at 25 percent off come to 18.75, so 19, where ten single
// prices of 2 make 20.
int32_t CollectionDetailsController::RestPrice(float pointsPerUnit, int discountPercent, float units) {
  return static_cast<int32_t>(std::ceil(DiscountFactor(discountPercent) * pointsPerUnit * units));
}

// Gives the index of the status picture to show. With nothing collected it is 0 while the quest is
// started and 1 otherwise; with something collected it is 2 while started or completed and 3 in
// other states, such as closed.
int CollectionDetailsController::StatusNumber(bool hasCollected, int questState) {
  const auto state = static_cast<PlxQuestState::PlxValue>(questState);
  const bool started = state == PlxQuestState::PlxValue::STARTED;
  if (!hasCollected) return started ? 0 : 1;
  return started || state == PlxQuestState::PlxValue::COMPLETED ? 2 : 3;
}

void CollectionDetailsController::Initialize(const Weak<CollectionQuestController>& controller,
                                             const Weak<Collection>& opener) {
  questController = controller;
  parent = opener;
  if (!questController) return;
  questController->InvalidateCaches();
  questController->GetQuestItems().Done(this, [this](const QuestItems&) {
    // The answer may come after the quest's object is gone, so the reference is tested again.
    if (!questController) return;
    // Set before any branch below runs, since GetInitialState and the item handler find the
    // counted item by this name.
    collectableString = questController->GetQuest()->isMultiplayer ? "Shared.Collectable" : "Collectable";
    const auto settings = questController->Settings();
    if (description) description->SetText(settings->description);
    if (title) title->SetText(settings->description);
    if (skip) skip->onClick.Add(this, &CollectionDetailsController::OnSkip);
    if (contribute) contribute->onClick.Add(this, &CollectionDetailsController::OnContribute);
    if (skipPrice) skipPrice->SetText(UnitPrice(questController->GetQuest()->epoints, DiscountPercent()));

    questController->GetUnlockRules({}).Done(this, [this](const Ref<PlxRuleProperty>& rules) {
      const DateTime end = RulePropertyParser::GetEndDate(rules);
      if (endTextDay) endTextDay->SetText(end.Day());
      if (endTextMonth) endTextMonth->SetText(MonthName(end.Month()));
    });
    if (const auto picture = DownloadManager::FirstAsset(questController->GetQuest(), AssetKinds::kPng);
        picture && questImage)
      DownloadManager::LoadRawImage(picture, questImage, true);

    // Added and updated items share one handler: it ignores its arguments and reads the whole item
    // list again, so both cases end in the same count.
    questController->OnQuestItemAdded.Add(this, &CollectionDetailsController::QuestController_OnQuestItemAdded);
    questController->OnQuestItemUpdated.Add(this, &CollectionDetailsController::QuestController_OnQuestItemAdded);
    questController->OnItemsAwarded.Add(this, &CollectionDetailsController::QuestController_OnItemsAwarded);
    questController->OnQuestCompleted.Add(this, &CollectionDetailsController::QuestController_OnQuestCompleted);
    questController->OnQuestClosed.Add(this, &CollectionDetailsController::QuestController_OnQuestClosed);
    questController->OnQuestPayed.Add(this, &CollectionDetailsController::QuestController_OnQuestPayed);

    using State = PlxQuestState::PlxValue;
    // Comes after the subscriptions, because some branches start or close the quest and the window
    // has to hear the events that follow.
    switch (questController->GetQuestStatus()) {
      case State::ACCEPTED:
        // Subscribed before StartQuest, so a start that is answered at once is not missed. Awards
        // and progress wait for that answer.
        questController->OnQuestStarted.Add(this, &CollectionDetailsController::QuestController_OnQuestStarted);
        questController->StartQuest();
        break;
      case State::COMPLETED: QuestCompleted(false); break;
      case State::CLOSED:
      case State::CLOSED_FAIL: QuestClosed(); break;
      case State::FAILED:
      // A failed or aborted quest is not displayed but closed straight away; the closed event then
      // leads to DisplayAwards, which asks the window to go.
      case State::ABORTED: OnCloseQuest(); break;
      case State::NOT_AN_INSTANCE: QuestLocked(); break;
      default: InitializeAwards(); ReadStateZero();
    }
  });
}

void CollectionDetailsController::QuestController_OnQuestStarted(List<Ref<PlxSpawnedItem>>) {
  // Serves a single start, so it unsubscribes before going on as an already started quest would.
  questController->OnQuestStarted.Remove(this, &CollectionDetailsController::QuestController_OnQuestStarted);
  InitializeAwards();
  ReadStateZero();
}

void CollectionDetailsController::InitializeAwards() {
  questController->GetAwards().Done(this, [this](const List<Ref<RuledAsset>>& awards) {
    int slot = 0;
    for (const auto& award : awards) {
      // The slot moves on only for awards that have a picture, so pictures fill the places without
      // gaps: if the second of three awards has none, the third takes place 1. Awards beyond the
      // last place are dropped.
      if (!award || !award->image || slot >= prizes.Count()) continue;
      if (const auto picture = prizes[slot++]) DownloadManager::LoadRawImage(award->image, picture, true);
    }
    for (int i = 0; i < prizeNames.Count() && i < awards.Count(); ++i) {
      const Weak<Label> name = prizeNames[i];
      if (!name || !awards[i] || !awards[i]->json) continue;
      DownloadManager::LoadAsset<ItemDescriptor>(awards[i]->json).Done(this, [name](const Ref<ItemDescriptor>& item) {
        if (name && item) name->SetText(item->ItemName);
      });
    }
  });
}

void CollectionDetailsController::ReadStateZero() {
  // A collection made of others shows their windows instead of reading a count of its own.
  if (questController->HasChildren()) return PopulateChildren();
  questController->GetQuestItems().Done(this, [this](const QuestItems& items) {
    GetInitialState(items);
    if (questController->Settings()->internalContribution) AddOpeningContribution();
  });
}

// Counts the visit itself as a contribution of one unit, then tries to claim friends' help, and
// shows what both gave in a single awards window.
Promise<> CollectionDetailsController::AddOpeningContribution() {
  const AwardList added = co_await questController->AddQuestItem(kOpeningContribution, 1);
  // The quest may have gone while the unit was being added, and the claim below needs it.
  if (!questController) co_return;
  // Friends' help that cannot be claimed now still leaves what the visit gave.
  const auto claim = questController->ClaimSocialRequest();
  // Works on a clone, so adding the visit's awards does not alter the list held by the claim.
  AwardList shown = co_await claim.Succeeds() && claim.Value() ? claim.Value().Clone() : AwardList::Create();
  if (added) shown.AddRange(added);
  AwardController::Instantiate(shown, AwardController::AwardDisplayType::Default);
}

void CollectionDetailsController::GetInitialState(const QuestItems& questItems) {
  if (!gauge || !progressText) return;
  for (const auto& collectable : questController->GetCollectables()) {
    // Takes the largest amount, not the sum: collectables of 10 and 25 give a goal of 25. The id
    // comes from the first collectable that has one, and it is the one that payments name later.
    totalCollectibles = std::max(totalCollectibles, static_cast<float>(collectable->totalAmount));
    if (!collectibleId) collectibleId = collectable->oids.FirstOrDefault();
  }
  if (const auto collected = FirstNamed(questItems, collectableString)) currentQuantity = collected->quantity;
  // A goal of 0 would divide by zero, so the gauge stays empty then; 5 of 20 fills it to 0.25.
  gauge->SetFill(totalCollectibles > 0 ? static_cast<float>(currentQuantity) / totalCollectibles : 0);
  ShowProgressText();
  SetCollectibleImage();
  PopulateState(questItems);
}

void CollectionDetailsController::ShowProgressText() {
  if (progressText) progressText->SetText(fmt::format("{} / {}", currentQuantity, totalCollectibles));
}

void CollectionDetailsController::PopulateState(const QuestItems& questItems) {
  if (!questController || !questController->GetQuest()->isMultiplayer) return;
  // Looks at the start of the name, unlike FirstNamed. "Shared.Collectable" therefore does not
  // count here, and a shared total alone leaves hasCollected false.
  const bool hasCollected = questItems && questItems.Any([](const auto& item) {
    return item && item->item && item->item->name.StartsWith("Collectable");
  });
  SetStatusImage(StatusNumber(hasCollected, static_cast<int>(questController->GetQuestStatus())));
}

// Switches on the picture at this index and the others off; a number past the end leaves them all
// off.
void CollectionDetailsController::SetStatusImage(int number) {
  for (int i = 0; i < status.Count(); ++i) {
    if (status[i]) status[i]->SetActive(i == number);
  }
}

void CollectionDetailsController::SetCollectibleImage() {
  if (!collectibleImage) return;
  // Looked up once and kept. OnContribute reads the same id to fill its panel.
  if (!contributorId) {
    if (const auto first = questController->GetContributors().FirstOrDefault())
      contributorId = first->oids.FirstOrDefault();
  }
  // A collection that takes nothing from the inventory has no picture of it.
  if (!contributorId) return;
  GetContributorItems(contributorId).Done(this, [this](const List<Ref<PlxPlayerItem>>& items) {
    if (!items.IsEmpty() && items.First()->item && collectibleImage)
      DownloadManager::LoadDefaultRawImage(items.First()->item, collectibleImage, false);
  });
}

// Gives the player's own items of this kind, or, when there are none, a placeholder resolved from
// the template cache so that the caller still has an item to draw. A filled list is therefore no
// proof that the player owns one.
Promise<List<Ref<PlxPlayerItem>>> CollectionDetailsController::GetContributorItems(PlxOID itemId) {
  const auto context = GetSessionContext();
  if (!context) throw Rejected();
  const auto owned = co_await context->AddService<DockServices>()->GetInventoryByItemId(itemId);
  if (owned && !owned.IsEmpty()) co_return owned;
  const auto placeholder = New<PlxPlayerItem>();
  placeholder->itemID = itemId;
  co_return co_await context->AddService<TemplateCacheService>()->Resolve(List<Ref<PlxPlayerItem>>{placeholder});
}

void CollectionDetailsController::PopulateChildren() { CreateChildren(); }

// Starts the children's downloads together and waits for them all before making any window, so the
// windows appear in the children's order whichever load ends first.
Promise<> CollectionDetailsController::CreateChildren() {
  std::vector<std::pair<Weak<CollectionQuestController>, Promise<Ref<Template>>>> windows;
  for (const auto& child : questController->GetChildren()) {
    const auto collection = child ? child->FindInChildren<CollectionQuestController>(Inactive::Include) : nullptr;
    if (!collection) continue;
    const auto quest = collection->GetQuest();
    if (!quest || !quest->assetMap.Contains(AssetKinds::kTemplate)) continue;
    const String name = collection->Settings()->collectionUIPrefab;
    const auto asset = collection->TemplateNamed(name);
    // A child without an asset is left out on its own and does not hold back the others.
    if (!asset) {
      Log::Warning("Cannot download asset {}", name);
      continue;
    }
    windows.emplace_back(collection, DownloadManager::LoadAsset<Template>(asset).Fail(kNoOwner, [asset](const Reason&) {
      Log::Warning("Cannot download asset {}", asset->resName);
    }));
  }
  std::vector<PromiseBase> loads;
  for (const auto& [collection, load] : windows) loads.push_back(load);
  // One failed download means no child windows at all. This window may also have been destroyed
  // during the wait, leaving nothing to attach them to.
  if (!co_await All(loads).Succeeds() || !Object()) co_return;
  for (const auto& [collection, load] : windows) {
    // A child quest can disappear during the wait too, even though its template has loaded.
    if (!collection) continue;
    const Weak<SceneObject> window = pelluna::Instantiate(load.Value(), Object());
    // Each child window runs the same Initialize with its own quest and opener, so a child that
    // has children builds theirs in turn.
    if (const auto details = window->FindInChildren<CollectionDetailsController>(Inactive::Include))
      details->Initialize(collection, collection->Object()->GetComponent<Collection>());
  }
}

void CollectionDetailsController::QuestLocked() {
  if (progressText) {
    questController->GetUnlockRules({}).Done(this, [this](const Ref<PlxRuleProperty>& rules) {
      const DateTime start = RulePropertyParser::GetStartDate(rules);
      if (!progressText) return;
      // A start date without a year means that the quest waits for the stage before it, not for a
      // day. A start on 5 March reads "Opens 5 March".
      progressText->SetText(start.Year() == kMissingYear
                                ? String("Complete previous stage to open.")
                                : String(fmt::format("Opens {} {}", start.Day(), MonthName(start.Month()))));
    });
  }
  if (gauge) gauge->SetFill(0);
  if (contribute) contribute->Object()->SetActive(false);
}

void CollectionDetailsController::QuestClosed() {
  HideWaysToFill();
  if (progressText) progressText->SetText("Completed!");
  if (gauge) gauge->SetFill(1);
  // Chooses the status picture once the items arrive. For a closed shared quest that is 3 if the
  // player collected something and 1 if not.
  questController->GetQuestItems().Done(this, &CollectionDetailsController::PopulateState);
  SetCollectibleImage();
  InitializeAwards();
}

// With `update` false the window has just opened on a finished quest and must still load its
// children, pictures and prizes. With true the quest finished while the window was open, where the
// opening has already seen to them.
void CollectionDetailsController::QuestCompleted(bool update) {
  if (!update) {
    if (questController->HasChildren()) PopulateChildren();
    SetCollectibleImage();
    InitializeAwards();
    questController->GetQuestItems().Done(this, &CollectionDetailsController::PopulateState);
  }
  HideWaysToFill();
  if (progressText) progressText->SetText("Completed!");
  if (gauge) gauge->SetFill(1);
  // With no button to redeem with, the player could not close the quest from here, so it is closed
  // at once and the closed event brings the awards.
  if (!redeemButton) {
    questController->CloseQuest();
    return;
  }
  // Stays empty for a quest without children that is neither completed nor failed, and the button
  // is then left as it is. A quest with children gets a caption either way.
  String caption;
  if (questController->HasChildren()) {
    caption = questController->IsCompleted() ? "Redeem" : "Close";
  } else if (questController->IsCompleted()) {
    caption = "Redeem";
  } else if (questController->IsFailed()) {
    caption = "Close";
  }
  if (caption.IsEmpty()) return;
  if (const auto label = redeemButton->FindInChildren<Label>(Inactive::Include)) label->SetText(caption);
  redeemButton->Object()->SetActive(true);
}

void CollectionDetailsController::HideWaysToFill() {
  if (contribute) contribute->Object()->SetActive(false);
  // A full collection takes no more, so paying to finish it would only cost the player, and friends have nothing
  // left to help with.
  if (skip) skip->Object()->SetActive(false);
  if (skipPrice) skipPrice->Object()->SetActive(false);
  if (askFriends) askFriends->Object()->SetActive(false);
}

void CollectionDetailsController::QuestController_OnQuestCompleted(Ref<PlxPlayerQuest>) { QuestCompleted(true); }

void CollectionDetailsController::QuestController_OnQuestItemAdded(Ref<PlxPlayerQuestObject>, int) {
  if (!questController->IsStarted()) return;
  questController->GetQuestItems().Done(this, [this](const QuestItems& items) {
    if (const auto collected = FirstNamed(items, collectableString)) {
      // ReleaseItems has to start first: it takes its starting count from currentQuantity, which
      // DisplayProgress overwrites with the new one.
      StartRoutine(ReleaseItems(collected));
      DisplayProgress(collected);
    }
    PopulateState(items);
  });
}

Routine CollectionDetailsController::ReleaseItems(Ref<PlxPlayerQuestObject> newItem) {
  if (!collectible) co_return;
  // Copied before the first wait, because currentQuantity changes while the icons are still coming
  // out.
  const int from = currentQuantity;
  const auto picture = DownloadManager::FirstAsset(questController->GetQuest(), AssetKinds::kPng);
  // One icon for each new unit, spaced by kIconSeconds: going from 3 to 6 makes three. If the
  // quantity has not grown, none appear.
  for (int unit = from; unit < newItem->quantity; ++unit) {
    const Weak<SceneObject> icon = pelluna::Instantiate(collectible, collectible->Parent(), Keep::Local);
    icon->SetActive(true);
    if (const auto raw = icon->GetComponent<RawPicture>(); raw && picture)
      DownloadManager::LoadRawImage(picture, raw, true);
    co_await Seconds(kIconSeconds);
  }
}

void CollectionDetailsController::DisplayProgress(const Ref<PlxPlayerQuestObject>& newItem) {
  // Passes on the share that was gained, not the new level, and so must run before currentQuantity
  // is replaced. Going from 3 to 5 of 20 adds 0.1.
  if (totalCollectibles > 0)
    StartRoutine(IncreaseGauge(static_cast<float>(newItem->quantity - currentQuantity) / totalCollectibles));
  currentQuantity = newItem->quantity;
  ShowProgressText();
}

// `target` is the amount to add, split evenly over kGaugeSteps.
Routine CollectionDetailsController::IncreaseGauge(float target) {
  for (int step = 0; step < kGaugeSteps; ++step) {
    // Reads the gauge afresh at each step, so two routines running at once add up instead of
    // overwriting each other. The clamp holds the fill between 0 and 1.
    if (gauge) gauge->SetFill(std::clamp(gauge->Fill() + target / kGaugeSteps, 0.0f, 1.0f));
    co_await Seconds(kGaugeStepSeconds);
  }
}

void CollectionDetailsController::QuestController_OnItemsAwarded(AwardList awards) {
  // Awards given while the quest runs are shown here. Those of a completed or closed quest are
  // left to the closed event, which shows its own list.
  if (!questController->IsClosed() && !questController->IsCompleted()) DisplayAwards(awards);
}

void CollectionDetailsController::QuestController_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest>) {
  DisplayAwards(awards);
  // Tested again because DisplayAwards has just asked the window to go and run the opener's Reset.
  if (questController) questController->UnSpawnItems();
}

// Shows the awards, if there are any, and in either case asks for this window to be cancelled and
// lets the opener open a new one.
void CollectionDetailsController::DisplayAwards(const AwardList& awards) {
  if (awards && !awards.IsEmpty()) {
    const auto window = AwardController::Instantiate(awards, AwardController::AwardDisplayType::Default);
    if (window && questController && questController->IsClosed()) {
      const Weak<CollectionQuestController> quest = questController;
      // Tied to the quest and not to this window, which is asked to go just below and may be gone
      // when the callback runs. A closed quest leaves the location's list at that point, not
      // before.
      window->RegisterCallback({quest, [quest] {
                                  if (!quest) return;
                                  if (const auto list = quest->FindInParents<LocationQuestListController>())
                                    list->RemoveQuestAndRefresh(quest->GetQuest()->oid);
                                }});
    }
  }
  Object()->SendUp("OnCancel");
  if (parent) parent->Reset();
}

void CollectionDetailsController::OnCloseQuest() {
  if (questController) questController->CloseQuest();
}

void CollectionDetailsController::SetSkipInteractable(bool interactable) {
  if (skip) skip->SetInteractable(interactable);
}

void CollectionDetailsController::SetContributeInteractable(bool interactable) {
  if (contribute) contribute->SetInteractable(interactable);
}

void CollectionDetailsController::OnSkip() {
  // Off while the dialog is up, so a second tap cannot open another. Cancelling or a payment event
  // turns it on again, as does a dialog that fails to load.
  SetSkipInteractable(false);
  // The window stands at the top of the scene, so its dialogs do too.
  const Weak<SceneObject> dialog = LoadControl::Instantiate(kSkipDialog, true);
  if (!dialog) return SetSkipInteractable(true);
  if (const auto okCancel = dialog->FindInChildren<OkCancelUIScript>(Inactive::Include)) {
    // OK buys a single unit and the extra action buys everything left, matching the two prices set
    // below.
    okCancel->OnOKCallback({this, &CollectionDetailsController::OnPayOneAccepted});
    okCancel->OnActionCallback({this, &CollectionDetailsController::OnPayAllAccepted});
    okCancel->OnCancelCallback({this, &CollectionDetailsController::OnPayCancelled});
  }
  if (const auto prices = dialog->FindInChildren<PayToWinExtended>(Inactive::Include)) {
    const float points = questController->GetQuest()->epoints;
    prices->SetPrice(UnitPrice(points, DiscountPercent()));
    // With a goal of 20 and 12 collected, 8 units remain; at 2.5 points and 25 percent off they
    // cost 15, beside 2 for a single one.
    prices->SetPriceExtended(
        RestPrice(points, DiscountPercent(), totalCollectibles - static_cast<float>(currentQuantity)));
  }
}

void CollectionDetailsController::OnPayOneAccepted() { questController->PayToComplete(collectibleId, 1, false); }

// Works out the units left when the player answers, not when the dialog opened, so anything
// collected in between is not paid for again.
void CollectionDetailsController::OnPayAllAccepted() {
  questController->PayToComplete(collectibleId,
                                 static_cast<int>(totalCollectibles - static_cast<float>(currentQuantity)), true);
}

void CollectionDetailsController::OnPayCancelled() { SetSkipInteractable(true); }
void CollectionDetailsController::QuestController_OnQuestPayed(int) { SetSkipInteractable(true); }

void CollectionDetailsController::OnContribute() {
  SetContributeInteractable(false);
  const Weak<SceneObject> dialog = LoadControl::Instantiate(kContributionDialog, true);
  if (!dialog) return SetContributeInteractable(true);
  if (const auto okCancel = dialog->FindInChildren<OkCancelUIScript>(Inactive::Include)) {
    okCancel->OnOKCallback({this, &CollectionDetailsController::OnContributionAccepted});
    okCancel->OnCancelCallback({this, &CollectionDetailsController::OnContributionCancelled});
  }
  const Weak<CommunityContribution> panel = dialog->FindInChildren<CommunityContribution>(Inactive::Include);
  // The items arrive later than the dialog, which the player may have closed by then; the panel is
  // held weakly and tested for that reason.
  GetContributorItems(contributorId).Done(this, [this, panel](const List<Ref<PlxPlayerItem>>& items) {
    if (panel) panel->Initialize(items, questController);
  });
}

// Either answer merely gives the button back. The count and gauge move when the quest reports its
// items.
void CollectionDetailsController::OnContributionAccepted() { SetContributeInteractable(true); }
void CollectionDetailsController::OnContributionCancelled() { SetContributeInteractable(true); }

void CollectionDetailsController::AskFriendsForHelp() {
  if (!socialRequestList) return;
  // Asked again while it shows, the list starts clean: it counts the day's requests anew on every opening.
  socialRequestList->SetActive(false);
  socialRequestList->SetActive(true);
  if (const auto list = socialRequestList->GetComponent<CollectionRequest>()) list->Initialize(questController);
}

// Undoes the subscriptions made in Initialize, since the quest can outlive its window. The start
// event is among them because the window may go before the start is answered.
void CollectionDetailsController::OnDestroy() {
  if (!questController) return;
  questController->OnQuestItemAdded.Remove(this, &CollectionDetailsController::QuestController_OnQuestItemAdded);
  questController->OnQuestItemUpdated.Remove(this, &CollectionDetailsController::QuestController_OnQuestItemAdded);
  questController->OnItemsAwarded.Remove(this, &CollectionDetailsController::QuestController_OnItemsAwarded);
  questController->OnQuestStarted.Remove(this, &CollectionDetailsController::QuestController_OnQuestStarted);
  questController->OnQuestCompleted.Remove(this, &CollectionDetailsController::QuestController_OnQuestCompleted);
  questController->OnQuestClosed.Remove(this, &CollectionDetailsController::QuestController_OnQuestClosed);
  questController->OnQuestPayed.Remove(this, &CollectionDetailsController::QuestController_OnQuestPayed);
}

}  // namespace pelluna
