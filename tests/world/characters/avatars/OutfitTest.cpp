/*
 * Dresses ada's pet by dropping dock items on its outfit controller or on the slots of the dress
 * panel, then compares what the slots, the model and the panel show with the requests that the
 * sandbox received. An item passes through PickUp, which marks one piece as in transit, and then
 * through Drop, which hands it over and lets a second go by for the answer. A refused item must
 * end with nothing in transit.
 */
#include <set>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "world/characters/outfits/DressPetPanelSlot.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/outfits/SlotController.h"

namespace pelluna {
namespace {

constexpr int kHead = 8;
constexpr int kHip = 9;
constexpr int kTorso = 18;

class Outfit : public WorldTest {
 protected:
  void SetUp() override {
    // Two crowns, because one test wears the first and then tries to add another.
    Do("sandbox gives ada \"Little Crown\" 2");
    Do("start as ada");
  }

  /// An item of the dock, picked up as a drag does.
  Ref<PlxPlayerItem> PickUp(const char* name) {
    const auto items = BaseController::GetSessionContext()->GetService<DockServices>()->GetManagedCollection();
    const auto item = items.Find([&](const auto& each) { return each->itemID == Sandbox().IdOf("items", name); });
    // Set by hand as a drag would, so that a test can see a refusal bring it back to 0.
    item->SetQuantityInTransit(1);
    return item;
  }

  bool Drop(const Ref<PlxPlayerItem>& item, Weak<DropTarget> target = nullptr) {
    // Without a target the item lands on the pet itself. The result of OnDrop is read only after
    // the second has passed, since the server's answer may decide it.
    const auto drop = (target ? target : MyPet()->outfitController)->OnDrop({item}, 0, {}, {});
    driver.Advance(1);
    return drop.Value();
  }

  static Ref<PlxPlayerItem> WornOn(int ordinal) {
    return MyPet()->outfitController->GetSlotByOrdinal(ordinal)->ActivePlayerItem;
  }

  static float TailHiding() {
    const auto body = MyPet()->avatar->FindDescendant("Geo_Head")->GetComponent<SkinnedMeshRenderer>();
    // The weight runs from 0, with the tail showing, to 100 under a garment that covers it.
    return body->BlendShapeWeight(body->BlendShapeIndex("Hide_Tail"));
  }

  // Counts the renderers under the avatar, so a garment left behind by a refused drop shows as a
  // surplus.
  static size_t PieceCount() { return MyPet()->avatar->FindAllInChildren<Renderer>().size(); }
  static Weak<DressPetPanelSlot> PanelSlot(const char* path) {
    return SceneObject::Find(path)->GetComponent<DressPetPanelSlot>();
  }
};

TEST_F(Outfit, AGarmentOfSeveralSlotsComesAndGoesAsAWhole) {
  ASSERT_TRUE(Drop(PickUp("Star Shirt")) && Drop(PickUp("Play Shorts")));
  const auto dress = PickUp("Twirly Dress");
  ASSERT_TRUE(Drop(dress));
  EXPECT_EQ(WornOn(kTorso), dress);
  EXPECT_EQ(WornOn(kHip), dress);
  // Both slots name the dress as their item, but the hip only keeps a place holder for it.
  EXPECT_TRUE(MyPet()->outfitController->GetSlotByOrdinal(kHip)->HasPlaceHolder());
  EXPECT_EQ(TailHiding(), 100);

  const auto shorts = PickUp("Play Shorts");
  ASSERT_TRUE(Drop(shorts));
  // The shorts need the hip alone, yet the dress leaves the torso too: it cannot be half worn.
  EXPECT_EQ(WornOn(kTorso), nullptr);
  EXPECT_EQ(WornOn(kHip), shorts);
  EXPECT_EQ(TailHiding(), 0);
  // Shirt and shorts made way for the dress, and the dress for the shorts. That makes three; the
  // dress counts once although it filled two slots.
  Do("sandbox received RemoveOutfitItems 3");
}

TEST_F(Outfit, TheAnimationMovesThePetsOwnBonesUnderAGarmentWornBelowTheHips) {
  ASSERT_TRUE(Drop(PickUp("Play Shorts")));
  const auto model = MyPet()->avatar;
  const auto animator = model->FindInChildren<Animator>();
  // As a stroller does when a baby climbs in, and a growth when the body changes.
  animator->Rebind();
  const auto body = model->FindChild("Model/CTRL_MASTER/Body");
  ASSERT_TRUE(body);
  // A bone that the animator no longer moves would keep one height through all 20 samples, leaving
  // a single entry in the set.
  std::set<float> heights;
  for (int step = 0; step < 20; ++step) {
    driver.Advance(0.1f);
    heights.insert(body->LocalScale().y);
  }
  EXPECT_GT(heights.size(), 1u);
}

TEST_F(Outfit, RefusesASecondCopyAndAnotherPlayersItem) {
  ASSERT_TRUE(Drop(PickUp("Little Crown")));
  const auto foreign = PickUp("Star Shirt");
  // The item comes from ada's own dock; only its owner is changed, so that is what the refusal has
  // to go by.
  foreign->playerId = Sandbox().PlayerId("ben");
  for (const auto& item : {PickUp("Little Crown"), foreign}) {
    EXPECT_FALSE(Drop(item));
    EXPECT_EQ(item->QuantityInTransit(), 0);
  }
  // Only the first crown was sent. Both refusals are made before a request goes out.
  Do("sandbox received AddOutfitItems 1");
}

TEST_F(Outfit, AnItemOfASlotThatIsNotKnownIsRefusedAndGoesBack) {
  const auto odd = PickUp("Star Shirt");
  // Reference data that do not know one of the slots that the item's template lists.
  odd->item->slotIds.Add(PlxOID(4, 2, 0, 999999));
  EXPECT_FALSE(Drop(odd));
  EXPECT_EQ(odd->QuantityInTransit(), 0);
  // One unknown slot refuses the whole item; it is not worn on the slots that are known.
  EXPECT_EQ(WornOn(kTorso), nullptr);
  Do("sandbox received AddOutfitItems 0");
}

TEST_F(Outfit, WhatTheServerRefusesShowsNeitherOnThePetNorOnThePanel) {
  Do("tap DressButton");
  Do("see \"Dress Your Pet\"");
  // Counted before the drop, as the number of pieces to which the model must return.
  const size_t bare = PieceCount();
  const auto dress = PickUp("Twirly Dress");
  Do("sandbox refuses AddOutfitItems");
  Drop(dress, PanelSlot("Right/Top"));
  EXPECT_EQ(PieceCount(), bare);
  EXPECT_EQ(WornOn(kHip), nullptr);
  EXPECT_EQ(TailHiding(), 0);
  EXPECT_EQ(PanelSlot("Right/Top")->ShownItem(), nullptr);
  EXPECT_EQ(dress->QuantityInTransit(), 0);

  // The refusal held for one request only, so the same drop now succeeds. Dropped on the top slot,
  // the dress shows on the bottom one as well.
  Drop(dress, PanelSlot("Right/Top"));
  EXPECT_EQ(PanelSlot("Right/Bottom")->ShownItem(), dress);
  const auto shorts = PickUp("Play Shorts");
  // The shorts can only go on once the dress is off. With that removal refused, the dress stays
  // and the shorts go back.
  Do("sandbox refuses RemoveOutfitItems");
  Drop(shorts, PanelSlot("Right/Bottom"));
  EXPECT_EQ(WornOn(kHip), dress);
  EXPECT_EQ(TailHiding(), 100);
  EXPECT_EQ(PanelSlot("Right/Bottom")->ShownItem(), dress);
  EXPECT_EQ(shorts->QuantityInTransit(), 0);
}

TEST_F(Outfit, ACostumeCoversTheHatWithoutBeingStored) {
  const auto hat = PickUp("Party Hat");
  ASSERT_TRUE(Drop(hat));
  const PlxOID crown = Sandbox().IdOf("items", "Little Crown");
  MyPet()->DressTemporarily(crown, true);
  driver.Advance(1);
  // The costume is named by its template and not by an item of the dock, so the ids are compared
  // here. The hat below must be the very same item again.
  EXPECT_EQ(WornOn(kHead)->itemID, crown);
  MyPet()->DressTemporarily(crown, false);
  driver.Advance(1);
  EXPECT_EQ(WornOn(kHead), hat);
  // The hat was covered and never taken off, so the server hears of no removal.
  Do("sandbox received RemoveOutfitItems 0");
}

}  // namespace
}  // namespace pelluna
