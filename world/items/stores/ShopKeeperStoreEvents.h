#pragma once

#include "world/characters/npcs/NPCAnimationController.h"
#include "world/items/stores/BaseStoreEventScript.h"

namespace pelluna {

/// A store whose keeper walks over and speaks when it opens, after a purchase and when it closes.
class ShopKeeperStoreEvents : public BaseStoreEventScript {
 public:
  using NPCName = NPCAnimationController::NPCName;

  explicit ShopKeeperStoreEvents(NPCName keeper) : keeper(keeper) {}

  /// The cached one, else the first in the scene, which is then cached.
  Weak<NPCAnimationController> Npc();

 protected:
  /// Walks to the mark's place and facing, when both exist.
  void WalkTo(std::string_view markName);
  /// Travels there in a hurry.
  void TravelTo(std::string_view markName);
  void SayOneOf(std::initializer_list<const char*> lines);

 private:
  NPCName keeper;
  Weak<NPCAnimationController> _npc;
};

/// The keeper of the curiosity shop.
class OddmentStoreEvents : public ShopKeeperStoreEvents {
 public:
  OddmentStoreEvents() : ShopKeeperStoreEvents(NPCName::mirabelOddment) {}
  void StoreOpened(PlxOID id) override;
  void ItemPurchased() override;
  void StoreClosed() override;
};

/// The same keeper in her wish boutique.
class WishStoreEvents : public ShopKeeperStoreEvents {
 public:
  WishStoreEvents() : ShopKeeperStoreEvents(NPCName::mirabelOddment) {}
  void StoreOpened(PlxOID id) override;
  void ItemPurchased() override;
  void StoreClosed() override;
};

/// The teacher of the school stores, who comments on some purchases.
class SchoolSpiritStoreEvents : public ShopKeeperStoreEvents {
 public:
  static void Describe(Type<SchoolSpiritStoreEvents>& type);

  SchoolSpiritStoreEvents() : ShopKeeperStoreEvents(NPCName::moozette) {}
  void StoreOpened(PlxOID id) override;
  void ItemPurchased() override;
  void StoreClosed() override;
  bool IsPurchasedItem() const { return isPurchasedItem; }

 protected:
  bool isPurchasedItem = false;
  List<String> itemPurchasedAudioList = List<String>::Create();
  float itemPurchasePlayBackRatio = 1;
};

/// The skill store: the teacher comments on every purchase, and stays where she is.
class SkillStoreEvent : public ShopKeeperStoreEvents {
 public:
  static void Describe(Type<SkillStoreEvent>& type);

  SkillStoreEvent() : ShopKeeperStoreEvents(NPCName::moozette) {}
  void StoreOpened(PlxOID id) override;
  void ItemPurchased() override;
  void StoreClosed() override {}
  bool IsPurchasedItem() const { return isPurchasedItem; }

 private:
  bool isPurchasedItem = false;
  List<String> itemPurchasedAudioList = List<String>::Create();
};

}  // namespace pelluna
