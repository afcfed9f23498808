/*
 * Tests the logic that sits on top of the wire records: copying, encoding, name lookups, and the
 * rules for items, pets, homes and profiles. Written and Sample turn a record into bytes and fill
 * one from a seed, so that a copy can be compared through its encoding without naming its fields.
 * The remaining tests build small records by hand and call their methods directly. Where a record
 * raises events, the test counts or lists them, since a repeated or missing event matters as much
 * as the final value.
 */
#include <gtest/gtest.h>

#include "protocol/codec/BitInput.h"
#include "protocol/codec/BitOutput.h"
#include "protocol/codec/SampleWire.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/AvatarAccent.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerAccount.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {
namespace {

constexpr PlxOID kFirst(4, 11, 1, 1);
constexpr PlxOID kSecond(4, 11, 1, 2);

// The record can't be const, because one Record call serves reading, writing and sampling alike.
Bytes Written(PlxTransportObject& record) {
  BitOutput output;
  output.Record(record);
  Bytes bytes;
  output.CommitTo(bytes);
  return bytes;
}

// The same seed must fill a record the same way each time, or a failed comparison could not be
// repeated.
template <class Record>
Ref<Record> Sample(int seed) {
  const auto record = New<Record>();
  SampleWire(seed).Record(*record);
  return record;
}

/// Copy takes over every wire field but the `kept` ones, and does no harm to its own record.
template <class Record>
void ExpectCopies(auto... kept) {
  SCOPED_TRACE(typeid(Record).name());
  const auto target = New<Record>();
  const auto source = Sample<Record>(1);
  // The target starts out empty, so its kept fields still hold their defaults after the copy. The
  // source's kept fields are then reset to match, which has to come after copying: done earlier,
  // it would hide a Copy that wrongly carries them over.
  target->Copy(source);
  target->Copy(target);
  ((source.Get()->*kept = {}), ...);
  // Comparing bytes covers each field that travels, so a field added to a record but forgotten in
  // its Copy shows up here once the sample gives it a value other than the default.
  EXPECT_EQ(Written(*target), Written(*source));
}

TEST(Records, CopyRefreshesAllButTheKeptFields) {
  using Pet = PlxPlayerAvatar;
  ExpectCopies<Pet>(&Pet::playedByID, &Pet::primaryParentID, &Pet::secondaryParentID);
  ExpectCopies<PlxPlayerItem>(&PlxPlayerItem::attachedItems);
  ExpectCopies<PlxQuest>(&PlxQuest::lockReasons);
  ExpectCopies<PlxPlayerMaze>();
  ExpectCopies<PlxPlayerQuestObject>();
  ExpectCopies<PlxPlayerAccount>();
  ExpectCopies<PlxPlayerFriend>();
  ExpectCopies<PlxOtherPlayerDetails>();
}

TEST(Records, CopyOfAnotherKindChangesNothing) {
  const auto quest = Sample<PlxQuest>(1);
  const auto pet = New<PlxPlayerAvatar>();
  // A pet ignores a record of another kind and a null one, while a quest throws. Both keep what
  // they had.
  pet->Copy(quest);
  pet->Copy(nullptr);
  EXPECT_FALSE(pet->oid);
  EXPECT_THROW(quest->Copy(pet), ArgumentError);
  EXPECT_TRUE(quest->oid);
}

TEST(Records, AnOrientationTravelsAsSignsAndThreeMagnitudes) {
  PlxQth sent;
  sent.w = -0.7071f;
  sent.y = 0.7071f;
  const Bytes bytes = Written(sent);
  PlxQth received;
  BitInput(bytes).Record(received);
  // Magnitudes are cut to 16 bits, not rounded: 0.7071 * 65535 is about 46339.8 and arrives as
  // 46339.
  EXPECT_EQ(received.y, 46339 / 65535.0f);
  EXPECT_NEAR(received.w, -0.7071f, 1e-4);

  // Rounding errors can push a component just past 1. Here 1.001 * 65535 is about 65600, which in
  // 16 bits would wrap to 64, so it has to be held at the top value.
  sent.y = 1.001f;
  const Bytes tooLong = Written(sent);
  BitInput(tooLong).Record(received);
  EXPECT_EQ(received.y, 1) << "it must not wrap round to nearly 0";
}

TEST(ItemTemplate, IsKnownByItsCategoriesAndItsName) {
  const auto item = [](const char* name, const char* categoryName) {
    const auto result = New<PlxItem>();
    result->name = name;
    result->itemCategories = {New<PlxItemCategory>()};
    result->itemCategories[0]->name = categoryName;
    return result;
  };
  // A crib is known by its category, with case respected; a bed is known by its name. "Bedside
  // Table" is no bed, although its name begins with those letters and its category contains the
  // word.
  EXPECT_TRUE(item("Bunk Bed", "Baby Crib")->IsACrib());
  EXPECT_FALSE(item("Bunk Bed", "baby crib")->IsACrib());
  EXPECT_TRUE(item("Flower Bed Box", "")->IsABed());
  EXPECT_FALSE(item("Bedside Table", "A Bed")->IsABed());
  const auto heirloom = item("", "HeirloomDiamondSmall");
  EXPECT_TRUE(heirloom->IsHeirloom() && heirloom->IsHeirloomDiamond());
  // Each heirloom query looks for a name of its own, so a small diamond heirloom does not answer
  // to the plain small one.
  EXPECT_FALSE(heirloom->IsHeirloomSmall());
}

TEST(PetSpecies, APlushShowsTheNameOfItsRarityWithAnIconOfItsOwn) {
  struct Look {
    int rarity;
    const char* text;
    Color color;
    const char* icon;
  };
  const Color white = Color::White(), blue(0.23f, 0.78f, 1), orange(1, 0.47f, 0.23f);
  // A plush shares text and colour with its rarity but has its own icon. A number outside the
  // known rarities, such as 8, is shown as common.
  const Look looks[] = {
      {PlxAvatar::RARITY_RARE_PLUSH, "Rare", blue, "rarityRarePlush"},
      {PlxAvatar::RARITY_ULTRA_RARE_PLUSH, "Ultra Rare", orange, "rarityLEPlush"},
      {PlxAvatar::RARITY_SUPER_RARE, "Super Rare", Color(1, 0.31f, 1), "raritySuperRare"},
      {PlxAvatar::RARITY_DEFAULT, "Common", white, "rarityCommon"},
      {PlxAvatar::RARITY_COMMON, "Common", white, "rarityCommon"},
      {8, "Common", white, "rarityCommon"},
  };
  for (const Look& look : looks) {
    EXPECT_EQ(PlxAvatar::GetTextForRarity(look.rarity), look.text) << look.rarity;
    EXPECT_EQ(PlxAvatar::GetTextColorForRarity(look.rarity), look.color) << look.rarity;
    EXPECT_EQ(PlxAvatar::GetRarityIconPath(look.rarity), fmt::format("UI/Skins/Rarity/{}", look.icon)) << look.rarity;
  }
  EXPECT_EQ(PlxAvatar::GetTextGraphicForRarity(PlxAvatar::RARITY_ULTRA_RARE_PLUSH), "UI/Skins/Rarity/txtUltraRare");
}

TEST(RuleProperty, ReadsItsKeysAsTheirNames) {
  // Keys are single characters and case matters: "a" has a name, "A" has none. A key without a
  // name comes back as it is, and only a String built from nothing becomes "Unknown".
  const std::pair<String, const char*> keys[] = {
      {"a", "DESCRIPTION"}, {"E", "RANK"}, {"0", "OBJECTS"}, {"w", "w"}, {"A", "A"}, {"ab", "ab"}, {{}, "Unknown"},
  };
  for (const auto& [key, name] : keys) EXPECT_EQ(PlxRuleProperty::Lookup(key), name) << name;
}

TEST(OwnedItem, ClaimedUnitsAreSettledOnce) {
  const auto item = New<PlxPlayerItem>();
  item->quantity = 5;
  int changes = 0;
  item->OnQuantityInTransitChange.Add(kNoOwner, [&] { ++changes; });

  // With nothing claimed, settling is harmless: the quantity stays whole and no event is raised.
  item->CancelTransaction();
  item->FinalizeTheMove();
  EXPECT_TRUE(item->ConsumeQuantity());
  EXPECT_EQ(changes, 0);

  // One unit is in transit and another on the move, and each is taken off once: 5 - 1 - 1 = 3. The
  // copy in between must not lose the unit in transit, or ConsumeQuantity would stop at 4.
  item->SetQuantityInTransit(1);
  item->SetQuantityOnTheMove(1);
  item->FinalizeTheMove();
  item->Copy(New<PlxPlayerItem>(item));
  EXPECT_TRUE(item->ConsumeQuantity());
  EXPECT_EQ(item->quantity, 3);
  EXPECT_EQ(changes, 3);

  item->SetQuantityInTransit(3);
  // The result tells whether units remain. All three are claimed here, so it is false.
  EXPECT_FALSE(item->ConsumeQuantity());
}

TEST(OwnedItem, IsInOnePlaceAtATime) {
  PlxPlayerItem item;
  // The low byte of the position holds the room and the next byte the container, so 0x203 means
  // room 3, container 2. Both can still be read after the item moves to a pet.
  item.ChangePlayerMaze(kFirst, 0x203);
  item.SetQuantityInTransit(1);
  item.ChangeAvatar(kSecond);
  EXPECT_FALSE(item.playerMazeId);
  EXPECT_EQ(item.QuantityInTransit(), 0);
  EXPECT_EQ(item.GetRoomOrdinal(), 3);
  EXPECT_EQ(item.GetContainerOrdinal(), 2);

  PlxPlayerItem other;
  other.SetQuantityInTransit(1);
  // Taking over another item's place keeps the units in transit, unlike the move to a pet above,
  // which drops them to 0.
  other.ChangeParent(item);
  EXPECT_EQ(other.playerAvatarId, kSecond);
  EXPECT_EQ(other.QuantityInTransit(), 1);
  other.ResetParent();
  EXPECT_FALSE(other.IsItemPlaced());
}

TEST(OwnedItem, ItsSizeTurnsWithIt) {
  PlxPlayerItem item;
  EXPECT_EQ(item.GetSize(), Vector3(0.99f, 0.99f, 0.99f)) << "it has neither template nor position yet";
  item.item = New<PlxItem>();
  item.item->width = 2;
  item.item->depth = 3;
  // A quarter turn about the upright axis swaps width and depth. Each side is then 0.01 short of
  // whole units, so 2 by 3 becomes 2.99 along x and 1.99 along z.
  item.inventoryPosition = New<PlxInventoryPosition>(0, 0, 0, "0,90,0");
  EXPECT_EQ(item.GetSize(), Vector3(2.99f, 0.99f, 1.99f));
}

TEST(Pet, SkillPointsGiveLevelsAndBonuses) {
  using Skill = PlxPlayerAvatar::SkillType;
  PlxPlayerAvatar pet;
  EXPECT_EQ(pet.GetSkillLevel(Skill::Speed), 0);

  // Progress is the share of the way to the next level: 4 of the 5 points needed give 0.8, and
  // reaching 5 starts again at 0. No points at all and the top level both report 1. The two bonus
  // columns agree up to level 2 and part from level 3 on.
  const struct {
    int points, level;
    float progress, bonus, minigameBonus;
  } cases[] = {{0, 0, 1, 0, 0},          {4, 1, 0.8f, 0.03f, 0.03f},   {5, 2, 0, 0.05f, 0.05f},
               {15, 3, 0, 0.05f, 0.01f}, {49, 4, 0.95f, 0.07f, 0.02f}, {50, 5, 1, 0.1f, 0.03f}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.points);
    // The list may hold null entries, which the search has to step over. A skill without an entry,
    // such as Negotiating below, has no bonus.
    pet.skills = {nullptr, New<PlxOIDIntPair>(PlxOID(4, 6, 0, 9618029), row.points)};
    EXPECT_EQ(pet.GetSkillLevel(Skill::Speed), row.level);
    EXPECT_EQ(PlxPlayerAvatar::GetSkillLevelProgress(pet.skills[1]), row.progress);
    EXPECT_EQ(pet.GetBonusLevel(Skill::Speed, false), row.bonus);
    EXPECT_EQ(pet.GetBonusLevel(Skill::Speed, true), row.minigameBonus);
    EXPECT_EQ(pet.GetBonusLevel(Skill::Negotiating), 0);
  }
}

TEST(Pet, AnAccentFallsBackOnItsTemplatesRarity) {
  PlxPlayerAvatar pet;
  for (const int16_t slot : {8, 10}) {
    pet.avatarAccents.Add(New<PlxAvatarAccent>());
    pet.avatarAccents.Last()->accentType = slot;
    pet.avatarAccents.Last()->rarityType = 3;
  }
  // Slot 8 gets only an origin and slot 10 only a rarity. The missing rarity comes from the
  // template, but a rarity of 0 counts as set and must not be replaced by the template's 3.
  pet.accent08Origin = 2;
  pet.accent10Rarity = 0;
  const auto accents = pet.GetAccents();
  EXPECT_EQ(accents[0]->origin, 2);
  EXPECT_EQ(accents[0]->rarity, 3);
  EXPECT_EQ(accents[1]->origin, std::nullopt);
  EXPECT_EQ(accents[1]->rarity, 0);
  // Asked directly, a slot without an origin gives 0, whereas the accent list leaves it empty.
  EXPECT_EQ(pet.GetAccentOrigin(11), 0);
}

TEST(Pet, DaycareCountsForTheDayOnWhichItBegan) {
  const DateTime day(2024, 5, 1);
  PlxPlayerAvatar pet;
  EXPECT_FALSE(pet.HasBeenInDaycare(day, false));
  // The stay ends at two in the morning of the next day but began on the first, so it counts until
  // the last second before midnight and no longer.
  pet.daycareEndDate = day.AddHours(26);
  EXPECT_TRUE(pet.HasBeenInDaycare(day.AddHours(24).AddSeconds(-1), false));
  EXPECT_FALSE(pet.HasBeenInDaycare(day.AddHours(24), false));

  // With the flag set the edge is no longer midnight: a stay that ends at 15:05 stops counting at
  // 15:00.
  pet.daycareEndDate = day.AddHours(15).AddMinutes(5);
  EXPECT_TRUE(pet.HasBeenInDaycare(day.AddHours(15).AddSeconds(-1), true));
  EXPECT_FALSE(pet.HasBeenInDaycare(day.AddHours(15), true));
}

TEST(Home, ItsPropertiesShareTheOwnersFlags) {
  const auto home = New<PlxPlayerHome>();
  PlxPlayerMaze house, yard;
  house.playerId = kFirst;
  std::string raised;
  house.OnPlayerAcceptVisitorChanged.Add(kNoOwner, [&] { raised += "visitors "; });
  house.OnPlayerTradingAllowedChanged.Add(kNoOwner, [&] { raised += "trading"; });
  house.OnChangePlayerState(kFirst, true, true);
  EXPECT_FALSE(house.AcceptVisitors()) << "it has no home yet";

  house.SetParent(home);
  yard.SetParent(home);
  // The change names another player, so the property ignores it and raises nothing.
  house.OnChangePlayerState(kSecond, true, true);
  EXPECT_EQ(raised, "");
  house.OnChangePlayerState(kFirst, true, true);
  // The repeated call changes no flag, so each event is heard once. The yard sees the new flags
  // because they are kept in the home that both properties share.
  house.OnChangePlayerState(kFirst, true, true);
  EXPECT_EQ(raised, "visitors trading");
  EXPECT_TRUE(yard.AcceptVisitors() && yard.TradingAllowed());
}

TEST(Profile, WithoutACurrentPetShowsTheFirstThatStandsFree) {
  PlxOtherPlayerDetails profile;
  profile.playerAvatars = {New<PlxPlayerAvatar>(), New<PlxPlayerAvatar>()};
  profile.playerAvatars[0]->parentID = kFirst;
  EXPECT_EQ(profile.GetCurrentPlayerAvatar(), profile.playerAvatars[1]);
  // Neither pet has this id. A current pet that is named but not found gives null and does not
  // fall back on the free one.
  profile.currentPlayerAvatarID = kSecond;
  EXPECT_FALSE(profile.GetCurrentPlayerAvatar());
}

}  // namespace

}  // namespace pelluna
