/*
 * Checks how an accent's rarity becomes something to see and hear: the effect, sound and border of
 * a card, the badge and icon of a rarity, and the order in which a panel reveals its cards. Each
 * test builds its own objects, puts them into the component's fields by name with SetField, and
 * only then hands over the data. MakeCard serves both the card test and the panel test, which
 * needs cards that start hidden.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/pets/AvatarAccent.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/world/pets/SetField.h"
#include "world/pets/panels/AccentCard.h"
#include "world/pets/panels/AccentPanel.h"
#include "world/pets/panels/RarityBadge.h"

namespace pelluna {
namespace {

using Slot = AccentPanel::Slot;

Ref<PlxAvatarAccent> AccentTemplate(int slot, int16_t rarity, const char* name) {
  const auto accent = New<PlxAvatarAccent>();
  accent->accentType = slot;
  accent->rarityType = rarity;
  accent->description = name;
  return accent;
}

/// A card with its five effects and name, on an object that is not shown yet.
Weak<AccentCard> MakeCard(const char* name, const Weak<SceneObject>& parent = nullptr) {
  const auto card = SpawnInactive<AccentCard>(name, parent);
  for (int level = 1; level <= 5; ++level) {
    // The effects are the first children made, so level 1 is child 0 and level 5 is child 4.
    // EffectOf finds them by that position, which a child created earlier would shift.
    const Weak<SceneObject> effect = SceneObject::Create("Effect", card->Object());
    SetField(*card, "rarity" + std::to_string(level) + "Effect", effect);
  }
  SetField(*card, "accentName", Spawn<Label>("Name", card->Object()));
  SetField(*card, "border", Spawn<Image>("Ring", card->Object()));
  return card;
}

Weak<SceneObject> EffectOf(const Weak<AccentCard>& card, int level) { return card->Object()->Child(level - 1); }

TEST(AccentCardTest, ARevealShowsTheEffectAndPlaysTheSoundOfItsRarity) {
  const struct {
    int16_t rarity;
    int effect;
    const char* sound;
  } cases[] = {
      {0, 1, "UI/Sounds/prize_a"}, {1, 1, "UI/Sounds/prize_a"}, {2, 2, "UI/Sounds/prize_b"},
      {3, 3, "UI/Sounds/prize_c"}, {4, 3, "UI/Sounds/prize_c"}, {5, 4, "UI/Sounds/prize_d"},
      {6, 5, "UI/Sounds/prize_e"}, {7, 5, "UI/Sounds/prize_e"},
  };
  // One card goes through all the cases, so SetData must also switch off what the case before left
  // on: from rarity 2 to 3, effect 2 goes off as effect 3 comes on.
  const auto card = MakeCard("Card");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.rarity);
    card->SetData(New<AvatarAccent>(AccentTemplate(1, each.rarity, "Spots"), std::nullopt, each.rarity), true);
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(EffectOf(card, level)->IsActiveSelf(), level == each.effect);
    EXPECT_EQ(card->SoundFile(), each.sound);
  }
  // Without effects nothing sparkles; the name and the border still say what and how rare it is.
  card->SetData(New<AvatarAccent>(AccentTemplate(1, 5, "Stripes"), std::nullopt, int16_t{2}), false);
  for (int level = 1; level <= 5; ++level) EXPECT_FALSE(EffectOf(card, level)->IsActiveSelf());
  EXPECT_EQ(card->Object()->FindChild("Name")->GetComponent<Label>()->Text(), "Stripes");
  // The template has rarity 5 but the accent itself carries 2, and this green is the colour
  // BreedingDisplayTest pairs with 2. The border follows the accent's own value, not its
  // template's.
  EXPECT_EQ(card->Object()->FindChild("Ring")->GetComponent<Image>()->GetColor(), (Color{0, 1, 0.47f, 1}));

  card->ShowCard();
  EXPECT_TRUE(card->Object()->IsActiveSelf());
  // Clear undoes both earlier steps: it hides what ShowCard turned on and drops the data and name
  // that SetData put in.
  card->Clear();
  EXPECT_FALSE(card->Object()->IsActiveSelf());
  EXPECT_FALSE(card->Data());
  EXPECT_EQ(card->Object()->FindChild("Name")->GetComponent<Label>()->Text(), "");
}

TEST(RarityBadgeTest, EachRarityShowsItsOwnBadgeAndIcon) {
  const auto badge = Spawn<RarityBadge>("Badge");
  const char* names[] = {"common", "uncommon", "rare", "superrare", "ultrarare"};
  std::vector<Weak<SceneObject>> objects;
  for (const char* name : names) {
    objects.push_back(SceneObject::Create(name, badge->Object()));
    SetField(*badge, name, objects.back());
  }
  const auto icon = Spawn<RawPicture>("Icon", badge->Object());
  SetField(*badge, "rarityIcon", icon);
  const struct {
    int rarity;
    int shown;  // index into `names`, or -1
    const char* icon;
  } cases[] = {
      {1, 0, "UI/Skins/Rarity/rarityCommon"},
      {2, 1, "UI/Skins/Rarity/rarityUncommon"},
      {3, 2, "UI/Skins/Rarity/rarityRare"},
      {5, 3, "UI/Skins/Rarity/raritySuperRare"},
      {6, 4, "UI/Skins/Rarity/rarityUltraRare"},
      {4, -1, "UI/Skins/Rarity/"},
      {0, -1, "UI/Skins/Rarity/"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.rarity);
    badge->SetRarity(each.rarity);
    // A `shown` of -1 equals no index from 0 to 4, so rarities 4 and 0 must leave all five badges
    // off. Their icon path is the bare folder, yet the icon's object stays active.
    for (int index = 0; index < 5; ++index) EXPECT_EQ(objects[index]->IsActiveSelf(), index == each.shown);
    EXPECT_EQ(RarityBadge::IconPath(each.rarity), each.icon);
    EXPECT_TRUE(icon->Object()->IsActiveSelf());
  }
}

// Places run from left to right, and Top is used only for an odd count: three cards take TopLeft,
// Top and TopRight, while four leave Top out and add the bottom pair. Zero and six cards get no
// places.
TEST(AccentPanelTest, CardsTakeTheirPlacesByCount) {
  EXPECT_TRUE(AccentPanel::RevealOrder(0).IsEmpty());
  EXPECT_EQ(AccentPanel::RevealOrder(1), (List<Slot>{Slot::Top}));
  EXPECT_EQ(AccentPanel::RevealOrder(2), (List<Slot>{Slot::TopLeft, Slot::TopRight}));
  EXPECT_EQ(AccentPanel::RevealOrder(3), (List<Slot>{Slot::TopLeft, Slot::Top, Slot::TopRight}));
  EXPECT_EQ(AccentPanel::RevealOrder(4),
            (List<Slot>{Slot::BottomLeft, Slot::TopLeft, Slot::TopRight, Slot::BottomRight}));
  EXPECT_EQ(AccentPanel::RevealOrder(5),
            (List<Slot>{Slot::BottomLeft, Slot::TopLeft, Slot::Top, Slot::TopRight, Slot::BottomRight}));
  EXPECT_TRUE(AccentPanel::RevealOrder(6).IsEmpty());
}

TEST(AccentPanelTest, AccentsThatHaveARarityAreRevealedOneASecondAndClosingHidesThem) {
  const auto panel = Spawn<AccentPanel>("Panel");
  std::map<std::string, Weak<AccentCard>> cards;
  for (const char* slot : {"topCard", "tlCard", "trCard", "blCard", "brCard"}) {
    cards[slot] = MakeCard(slot, panel->Object());
    SetField(*panel, slot, cards[slot]->Object());
  }
  const auto pet = New<PlxPlayerAvatar>();
  // Plain has rarity 0 and is passed over before places are given out. Three accents remain and
  // take the order for three: Spots in tlCard, Stars in topCard, Stripes in trCard.
  pet->avatarAccents = {AccentTemplate(1, 2, "Spots"), AccentTemplate(2, 0, "Plain"), AccentTemplate(3, 5, "Stars"),
                        AccentTemplate(4, 3, "Stripes")};
  panel->SetData(pet);
  EXPECT_EQ(panel->PanelsToActivate(), (List<Weak<SceneObject>>{cards["tlCard"]->Object(), cards["topCard"]->Object(),
                                                                cards["trCard"]->Object()}));
  EXPECT_EQ(cards["topCard"]->Data()->avatarAccent->description, "Stars");

  // The first card appears at once, the others a second apart. The waits add up to 1.05 and then
  // 2.05 seconds, just past each reveal, so frame rounding does not decide the result.
  panel->Show();
  EXPECT_TRUE(cards["tlCard"]->Object()->IsActiveSelf());
  EXPECT_FALSE(cards["topCard"]->Object()->IsActiveSelf());
  RunSeconds(1.05f);
  EXPECT_TRUE(cards["topCard"]->Object()->IsActiveSelf());
  EXPECT_FALSE(cards["trCard"]->Object()->IsActiveSelf());
  RunSeconds(1);
  EXPECT_TRUE(cards["trCard"]->Object()->IsActiveSelf());
  EXPECT_FALSE(cards["blCard"]->Object()->IsActiveSelf());

  panel->OnClose();
  for (const char* slot : {"tlCard", "topCard", "trCard"}) EXPECT_FALSE(cards[slot]->Object()->IsActiveSelf());
  EXPECT_EQ(panel->CardShownCount(), 0);
  EXPECT_TRUE(panel->PanelsToActivate().IsEmpty());
}

}  // namespace
}  // namespace pelluna
