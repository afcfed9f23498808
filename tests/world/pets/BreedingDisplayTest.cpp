/*
 * Checks the static functions that turn plain numbers into what breeding shows or allows: light
 * colours, the host's lines, ordinals, clock texts, the list an accent goes into, and whether a
 * player's pets may breed at the party. They are called directly with values, so no screen is
 * built. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/pets/breeding/QAPreviewPanel.h"
#include "world/pets/party/KindleGala.h"

namespace pelluna {
namespace {

using Breed = PlxBreedAvatarSvc;

// Light and line are chosen separately: rarities 3 and 4 share a light but not a line, while 4 and
// 7 share a line but not a light. An unlisted rarity such as 9 falls back to the same pair as 0.
TEST(BreedingDisplayTest, TheResultPadLightsAndTheHostSpeaksByTheBabysRarity) {
  const struct {
    int rarity;
    Color light;
    const char* comment;
  } cases[] = {
      {0, Color::White(), "your_new_baby_pet_has_arrived_adorable"},
      {1, Color::White(), "your_new_baby_pet_has_arrived_adorable"},
      {2, {0, 1, 0.47f, 1}, "your_new_baby_pet_has_arrived_adorable"},
      {3, {0.23f, 0.78f, 1, 1}, "your_new_baby_pet_has_arrived_cute"},
      {4, {0.23f, 0.78f, 1, 1}, "your_new_baby_pet_has_arrived_zap"},
      {5, {1, 0.31f, 1, 1}, "your_new_baby_pet_has_arrived_cute"},
      {6, {1, 0.47f, 0.23f, 1}, "your_new_baby_pet_has_arrived_cute"},
      {7, {1, 0.47f, 0.23f, 1}, "your_new_baby_pet_has_arrived_zap"},
      {9, Color::White(), "your_new_baby_pet_has_arrived_adorable"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.rarity);
    EXPECT_EQ(BreedingUiController::PadLightFor(each.rarity), each.light);
    EXPECT_STREQ(BreedingUiController::CommentFor(each.rarity), each.comment);
  }
}

// The whole "#th" gives way to the ordinal, since replacing only the "#" would turn 1 into
// "1stth". A "#" without "th" takes the bare number, and a text without "#" comes back unchanged.
TEST(BreedingDisplayTest, TheGenerationFillsItsOrdinalIntoTheText) {
  EXPECT_EQ(QAPreviewPanel::GenerationText("#th generation", 1), "1st generation");
  EXPECT_EQ(QAPreviewPanel::GenerationText("#th generation", 2), "2nd generation");
  EXPECT_EQ(QAPreviewPanel::GenerationText("#th generation", 3), "3rd generation");
  EXPECT_EQ(QAPreviewPanel::GenerationText("#th generation", 12), "12th generation");
  EXPECT_EQ(QAPreviewPanel::GenerationText("Generation #", 2), "Generation 2");
  EXPECT_EQ(QAPreviewPanel::GenerationText("No number", 2), "No number");
}

// List 1 belongs to the primary parent, 2 to the secondary, 3 to special accents, and 0 means not
// listed. Pool type 1 puts a random accent in list 3 even at rarity 0. A missing or unknown origin
// gives 0 whatever the rarity.
TEST(BreedingDisplayTest, AnAccentGoesUnderTheParentThatGaveIt) {
  const struct {
    std::optional<int16_t> origin;
    int rarity, poolType, list;
  } cases[] = {
      {Breed::SLOT_INHERITANCE_DEFAULT_PRIMARY_PARENT, 0, 0, 1},
      {Breed::SLOT_INHERITANCE_PRIMARY_PARENT, 0, 0, 1},
      {Breed::SLOT_INHERITANCE_GENETIC_PRIMARY_PARENT, 0, 0, 1},
      {Breed::SLOT_INHERITANCE_DEFAULT_SECONDARY_PARENT, 0, 0, 2},
      {Breed::SLOT_INHERITANCE_SECONDARY_PARENT, 0, 0, 2},
      {Breed::SLOT_INHERITANCE_GENETIC_SECONDARY_PARENT, 0, 0, 2},
      // A random accent shows only when it is rare enough to tell, unless it is a special one.
      {Breed::SLOT_INHERITANCE_RANDOM_PRIMARY_PARENT, 2, 0, 1},
      {Breed::SLOT_INHERITANCE_RANDOM_SECONDARY_PARENT, 2, 0, 2},
      {Breed::SLOT_INHERITANCE_RANDOM_SECONDARY_PARENT, 0, 0, 0},
      {Breed::SLOT_INHERITANCE_RANDOM_PRIMARY_PARENT, 0, 1, 3},
      {std::nullopt, 3, 0, 0},
      {int16_t{9}, 3, 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.origin.value_or(-1));
    EXPECT_EQ(QAPreviewPanel::ListForOrigin(each.origin, each.rarity, each.poolType), each.list);
  }
}

// The last two digits decide the ending: 113 ends in 13 and takes "th", while 22 takes "nd". Time
// splits into padded minutes and seconds, so 605 is 10 times 60 plus 5, "10:05".
TEST(BreedingDisplayTest, APartyTellsPlacesViewersAndTimeInWords) {
  const std::pair<int, const char*> places[] = {{1, "Next"},  {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
                                                {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {113, "113th"}};
  for (const auto& [place, text] : places) EXPECT_EQ(BreedingUiController::Ordinal(place), text);
  EXPECT_EQ(BreedingUiController::ViewersText(0), "No Players watching");
  EXPECT_EQ(BreedingUiController::ViewersText(2), "2 Players watching");
  EXPECT_EQ(BreedingUiController::TimeLeftText(60), "Time Left: 01:00");
  EXPECT_EQ(BreedingUiController::TimeLeftText(1), "Time Left: 00:01");
  EXPECT_EQ(BreedingUiController::TimeLeftText(605), "Time Left: 10:05");
}

TEST(BreedingDisplayTest, APlayerMayBreedAtThePartyWithTwoPetsThatMayBreed) {
  const auto species = New<PlxAvatar>();
  species->isBreedable = true;
  const auto pet = [&](int16_t state, int16_t kindles) {
    const auto made = New<PlxPlayerAvatar>();
    made->avatar = species;
    made->state = state;
    made->breed = kindles;
    return made;
  };
  EXPECT_TRUE(KindleGala::CheckValidAvatars({pet(0, 1), pet(0, 2)}));
  // One pet is in state 1 and another has a `breed` of 0, which leaves a single pet that counts,
  // and two are needed.
  EXPECT_FALSE(KindleGala::CheckValidAvatars({pet(0, 1), pet(1, 2), pet(0, 0)}));
  EXPECT_FALSE(KindleGala::CheckValidAvatars({}));
}

}  // namespace
}  // namespace pelluna
