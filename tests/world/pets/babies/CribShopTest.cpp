/*
 * Covers how a waiting baby gets a crib and its first diaper. Small tests check the turn of a
 * crib, the search for a diaper offer, the purchase against a scripted server, and the recipient
 * that holds babies until each is placed. The recipient hands a shop its baby and itself, and
 * hears through OnSuccess whether the placement worked. The last test plays the whole path in the
 * real client, from tapping the waiting baby to the diaper being held in the sandbox.
 */
#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "core/math/Bounds.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreItemsSvc.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/characters/babies/BabyAtHomeRecipient.h"
#include "world/pets/babies/CribItemController.h"
#include "world/pets/babies/CribStoreController.h"
#include "world/pets/babies/CribStoreItem.h"

namespace pelluna {
namespace {

// Fills in nothing but the item's name, which is enough for FindDiaper to choose by.
Ref<PlxStoreItem> Offer(const char* itemName) {
  const auto offer = New<PlxStoreItem>();
  offer->item = New<PlxItem>();
  offer->item->name = itemName;
  return offer;
}

class CribShopTest : public ServiceFixture {
 protected:
  Weak<BabyAtHomeRecipient> MakeRecipient() {
    return content.Instantiate("{BabyAtHomeRecipient: {babiesCount: Count}, /Count: {Label: }}")
        ->GetComponent<BabyAtHomeRecipient>();
  }
  // Reads the number from the label the recipient keeps up to date, so the tests see what a player
  // would see and not an inner counter.
  static String Count(const Weak<BabyAtHomeRecipient>& recipient) {
    return recipient->Object()->FindChild("Count")->GetComponent<Label>()->Text();
  }

  TestContent content;
};

TEST_F(CribShopTest, ACribLiesAlongAFreeSpaceTwoCellsWideInXAndAcrossAnyOther) {
  struct Case {
    Vector3 size;
    float turn;
  };
  // The width in x decides, not the longer side: 3 by 2 is longer in x and still gets 90, while
  // the square 2 by 2 gets 180 because its x is exactly 2.
  for (const Case& c : {Case{{2, 1, 1}, 180}, Case{{1, 1, 2}, 90}, Case{{3, 1, 2}, 90}, Case{{2, 1, 2}, 180}}) {
    EXPECT_EQ(CribStoreItem::TurnFor(Bounds({}, c.size)), c.turn) << c.size.x << " by " << c.size.z;
  }
}

TEST_F(CribShopTest, ADiaperStoreWithoutTheDiaperOffersNoneToBuy) {
  EXPECT_FALSE(CribItemController::FindDiaper({}));
  // The whole name has to match, so "Diapers" does not pass for "Diaper". An empty shelf and a
  // shelf without a match both give a null offer.
  EXPECT_FALSE(CribItemController::FindDiaper({Offer("Bib"), Offer("Diapers")}));
  const auto diaper = Offer("Diaper");
  EXPECT_EQ(CribItemController::FindDiaper({Offer("Bib"), diaper}), diaper);
}

TEST_F(CribShopTest, TheFirstDiaperIsBoughtOnlyWhenTheDiaperStoreHasOne) {
  List<Ref<PlxStoreItem>> shelf{Offer("Bib")};
  // The shelf is captured by reference, so adding to it later changes the server's next answer
  // without a new handler. It has to outlive every request made in this test.
  server->On<PlxGetStoreItemsSvc>([&shelf](const auto& request, auto& answer) {
    EXPECT_EQ(request.storeID, CribItemController::kDiaperStore);
    answer.storeItems = shelf;
  });
  server->On<PlxPurchaseItemsSvc>(&PlxPurchaseItemsSvc::PlxResponse::purchasedPlayerItems,
                                  List<Ref<PlxPlayerItem>>{MakeItem(7)});

  // With no diaper on the shelf the result is an empty list, and no purchase request reaches the
  // server at all.
  EXPECT_TRUE(Await(CribItemController::BuyDiaper()).IsEmpty());
  EXPECT_TRUE(server->Sent<PlxPurchaseItemsSvc>().IsEmpty());

  const auto diaper = Offer("Diaper");
  shelf.Add(diaper);
  // The store was already asked once, when it held just the bib. Clearing the caches makes the
  // second purchase ask again and find the diaper.
  context->AddService<ShopServices>()->ClearCaches();
  EXPECT_EQ(Numbers(Await(CribItemController::BuyDiaper())), "7");
  const auto bought = server->Sent<PlxPurchaseItemsSvc>();
  ASSERT_EQ(bought.Count(), 1);
  EXPECT_EQ(bought.First()->storeID, CribItemController::kDiaperStore);
  EXPECT_EQ(bought.First()->items, List<Ref<PlxStoreItem>>{diaper});
  // The quantity is written onto the offer itself, which is why the test's own reference reads 1.
  EXPECT_EQ(diaper->requestedQuantity, 1);
}

TEST_F(CribShopTest, EachPlacedBabyLeavesTheRecipientWhichGoesWithTheLast) {
  const auto recipient = MakeRecipient();
  const auto first = MakePet(2), second = MakePet(3);
  recipient->AddPlayerAvatar(first);
  recipient->AddPlayerAvatar(second);
  EXPECT_EQ(Count(recipient), "2");

  // A failed placement keeps the baby waiting, so the count stays at 2.
  recipient->OnSuccess(second, false);
  EXPECT_EQ(Count(recipient), "2");
  recipient->OnSuccess(first, true);
  EXPECT_EQ(Count(recipient), "1");
  EXPECT_EQ(recipient->BabiesInTransit().First(), second);
  recipient->OnSuccess(second, true);
  // The recipient goes when its last baby is placed, but the weak reference is tested after a
  // frame has run, which gives the removal time to happen.
  RunFrames(1);
  EXPECT_FALSE(recipient);
}

TEST_F(CribShopTest, TheShopIsForTheBabyChosenElseForTheFirstThatWaits) {
  const auto recipient = MakeRecipient();
  const auto first = MakePet(2), second = MakePet(3);
  recipient->AddPlayerAvatar(first);
  recipient->AddPlayerAvatar(second);

  // The second baby is chosen on purpose: the first would be offered even without a choice, and
  // the test could not tell the two apart.
  recipient->SelectSpecificAvatar(second);
  auto shop = content.Instantiate("{CribStoreController: }")->GetComponent<CribStoreController>();
  recipient->OfferShop(shop->Object());
  EXPECT_EQ(shop->PlayerAvatar, second);
  EXPECT_EQ(shop->Container, recipient);

  // A failed placement forgets the choice.
  recipient->OnSuccess(second, false);
  // A fresh shop is made so that the baby read below comes from this offer and not from the one
  // before.
  shop = content.Instantiate("{CribStoreController: }")->GetComponent<CribStoreController>();
  recipient->OfferShop(shop->Object());
  EXPECT_EQ(shop->PlayerAvatar, first);
}

/// The real client at Iris's home, where her baby waits for a crib.
class CribPurchaseTest : public testing::Test {
 protected:
  void Do(std::string_view step) { JourneyStep::Run(driver, step); }

  // Each driver is named after the running test.
  Driver driver{{.name = testing::UnitTest::GetInstance()->current_test_info()->name()}};
};

TEST_F(CribPurchaseTest, WhatCarriesTheBabyIntoItsCribGoesOnceTheBabyWearsItsDiaper) {
  Do("patience 30");
  Do("sandbox adds world \"tests/journeys/pets/world\"");
  Do("start as iris");
  Do("tap BabyAtHome(Clone)");
  Do("tap Face in JumpTile(Clone)");
  Do("tap Crib in Offers");
  Do("see BunnyBaby(Clone) in Crib(Clone)");
  Do("sandbox holds iris \"Diaper\" 1");
  driver.Advance(1);
  // Inactive objects are searched too, so a controller that was merely switched off would still be
  // found and fail the test.
  EXPECT_TRUE(FindAllInScene<CribItemController>(Inactive::Include).empty());
}

}  // namespace
}  // namespace pelluna
