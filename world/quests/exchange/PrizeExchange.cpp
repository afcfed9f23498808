/*
 * Shows a timed event's counts, prices and prizes, and plays out a claim. Start launches three
 * independent loads; within ShowCounts the order matters, since the prices are compared with the
 * count fetched first. The rule sets drive the display: claim sets give both the price buttons and
 * the prize boxes, while a collectable set gives the daily total. OnRedeemPrize claims first and
 * then starts Exchange, which animates a result that is already settled. The dock permissions
 * taken in Start are given back when the light ends or the panel is destroyed, whichever comes
 * first.
 */
#include "world/quests/exchange/PrizeExchange.h"

#include <algorithm>

#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/rules/RulePropertyParser.h"
#include "client/session/rules/RuledAssetSet.h"
#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/hud/GUIStackController.h"
#include "core/diagnostics/Error.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/awards/AwardController.h"
#include "world/items/awards/AwardItemIcon.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(PrizeExchange);

namespace {

using Self = PrizeExchange;

// Pauses in seconds, and how often each part of the light repeats; ExchangeSteps puts them
// together.
constexpr float kAllFlashWait = 0.4f;
constexpr float kRunningWait = 0.2f;
constexpr float kStopWait = 0.3f;
constexpr float kWinnerWait = 0.41f;
constexpr int kAllFlashes = 2;
constexpr int kRunningPasses = 2;
constexpr int kWinnerFlashes = 3;

bool Names(const Ref<RuledAsset>& asset, const char* part) {
  return asset && asset->item && asset->item->name.Contains(part);
}

bool IsClaimSet(const Ref<RuledAssetSet>& set) { return set && set->expression == Self::kClaimSet; }

// A claim set lists its cost and its prizes together. Assets whose item name contains "Redeemable"
// are the cost.
List<Ref<RuledAsset>> PricesOf(const Ref<RuledAssetSet>& set) {
  return set->ruledAssets.Where([](const auto& asset) { return Names(asset, Self::kRedeemable); });
}

// The rest of the set. An asset without an item counts as a prize, since Names is false for it.
List<Ref<RuledAsset>> PrizesOf(const Ref<RuledAssetSet>& set) {
  return set->ruledAssets.Where([](const auto& asset) { return asset && !Names(asset, Self::kRedeemable); });
}

void SetFace(const Weak<Button>& button, const String& label, bool enabled) {
  if (!button) return;
  button->SetInteractable(enabled);
  // The label is found even while it is inactive.
  if (const auto text = button->Object()->FindInChildren<Label>(Inactive::Include)) text->SetText(label);
}

}  // namespace

void PrizeExchange::Describe(Type<PrizeExchange>& type) {
  type.Field("total", &Self::total).Field("footer", &Self::footer);
  type.Field("collectableImage", &Self::collectableImage).Field("backgroundImage", &Self::backgroundImage);
  type.Field("redeemCount", &Self::redeemCount).Field("awardsContent", &Self::awardsContent);
  type.Field("dailyTotal", &Self::dailyTotal).Field("timeLeft", &Self::timeLeft);
  type.Operation("OnRedeemPrize", &Self::OnRedeemPrize);
}

List<Self::Price> PrizeExchange::PriceButtons(const List<Ref<RuledAssetSet>>& sets, int held, int buttons) {
  List<Price> faces;
  // Each button starts as a disabled "0", so those without a price need no further step.
  for (int index = 0; index < buttons; ++index) faces.Add({"0", false});
  int next = 0;
  for (const auto& set : sets) {
    if (!IsClaimSet(set)) continue;
    for (const auto& price : PricesOf(set)) {
      if (next >= buttons) break;
      // The sign of the amount is dropped. Holding 5 against amounts of -3 and -10 with three
      // buttons gives "Use 3" enabled, "Use 10" disabled and "0" disabled.
      const int cost = std::abs(price->amount);
      faces[next++] = {fmt::format("Use {}", cost), held >= cost};
    }
  }
  return faces;
}

// For three prizes and winner 1: two flashes of all, two passes over the three, a dark beat, prize
// 0, a stop on prize 1 and three more flashes of it. That is 14 steps and about 3.9 seconds. With
// no prizes, the two flashes of all and the dark beat remain.
List<Self::Flash> PrizeExchange::ExchangeSteps(int prizes, int winner) {
  List<Flash> steps;
  for (int time = 0; time < kAllFlashes; ++time) steps.Add({Flash::kAll, kAllFlashWait});
  for (int pass = 0; pass < kRunningPasses; ++pass) {
    for (int prize = 0; prize < prizes; ++prize) steps.Add({prize, kRunningWait});
  }
  steps.Add({Flash::kNone, kRunningWait});
  for (int prize = 0; prize < std::min(winner, prizes); ++prize) steps.Add({prize, kRunningWait});
  if (winner < prizes) {
    steps.Add({winner, kStopWait});
    for (int time = 0; time < kWinnerFlashes; ++time) steps.Add({winner, kWinnerWait});
  }
  return steps;
}

String PrizeExchange::TimeLeftText(DateTime end, DateTime now) {
  // A window without an end carries a date in the year 9999, for which a countdown would mean
  // nothing.
  if (end >= DateTime(9999, 1, 1)) return String();
  return TimeLeftText(end - now);
}

String PrizeExchange::TimeLeftText(TimeSpan left) {
  // An event that is over reads "0 days 0 hours" instead of negative numbers; 50 hours left read
  // "2 days 2 hours".
  if (left < TimeSpan::Zero()) left = TimeSpan::Zero();
  return fmt::format("{} days {} hours", left.Days(), left.Hours());
}

void PrizeExchange::Initialize(const Weak<QuestController>& quest, bool) { controller = quest; }

// Throws even after Initialize has set the quest, so code that handles panels through IQuestView
// must not ask this one for it.
Weak<QuestController> PrizeExchange::GetQuestController() const {
  throw NotImplementedError("The prize exchange does not give its quest");
}

void PrizeExchange::Start() {
  if (!controller) return;
  if (const auto settings = controller->GetQuestSettings().As<BlitzEventSettings>(); settings && footer)
    footer->SetText(settings->footer);
  // A set that keeps only the dock in view, so that what it holds can still be reached while the panel is open.
  if (const auto stack = GUIStackController::Current())
    permissions = stack->AddPermissions({GUIElement::ItemDock}, true);
  ShowCounts();
  ShowTimeLeft();
  ShowBackground();
}

Promise<> PrizeExchange::ShowCounts() {
  const Weak<QuestController> quest = controller;
  // Has to be known before ShowPrices, which enables buttons by it.
  currentCount = co_await quest->GetQuestItemsCount(kRedeemable);
  if (total) total->SetText(currentCount);
  const auto sets = co_await quest->GetAwardsSets();
  co_await ShowPrices(sets);
  ShowPrizes(sets);
  if (!sets.Any(IsClaimSet)) HideTrading();
  co_await ShowCollectableIcon();
}

Promise<> PrizeExchange::ShowPrices(List<Ref<RuledAssetSet>> sets) {
  const auto faces = PriceButtons(sets, currentCount, redeemCount.Count());
  for (int index = 0; index < faces.Count(); ++index)
    SetFace(redeemCount[index], faces[index].label, faces[index].enabled);
  for (const auto& set : sets) {
    // The daily total comes from a set that is not a claim but names the collectable: 4 collected
    // of a quantity of 10 reads "4/10".
    if (IsClaimSet(set) || !set->expression.Contains(kCollectable)) continue;
    const int collected = co_await controller->GetQuestItemsCount(kCollectable);
    if (dailyTotal) dailyTotal->SetText(fmt::format("{}/{}", collected, set->quantity));
  }
}

// Goes from the first rule that names the collectable, through its object ids, to the asset
// containers and the first PNG of the first container. A missing link leaves the image as it is.
Promise<> PrizeExchange::ShowCollectableIcon() {
  const auto objects = co_await controller->GetQuestRuledObjects({}, true);
  const auto collectable = objects.Find([](const auto& object) { return object->expression.Contains(kCollectable); });
  if (!collectable || collectable->oids.IsEmpty()) co_return;
  const auto containers =
      co_await GetSessionContext()->AddService<TemplateCacheService>()->GetAssetsByOIDs(collectable->oids);
  const auto first = containers.FirstOrDefault();
  const auto pictures = first && first->assetMap ? first->assetMap.Get(AssetKinds::kPng) : nullptr;
  if (pictures && !pictures.IsEmpty() && collectableImage)
    co_await DownloadManager::LoadRawImage(pictures.First(), collectableImage, false);
}

Promise<> PrizeExchange::ShowTimeLeft() {
  const auto rules = co_await controller->GetUnlockRules({});
  const auto window = RulePropertyParser::GetDateInterval(rules);
  // The interval holds the start and then the end; with anything but two dates the label is left
  // alone.
  if (timeLeft && window.Count() == 2) timeLeft->SetText(TimeLeftText(window[1], PibbTime::Time()));
}

Promise<> PrizeExchange::ShowBackground() {
  const auto pictures = controller->GetQuest()->assetMap.Get(AssetKinds::kPng);
  if (!pictures) co_return;
  // The loop waits between loads, so it walks a copy of the list. Pictures with "icon" in their
  // name, in any case, are passed over; the others load into the same image in turn.
  for (const Ref<PlxAsset>& picture : pictures.Clone()) {
    if (Text::ToLower(picture->resName.View()).find("icon") != std::string::npos) continue;
    co_await DownloadManager::LoadRawImage(picture, backgroundImage, false);
  }
}

void PrizeExchange::ShowPrizes(const List<Ref<RuledAssetSet>>& sets) {
  const auto prize = Resources::Load<Template>(kPrizeTemplate);
  int claim = 0;
  for (const auto& set : sets) {
    if (!IsClaimSet(set)) continue;
    // Counted before the container is checked, so a missing box skips its own set and later sets
    // still land in theirs.
    const int container = claim++;
    if (container >= awardsContent.Count() || !awardsContent[container]) continue;
    for (const auto& asset : PrizesOf(set)) {
      const auto made = Instantiate(prize, awardsContent[container]);
      if (const auto icon = made ? made->GetComponent<AwardItemIcon>() : nullptr) icon->SetData(asset);
    }
  }
}

// An event that gives its prizes otherwise, for finding all it hides, has nothing to trade: its empty prize boxes and
// price buttons go, with the rows that hold them, and the counts and the footer stay.
void PrizeExchange::HideTrading() {
  List<Weak<SceneObject>> shown = List<Weak<SceneObject>>::Create();
  for (const auto& container : awardsContent) shown.Add(container);
  for (const auto& button : redeemCount) shown.Add(button ? button->Object() : nullptr);
  for (const auto& each : shown) {
    if (!each) continue;
    each->SetActive(false);
    // A box placed directly under the panel has the panel itself as its parent, and hiding that
    // would hide the counts and the footer too.
    if (const auto row = each->Parent(); row && row != Object()) row->SetActive(false);
  }
}

Promise<> PrizeExchange::OnRedeemPrize(int) {
  const Weak<QuestController> quest = controller;
  if (!quest || claiming || exchange.IsRunning()) co_return;
  // Set before the wait, so a second press during the request returns early. A failure or an empty
  // answer clears it for another try; after a win it stays set while the light runs and the panel
  // is asked to close.
  claiming = true;
  List<Ref<PlxQuestAwardElement>> awards;
  try {
    awards = co_await quest->SendEvent(kClaimEvent, {}, {}, 1, false);
  } catch (...) {
    claiming = false;
    throw;
  }
  // The panel may have been closed while the request was under way.
  if (!Object()) co_return;
  if (!awards || awards.IsEmpty()) {
    claiming = false;
    co_return;
  }
  itemsWon = awards;
  // The position among the box's children, which is how Light counts as well. The first award is
  // looked up by its oid, and 0 stands if no icon matches.
  int winner = 0;
  if (!awardsContent.IsEmpty() && awardsContent[0]) {
    const auto prizes = awardsContent[0]->Children();
    for (int index = 0; index < static_cast<int>(prizes.size()); ++index) {
      const auto icon = prizes[index]->GetComponent<AwardItemIcon>();
      if (icon && icon->getOid() == awards.First()->oid) {
        winner = index;
        break;
      }
    }
  }
  exchange = StartRoutine(Exchange(awardsContent.IsEmpty() ? nullptr : awardsContent[0], winner));
}

void PrizeExchange::Light(const Weak<SceneObject>& container, int prize) {
  if (!container) return;
  const auto prizes = container->Children();
  for (int index = 0; index < static_cast<int>(prizes.size()); ++index) {
    // `kAll` lets every child through; otherwise just the one at the given position flashes.
    if (prize != Flash::kAll && prize != index) continue;
    if (const auto icon = prizes[index]->GetComponent<AwardItemIcon>()) icon->FlashHighlight();
  }
}

Routine PrizeExchange::Exchange(Weak<SceneObject> container, int winner) {
  const int prizes = container ? static_cast<int>(container->Children().size()) : 0;
  for (const Flash& step : ExchangeSteps(prizes, winner)) {
    if (step.prize != Flash::kNone) Light(container, step.prize);
    co_await Seconds(step.waitAfter);
  }
  RemovePermissions();
  // Copied out before OnCancel goes up, because closing the panel may take its fields away before
  // the award is shown.
  const auto won = itemsWon;
  Object()->SendUp("OnCancel");
  AwardController::Instantiate(won, AwardController::AwardDisplayType::Default, {}, {}, {}, true);
}

void PrizeExchange::RemovePermissions() {
  if (!permissions) return;
  if (const auto stack = GUIStackController::Current()) stack->RemovePermissions(permissions);
  // Cleared so that the call from OnDestroy does nothing after Exchange has already released them.
  permissions = {};
}

void PrizeExchange::OnDestroy() {
  // Stopped first, so that the light does not go on to show an award from a destroyed panel.
  exchange.Stop();
  RemovePermissions();
}

}  // namespace pelluna
