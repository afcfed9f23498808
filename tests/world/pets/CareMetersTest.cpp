/*
 * Checks that pet stat updates raised on a player's StatsService reach the panel's meters, award
 * labels and heart animation. The fixture signs a player in, fills the panel's fields by name
 * while the panel is still inactive, then activates it and shows pet 1. Each test raises an update
 * through Change and runs time forward, because the meters, labels and heart need a while to
 * finish.
 */
#include <gtest/gtest.h>

#include "client/services/pets/StatsService.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "tests/client/support/ServiceFixture.h"
#include "tests/world/pets/SetField.h"
#include "world/pets/panels/FamilyScoreController.h"
#include "world/pets/panels/FillingMeter.h"
#include "world/pets/panels/HEHAwardController.h"

namespace pelluna {
namespace {

using StatType = PlxPlayerStatsType::PlxValue;

/// The my-pets panel of four meters, with a label for pet care and one for the family score, showing pet 1.
class CareMetersTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    login->playerInfoTO = New<PlxPlayerInfoTO>();
    context->SessionMgr()->SetSessionStatus(login);
    stats = ada->GetStatsService();

    // The panel stays inactive until its fields are set, so that it does not start up with meters
    // and labels that are not there yet.
    panel = SpawnInactive<FamilyScoreController>("Panel");
    for (const char* name : {"HappinessMeter", "HungerMeter", "EnergyMeter", "PetCareMeter"}) {
      // The same name serves the child object and the panel's field, and Fill finds the meter
      // again by it.
      const auto fill = Spawn<Image>(name, panel->Object());
      SetField(*fill->Object()->AddComponent<FillingMeter>(), "imageComponent", fill);
      SetField(*panel, name, fill->Object());
    }
    careLabel = MakeLabel("PetCareAward");
    scoreLabel = MakeLabel("FamilyScoreAward");
    heart = Spawn<Animator>("Heart", panel->Object());
    SetField(*panel, "PetCareAnimator", heart);
    panel->Object()->SetActive(true);
    panel->DisplayPetDataById(PetId(1));
  }

  Weak<Label> MakeLabel(const char* field) {
    const auto label = Spawn<Label>(field, panel->Object());
    SetField(*label->Object()->AddComponent<HEHAwardController>(), "textField", label);
    // Hidden at first, so that a label found active was shown by an update.
    label->Object()->SetActive(false);
    SetField(*panel, field, label->Object());
    return label;
  }

  // The level is the stat's new value, which moves the meter; the delta is the change, whose rise
  // the label shows.
  void Change(StatType type, int level, int delta, PlxOID pet = PetId(1)) {
    const auto stat = New<PlxPlayerStats>();
    stat->playerAvatarId = pet;
    stat->statsType = New<PlxPlayerStatsType>();
    stat->statsType->v = type;
    stat->level = level;
    stats->OnStatsUpdate.Raise(stat, delta, String("test"));
  }

  float Fill(const char* meter) const { return panel->Object()->FindChild(meter)->GetComponent<Image>()->Fill(); }

  Ref<StatsService> stats;
  Weak<FamilyScoreController> panel;
  Weak<Label> careLabel;
  Weak<Label> scoreLabel;
  Weak<Animator> heart;
};

TEST_F(CareMetersTest, ARiseOfTheShownPetFliesALabelAndMovesTheMeter) {
  Change(StatType::PETCARE, 40, 5);
  EXPECT_TRUE(careLabel->Object()->IsActiveSelf());
  EXPECT_EQ(careLabel->Text(), "5");
  RunSeconds(1.2f);
  // Level 40 fills 0.4 of the meter, so a full one stands for 100.
  EXPECT_NEAR(Fill("PetCareMeter"), 0.4f, 0.001f);
  RunSeconds(1.2f);
  EXPECT_FALSE(careLabel->Object()->IsActiveSelf());
}

TEST_F(CareMetersTest, ADropMovesTheMeterWithoutALabel) {
  Change(StatType::HUNGER, 30, -10);
  RunSeconds(1.1f);
  EXPECT_NEAR(Fill("HungerMeter"), 0.3f, 0.001f);
  EXPECT_FALSE(careLabel->Object()->IsActiveSelf());
}

TEST_F(CareMetersTest, AnotherPetChangesNothingButItsFamilyScoreRiseShows) {
  Change(StatType::ENERGY, 90, 20, PetId(2));
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(Fill("EnergyMeter"), 0);
  // The family score comes with an empty pet id, and its rise of 12 must show all the same.
  Change(StatType::FAMILYSCORE, 300, 12, {});
  EXPECT_TRUE(scoreLabel->Object()->IsActiveSelf());
  EXPECT_EQ(scoreLabel->Text(), "12");
}

TEST_F(CareMetersTest, TheHeartPlaysWhenPetCareIsFullAndStopsAfterFourSeconds) {
  // Level 99 is one short of full: a rise alone does not start the heart.
  Change(StatType::PETCARE, 99, 3);
  EXPECT_FALSE(panel->IsHeartPlaying());
  Change(StatType::PETCARE, 100, 1);
  EXPECT_TRUE(panel->IsHeartPlaying());
  EXPECT_TRUE(heart->IsEnabled());
  // Half a second more than the four that the heart plays.
  RunSeconds(4.5f);
  EXPECT_FALSE(panel->IsHeartPlaying());
  EXPECT_FALSE(heart->IsEnabled());
}

}  // namespace
}  // namespace pelluna
