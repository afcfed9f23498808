/*
 * Drives the template cache against a scripted server and checks both what it fills in and how
 * many requests it sends. Each test registers the answers or refusals it needs, passes player-side
 * objects to Resolve or ids to a Get call, then reads the linked templates and the server's record
 * of sent requests. Handlers must be registered before the awaited call that triggers them.
 */
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/queries/mazes/PlxGetMazePiecesByOIDsSvc.h"
#include "protocol/messages/queries/players/PlxGetPublicAvatarAccentsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAssetsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemsByOIDsSvc.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/IPlayer.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxMazePiece.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

constexpr PlxOID AssetId(int number) { return IdOf(ObjectTypes::CURRENCY, number); }
constexpr PlxOID AccentId(int number) { return IdOf(ObjectTypes::AVATAR_ACCENT, number); }

struct TemplateCache : ServiceFixture {
  void SetUp() override {
    ServiceFixture::SetUp();
    // Echoes one accent for each id asked, so tests that need accents name just the ids.
    server->On<PlxGetPublicAvatarAccentsByOIDsSvc>(
        [](const auto& request, auto& answer) { answer.accents = request.oids.Select(WithId<PlxAvatarAccent>); });
  }

  // GoogleTest builds a new fixture object for each test, so every test starts with an empty cache
  // and request counts owe nothing to an earlier one.
  Ref<TemplateCacheService> cache = New<TemplateCacheService>();
};

TEST_F(TemplateCache, AsksOnceForWhatItLacksDownToTheSecondLevelOfAttachments) {
  const List<Ref<PlxPlayerItem>> items = {MakeItem(2), MakeItem(1), MakeItem(2)};
  const auto second = MakeItem(4);
  // Item 5 hangs three levels below items[1] (1 holds 3, 3 holds 4, 4 holds 5), one level past
  // where the cache looks, so its template stays unset and its id is absent from the request.
  second->attachedItems = {MakeItem(5)};
  items[1]->attachedItems = {MakeItem(3)};
  items[1]->attachedItems[0]->attachedItems = {second};

  EXPECT_TRUE(Await(cache->Resolve(items)).IsSameAs(items));
  EXPECT_EQ(items[0]->item, items[2]->item);
  EXPECT_EQ(second->item->oid, TemplateId(4));
  EXPECT_FALSE(second->attachedItems[0]->item);
  Await(cache->Resolve(items));
  ASSERT_EQ(server->sent.Count(), 1);
  EXPECT_EQ(server->Sent<PlxGetPublicItemsByOIDsSvc>()[0]->oids,
            (List<PlxOID>{TemplateId(2), TemplateId(1), TemplateId(3), TemplateId(4)}));
  // The result does not follow the order asked: 9 is named first, but 1, held since the first
  // Resolve, comes ahead of it.
  EXPECT_EQ(Numbers(Await(cache->GetItemTemplatesByOIDs({TemplateId(9), TemplateId(1)}))), "1 9");
}

TEST_F(TemplateCache, AnOmittedAssetDoesNotMisfileTheOthers) {
  server->On<PlxGetAssetsByOIDsSvc>(
      [](const auto&, auto& answer) { answer.assets = {WithId<PlxAssetContainer>(AssetId(2))}; });
  // Pairing answers with ids by position would file asset 2 under id 1; the next lookup of 2 would
  // then miss and send a second request.
  EXPECT_EQ(Numbers(Await(cache->GetAssetsByOIDs({AssetId(1), AssetId(2)}))), "2");
  EXPECT_EQ(Numbers(Await(cache->GetAssetsByOIDs({AssetId(2)}))), "2");
  EXPECT_EQ(server->sent.Count(), 1);
}

TEST_F(TemplateCache, AccentsComeInSlotOrderHoweverOftenTheyAreResolved) {
  const auto pet = MakePet(1);
  pet->accent03ID = AccentId(9);
  pet->accent07ID = AccentId(4);
  const auto offer = New<PlxStoreItem>();
  offer->avatar = New<PlxAvatar>();
  offer->avatar->accent01ID = AccentId(4);
  // The offer goes first, so accent 4 is cached before 9, yet the pet lists 9 (slot 3) before 4
  // (slot 7). The second round would give "9 4 9 4" if resolving appended to the list rather than
  // rebuilt it.
  for (int round = 0; round < 2; ++round) {
    Await(cache->Resolve(List<Ref<PlxStoreItem>>{offer}));
    Await(cache->Resolve(List<Ref<PlxPlayerAvatar>>{pet}));
    EXPECT_EQ(Numbers(offer->avatarAccents), "4");
    EXPECT_EQ(Numbers(pet->avatarAccents), "9 4");
  }
  EXPECT_TRUE(pet->avatar);
}

TEST_F(TemplateCache, APieceIsFoundByItsStyleToo) {
  server->On<PlxGetMazePiecesByOIDsSvc>([](const auto&, auto& answer) {
    answer.pieces = {WithId<PlxMazePiece>(IdOf(ObjectTypes::MAZE_PIECE, 1))};
    answer.pieces[0]->styleID = TemplateId(7);
  });
  const auto piece = New<PlxPlayerMazePiece>();
  // This is the style's id, not the piece's own id, MAZE_PIECE 1.
  piece->objectId = TemplateId(7);
  Await(cache->Resolve(List<Ref<PlxPlayerMazePiece>>{piece}));
  EXPECT_TRUE(piece->mazePiece);
}

TEST_F(TemplateCache, AnInnerRefusalReachesTheCaller) {
  server->RefuseNext<PlxGetPublicItemsByOIDsSvc>(10);
  EXPECT_TRUE(Rejects(cache->Resolve(AwardList{MakeAward(MakeItem(1), 1)})));
  ada->imageID = TemplateId(1);
  server->RefuseNext<PlxGetPublicItemsByOIDsSvc>(10);
  EXPECT_TRUE(Rejects(cache->Resolve(Ref<IPlayer>(ada))));
  // The same request now succeeds, so a refusal must not be remembered as an answer for that id.
  Await(cache->Resolve(Ref<IPlayer>(ada)));
  EXPECT_TRUE(ada->imageItem);
}

TEST_F(TemplateCache, ARuledAssetTakesTheBundledIconAndSurvivesEmptyLists) {
  const auto icon = New<PlxAsset>();
  icon->groupName = "Icon";
  server->On<PlxGetAssetsByOIDsSvc>([icon](const auto&, auto& answer) {
    answer.assets = {New<PlxAssetContainer>()};
    answer.assets[0]->assetMap = {{AssetKinds::kPng, {New<PlxAsset>()}},
                                  {AssetKinds::kBundledPicture, {New<PlxAsset>(), icon}},
                                  {AssetKinds::kJson, List<Ref<PlxAsset>>::Create()}};
  });
  // Both ids have number 1 and differ in kind: the first is filled from the asset answer, the
  // second gets an item template.
  const List<Ref<RuledAsset>> assets = {WithId<RuledAsset>(AssetId(1)), WithId<RuledAsset>(TemplateId(1))};
  Await(cache->Resolve(assets));
  // The icon is second in its list and follows a PNG entry, so it is picked by kind and group
  // name, not by being first. The empty JSON list leaves json null.
  EXPECT_EQ(assets[0]->image, icon);
  EXPECT_FALSE(assets[0]->json);
  EXPECT_TRUE(assets[1]->item);
}

}  // namespace

}  // namespace pelluna
