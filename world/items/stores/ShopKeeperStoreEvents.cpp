/*
 * Moves a shopkeeper to named marks in the scene and lets her speak as a store opens, sells and
 * closes. The shared base finds the keeper and offers the moves and the random line, while the
 * store classes choose marks and lines. Purchase reactions need an offer to have been viewed
 * before, since ItemViewed sets the current offer they test. A missing keeper or mark just leaves
 * out what depends on it.
 */
#include "world/items/stores/ShopKeeperStoreEvents.h"

#include "core/math/Random.h"
#include "protocol/model/stores/PlxStoreItem.h"

namespace pelluna {
namespace {

constexpr float kSlowDownDistance = 2;
constexpr float kTravelSpeed = 1000;
constexpr float kTravelAcceleration = 1000;

bool HasTag(const Ref<PlxStoreItem>& offer, const char* tag) { return offer->dynamicTags.Contains(tag); }

}  // namespace

PELLUNA_COMPONENT(OddmentStoreEvents);
PELLUNA_COMPONENT(WishStoreEvents);
PELLUNA_COMPONENT(SchoolSpiritStoreEvents);
PELLUNA_COMPONENT(SkillStoreEvent);

Weak<NPCAnimationController> ShopKeeperStoreEvents::Npc() {
  // The search is repeated while the pointer is empty, so a keeper who enters the scene later is
  // still found.
  if (!_npc) _npc = NPCAnimationController::Find(keeper);
  return _npc;
}

void ShopKeeperStoreEvents::WalkTo(std::string_view markName) {
  const auto mark = SceneObject::Find(markName);
  if (const auto npc = Npc(); npc && mark) npc->Move(mark->Position(), mark->Rotation());
}

void ShopKeeperStoreEvents::TravelTo(std::string_view markName) {
  const auto mark = SceneObject::Find(markName);
  if (const auto npc = Npc(); npc && mark)
    npc->MoveLongDistance(mark->Position(), mark->Rotation(), kSlowDownDistance, kTravelSpeed, kTravelAcceleration);
}

void ShopKeeperStoreEvents::SayOneOf(std::initializer_list<const char*> lines) {
  const auto npc = Npc();
  if (!npc) return;
  // The upper bound is excluded: three lines give picks 0 to 2. The list must not be empty, as the
  // pick indexes it unchecked.
  const int pick = Random::Shared().Range(0, static_cast<int>(lines.size()));
  npc->Speech(lines.begin()[pick]);
}

void OddmentStoreEvents::StoreOpened(PlxOID id) {
  BaseStoreEventScript::StoreOpened(id);
  if (!Npc()) return;
  WalkTo("MirabelOddmentMark");
  SayOneOf({"ive_got_all_sorts_of_things", "if_youre_looking_for_something_cool", "ive_got_some_great_deals_on"});
}

void OddmentStoreEvents::ItemPurchased() {
  if (!currentStoreItem) return;
  // Exclusive is tested before rare, so an offer with both tags gets the exclusive lines.
  if (HasTag(currentStoreItem, PlxStoreItem::SHOP_EXCLUSIVE)) {
    SayOneOf({"ive_got_all_sorts_of_things", "if_youre_looking_for_something_cool", "ive_got_some_great_deals_on"});
  } else if (HasTag(currentStoreItem, PlxStoreItem::RARE)) {
    SayOneOf({"wow_you_found_something_really_rare", "woah_youre_one_sharp_eyed_shopper", "youre_one_smart_shopper"});
  } else {
    SayOneOf({"thanks_for_shopping", "thank_you_see_anything_else", "there_you_go_the_only_thing_better"});
  }
}

void OddmentStoreEvents::StoreClosed() { WalkTo("MirabelRestingMark"); }

void WishStoreEvents::StoreOpened(PlxOID id) {
  BaseStoreEventScript::StoreOpened(id);
  WalkTo("MirabelWishMark");
  SayOneOf({"what_do_you_think", "see_something_you_want_to", "if_you_want_something_wonderful"});
}

void WishStoreEvents::ItemPurchased() {
  if (currentStoreItem) SayOneOf({"great_wish", "wow_what_a_womderful", "look_at_that"});
}

void WishStoreEvents::StoreClosed() { WalkTo("MirabelRestingMark"); }

void SchoolSpiritStoreEvents::Describe(Type<SchoolSpiritStoreEvents>& type) {
  using Self = SchoolSpiritStoreEvents;
  type.Field("itemPurchasedAudioList", &Self::itemPurchasedAudioList)
      .Field("itemPurchasePlayBackRatio", &Self::itemPurchasePlayBackRatio);
}

void SchoolSpiritStoreEvents::StoreOpened(PlxOID id) {
  BaseStoreEventScript::StoreOpened(id);
  // Cleared at each opening, so that the flag speaks of the current visit only.
  isPurchasedItem = false;
  TravelTo("SpiritStoreNPCTransform");
}

void SchoolSpiritStoreEvents::ItemPurchased() {
  if (!currentStoreItem) return;
  // Both ends included.
  const float draw = Random::Shared().Range(0.0f, 1.0f);
  // A ratio of 0.25 lets about one purchase in four through. The default of 1 lets all through, as
  // a draw of exactly 1 still passes.
  if (draw <= itemPurchasePlayBackRatio && !itemPurchasedAudioList.IsEmpty()) {
    if (const auto npc = Npc())
      npc->Speech(itemPurchasedAudioList[Random::Shared().Range(0, itemPurchasedAudioList.Count())]);
  }
  // Set even when the keeper stays silent, because the flag records the purchase and not the
  // speech.
  isPurchasedItem = true;
}

void SchoolSpiritStoreEvents::StoreClosed() { TravelTo("DefaultNPCTransform"); }

void SkillStoreEvent::Describe(Type<SkillStoreEvent>& type) {
  type.Field("itemPurchasedAudioList", &SkillStoreEvent::itemPurchasedAudioList);
}

void SkillStoreEvent::StoreOpened(PlxOID id) {
  BaseStoreEventScript::StoreOpened(id);
  isPurchasedItem = false;
}

void SkillStoreEvent::ItemPurchased() {
  if (!currentStoreItem) return;
  isPurchasedItem = true;
  // The empty list is ruled out first, because a range from 0 to 0 holds no index to pick.
  if (const auto npc = Npc(); npc && !itemPurchasedAudioList.IsEmpty())
    npc->Speech(itemPurchasedAudioList[Random::Shared().Range(0, itemPurchasedAudioList.Count())]);
}

}  // namespace pelluna
