/*
 * Runs the dialog in which the player sells or keeps a found gem. Initialize stores the quest
 * controller and starts Fill, which loads in turn the NPC id, the gem, the number held and the
 * buy-back offer, and shows each as it arrives. Sell depends on the offer and Keep on the gem, so
 * either button does less until Fill has got that far. The static methods read price, rarity and
 * voice line from the offer's tags. After a wait the coroutines test Object() before using
 * members, since the dialog may have gone in the meantime.
 */
#include "world/items/awards/MirabelGemOffer.h"

#include <cmath>

#include "client/services/items/DockServices.h"
#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/npcs/NPCAnimationController.h"
#include "world/homes/clicks/InteractiveObject.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(MirabelGemOffer);

namespace {

/// The rule type under which the quest tells the object of its keep event.
constexpr int kKeepRuleType = -2;

bool Tagged(const PlxStoreItem& offer, const char* tag) {
  return offer.dynamicTags && offer.dynamicTags.Contains(String(tag));
}

bool TaggedAny(const PlxStoreItem& offer, std::initializer_list<const char*> tags) {
  for (const char* tag : tags) {
    if (Tagged(offer, tag)) return true;
  }
  return false;
}

}  // namespace

void MirabelGemOffer::Describe(Type<MirabelGemOffer>& type) {
  using Self = MirabelGemOffer;
  type.Field("gem", &Self::gem).Field("text", &Self::text).Field("description", &Self::description);
  type.Field("price", &Self::price).Field("quantityText", &Self::quantityText);
  type.Operation("OnSell", &Self::OnSell).Operation("OnKeep", &Self::OnKeep);
}

void MirabelGemOffer::OnEnable() {
  OkCancelUIScript::OnEnable();
  // The set kept in hudHidden marks the HUD as already hidden, so enabling the dialog again does
  // not hide it twice. OnDestroy gives the same set back.
  if (const auto stack = GUIStackController::Current(); stack && !hudHidden)
    hudHidden = stack->HideAllRegisteredGuiStackElements();
}

void MirabelGemOffer::OnDestroy() {
  if (const auto stack = GUIStackController::Current(); stack && hudHidden) stack->RemovePermissions(hudHidden);
  hudHidden = {};
  OkCancelUIScript::OnDestroy();
}

void MirabelGemOffer::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest;
  Fill();
}

// Callers must not ask this view for its quest: it throws even when a controller has been set.
Weak<QuestController> MirabelGemOffer::GetQuestController() const {
  throw NotImplementedError("The gem offer shows no quest");
}

// Each stage needs the one before it, except that a failed rules request or a missing DockServices
// is passed over. Without the first, npcId stays unset; without the second, the held count is not
// written, and the price still follows.
Promise<> MirabelGemOffer::Fill() {
  if (!controller) co_return;
  const Weak<QuestController> quest = controller;
  std::string filter = "@Action:*";
  // Replaces the star, so the filter becomes "@Action:Keep". The same text serves both the request
  // and the parsing of its answer.
  filter.replace(filter.find('*'), 1, "Keep");
  const auto rules = quest->GetPlayerQuestInfo({String(filter)}, kKeepRuleType);
  if (co_await rules.Succeeds() && Object() && rules.Value()) {
    for (const auto& objective : RulePropertyParser::GetRuledObjects(rules.Value(), String(filter), false)) {
      if (objective->totalAmount < 1 || !objective->oids || objective->oids.IsEmpty()) continue;
      // The last id that is set wins within an objective, and the first objective that yields one
      // ends the search. For the ids none, A, B the result is B.
      for (const PlxOID id : objective->oids) {
        if (id) npcId = id;
      }
      if (npcId) break;
    }
  }
  if (!Object() || !quest) co_return;

  const auto items = co_await quest->GetQuestItems();
  if (!Object() || !quest) co_return;
  const auto found = items ? items.Find([](const auto& object) {
    return object && object->item && object->item->IsAGem() && object->quantity > 0;
  })
                           : nullptr;
  // With no gem of quantity above 0 among the quest's items there is nothing to offer, so the
  // quest is told to reset and the dialog is cancelled.
  if (!found) {
    SendReset();
    OnCancel();
    co_return;
  }
  gemItem = found->item;
  if (gem) DownloadManager::LoadDefaultRawImage(gemItem, gem);
  DownloadManager::LoadText(gemItem, text, nullptr, nullptr);

  const auto context = GetSessionContext();
  if (const auto dock = context ? context->GetService<DockServices>() : nullptr) {
    const auto held = co_await dock->GetInventoryByItemId(gemItem->oid);
    if (!Object()) co_return;
    // Every unit counts: a gem that does not stack is held as one item a unit.
    int count = 0;
    if (held)
      for (const auto& item : held) count += item->quantity;
    if (quantityText) quantityText->SetText(std::to_string(count));
  }
  const auto shop = context ? context->GetService<ShopServices>() : nullptr;
  if (!shop) co_return;
  const auto offers = shop->GetBuyBackStoreItems(kGemShop, {gemItem->oid});
  // Without an offer there is no price, no voice, and nothing to sell.
  if (!co_await offers.Succeeds() || !Object() || !offers.Value() || offers.Value().IsEmpty()) co_return;
  // The first offer is the one shown and the one that Sell later hands to the shop. Until it is
  // set, OnSell does nothing.
  gemStoreItem = offers.Value().First();
  if (price) price->SetText(std::to_string(PriceOf(*gemStoreItem)));
  if (description) description->SetText(RarityOf(*gemStoreItem));
  PlayVoiceForGemOffer(*gemStoreItem);
}

int64_t MirabelGemOffer::PriceOf(const PlxStoreItem& offer) {
  // Truncation drops the fraction toward zero: a price of 15 with an adjustment of 0.75 gives
  // 11.25 and is shown as 11.
  return static_cast<int64_t>(std::trunc(offer.skillPriceAdjustment * static_cast<double>(offer.price)));
}

String MirabelGemOffer::RarityOf(const PlxStoreItem& offer) {
  // A later match overwrites an earlier one, so an offer tagged both COMMON and RARE reads "Rare".
  // With none of the three tags the word stays empty.
  String word = "";
  if (Tagged(offer, PlxStoreItem::COMMON)) word = "Common";
  if (Tagged(offer, PlxStoreItem::UNCOMMON)) word = "Uncommon";
  if (Tagged(offer, PlxStoreItem::RARE)) word = "Rare";
  return word;
}

// The three value tests cover the price tags from PRICE_BAD to PRICE_EXCELLENT. PRICE_TERRIBLE and
// PRICE_BEST belong to none of them and have their own rows in VoiceForGemOffer.
bool MirabelGemOffer::IsLowValue(const PlxStoreItem& offer) {
  return TaggedAny(offer, {PlxStoreItem::PRICE_BAD, PlxStoreItem::PRICE_WORSE, PlxStoreItem::PRICE_BELOW_AVERAGE});
}

bool MirabelGemOffer::IsAvgValue(const PlxStoreItem& offer) {
  return TaggedAny(offer, {PlxStoreItem::PRICE_AVERAGE, PlxStoreItem::PRICE_ABOVE_AVERAGE});
}

bool MirabelGemOffer::IsGoodValue(const PlxStoreItem& offer) {
  return TaggedAny(offer, {PlxStoreItem::PRICE_GOOD, PlxStoreItem::PRICE_EXCELLENT});
}

// The first row whose tag and value test both hold decides, so the order of the rows is part of
// the rule. An item of the day tagged RARE and PRICE_GOOD gets the first line, not the rare one.
// An offer tagged RARE with no price tag matches no row and gives an empty string, on which
// nothing is said.
String MirabelGemOffer::VoiceForGemOffer(const PlxStoreItem& offer) {
  using Test = bool (*)(const PlxStoreItem&);
  const auto any = [](const PlxStoreItem&) { return true; };
  const struct {
    const char* tag;
    Test value;
    const char* line;
  } rows[] = {
      {PlxStoreItem::ITEM_OF_THE_DAY, any, "congratulations_youve_founfd"},
      {PlxStoreItem::PRICE_TERRIBLE, any, "oh_dear_ive_already_bought"},
      {PlxStoreItem::COMMON, IsLowValue, "its_definitely_not_the_first"},
      {PlxStoreItem::COMMON, IsAvgValue, "seen_a_few_of"},
      {PlxStoreItem::COMMON, IsGoodValue, "a_pretty_common_gem"},
      {PlxStoreItem::UNCOMMON, IsLowValue, "hey_not_bad"},
      {PlxStoreItem::UNCOMMON, IsAvgValue, "well_done_looks_like"},
      {PlxStoreItem::UNCOMMON, IsGoodValue, "thats_pretty_good"},
      {PlxStoreItem::RARE, IsLowValue, "this_is_a_great_gem"},
      {PlxStoreItem::RARE, IsAvgValue, "look_what_you_found"},
      {PlxStoreItem::RARE, IsGoodValue, "wow_thats_really_rare"},
      {PlxStoreItem::PRICE_BEST, any, "you_dug_up_such_a_rare"},
  };
  for (const auto& row : rows) {
    if (Tagged(offer, row.tag) && row.value(offer)) return row.line;
  }
  return "";
}

void MirabelGemOffer::PlayVoiceForGemOffer(const PlxStoreItem& offer) {
  if (const String line = VoiceForGemOffer(offer); !line.IsEmpty()) Say(line);
}

void MirabelGemOffer::PlayVoiceForGemSale() { Say("good_choice_now_ive_got"); }

void MirabelGemOffer::PlayVoiceForGemKeep() { Say("no_sale_no_problem"); }

void MirabelGemOffer::Say(const String& line) {
  if (const auto keeper = Npc()) keeper->Speech(line);
}

Weak<NPCAnimationController> MirabelGemOffer::Npc() {
  // The NPC is held weakly and looked up again whenever the link is empty, so one that appears
  // later is still found.
  if (!_npc) _npc = NPCAnimationController::Find(NPCAnimationController::NPCName::mirabelOddment);
  return _npc;
}

void MirabelGemOffer::SendReset() {
  if (controller) controller->SendEvent("Do.Reset", {});
}

void MirabelGemOffer::OnSell() { Sell(); }

Promise<> MirabelGemOffer::Sell() {
  if (!gemStoreItem || !controller || !controller->GetPlayerQuest()) co_return;
  const auto context = GetSessionContext();
  const auto shop = context ? context->GetService<ShopServices>() : nullptr;
  if (!shop) co_return;
  const Weak<QuestController> quest = controller;
  gemStoreItem->requestedQuantity = -1;
  const auto selling =
      shop->BuyStoreItem(kGemShop, {gemStoreItem}, quest->GetPlayerQuest()->oid, quest->GetQuest()->oid);
  // A refused sale changes nothing here; the shop has told why.
  if (!co_await selling.Succeeds() || !Object() || !quest) co_return;
  const auto& changed = selling.Value().questObjects;
  // An answer without changed quest objects ends here, with neither a reset nor the sale line.
  if (!changed || changed.IsEmpty()) co_return;
  // The changed objects reach the quest before the reset, so the reset acts on a quest that
  // already knows of the sale.
  for (const auto& object : changed) quest->SendAsNotification(object);
  SendReset();
  PlayVoiceForGemSale();
}

void MirabelGemOffer::OnKeep() { StartRoutine(Keep()); }

Routine MirabelGemOffer::Keep() {
  if (controller && gemItem) {
    // The callback holds its own reference to the gem, so the id that is stored belongs to the gem
    // offered at the click.
    const Ref<PlxItem> kept = gemItem;
    controller->SendEvent("Do.Keep", npcId).Done(this, [this, kept](const auto&) {
      StoredSettings::SetString(kLastGemKept, std::to_string(kept->oid.ToLong()));
      PlayVoiceForGemKeep();
    });
  }
  // This wait runs beside the Do.Keep event and does not depend on its answer. It also passes when
  // there was no controller or gem.
  co_await Seconds(kKeepSeconds);
  const Weak<SceneObject> box = SceneObject::FindWithTag("Box");
  // After the cancel the routine uses just locals and scene lookups, none of the dialog's members.
  OnCancel();
  if (!box) co_return;
  if (const auto launcher = box->GetComponent<InteractiveObject>()) launcher->Click();
  const Weak<SceneObject> player = SceneObject::FindWithTag("Player");
  if (const auto pet = player ? player->GetComponent<IPetBehaviour>() : nullptr)
    pet->TeleportImmediately(box->Position(), Quaternion::Identity());
}

}  // namespace pelluna
