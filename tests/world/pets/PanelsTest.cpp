/*
 * Checks small pieces of the pet panels: rarity names, colours and marks, the choice of a model,
 * the filling meter, the flying award label and the lines of family score. The static helpers are
 * called directly with tables of cases. Components are spawned, given their fields through
 * SetField as a scene would do it, and then driven by running frames or seconds, so the timed
 * checks depend on the order and length of those runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/world/pets/SetField.h"
#include "tools/content/TestContent.h"
#include "world/pets/panels/FillingMeter.h"
#include "world/pets/panels/HEHAwardController.h"
#include "world/pets/panels/UIAvatarPanel.h"

namespace pelluna {
namespace {

TEST(RarityTest, DecorationFollowsTheFullTable) {
  struct Row {
    int16_t rarity;
    const char* name;
    Color color;
  };
  const Row rows[] = {
      {0, "Common", {1, 1, 1, 1}},
      {1, "Common", {1, 1, 1, 1}},
      {2, "Uncommon", {0, 1, 0.47f, 1}},
      {3, "Rare", {0.23f, 0.78f, 1, 1}},
      {4, "Rare Plush", {0.23f, 0.78f, 1, 1}},
      {5, "Super Rare", {1, 0.31f, 1, 1}},
      {6, "Ultra Rare", {1, 0.47f, 0.23f, 1}},
      {7, "LE Plush", {1, 0.47f, 0.23f, 1}},
      {9, "Common", {1, 1, 1, 1}},
  };
  // One pair of labels serves all rows, so each call must overwrite what the last one left. Rarity
  // 9, outside the named ones, follows the orange row of 7 and must bring back "Common" and white.
  // The picture is passed as null throughout, which must not keep the labels from being set.
  const auto name = Spawn<Label>("Name");
  const auto rarityName = Spawn<Label>("Rarity");
  for (const Row& row : rows) {
    UIAvatarPanel::SetRarityDecoration(row.rarity, nullptr, name, rarityName);
    EXPECT_EQ(rarityName->Text(), row.name) << row.rarity;
    EXPECT_EQ(name->GetColor(), row.color) << row.rarity;
  }
}

TEST(RarityTest, AccentCardHelpersKnowOnlyThreeRarities) {
  // These helpers count rarities differently from SetRarityDecoration: here 4 gives the super rare
  // mark and colour, where the decoration calls 4 "Rare Plush", and 5 already falls back to common
  // and white.
  EXPECT_EQ(UIAvatarPanel::GetRarityIconPath(5), "UI/Skins/Rarity/rarityCommon");
  EXPECT_EQ(UIAvatarPanel::GetRarityIconPath(4), "UI/Skins/Rarity/raritySuperRare");
  EXPECT_EQ(UIAvatarPanel::GetRarityIconPath(2), "UI/Skins/Rarity/rarityUncommon");
  EXPECT_EQ(UIAvatarPanel::GetTextColorForRarity(5), Color::White());
  EXPECT_EQ(UIAvatarPanel::GetTextColorForRarity(4), (Color{1, 0.31f, 1, 1}));
}

/// Lightness as the eye weighs it, from 0 for black to 1 for white.
float Lightness(Color32 colour) {
  // Undoes the sRGB curve, since the weights below hold for linear light. Dark channels, up to
  // about 10 of 255, lie on the straight part of the curve.
  const auto linear = [](uint8_t channel) {
    const float value = channel / 255.0f;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

// Each rarity's mark sits on a white card or row: its edge stands out from white by at least 3 to 1, as large shapes
// must to be seen without effort, the common one's too, whose colour is white itself.
TEST(RarityTest, EveryMarkStandsOutFromTheWhiteThatItSitsOn) {
  TestContent content;
  for (const char* mark : {"rarityCommon", "rarityUncommon", "rarityRare", "rarityRarePlush", "raritySuperRare",
                           "rarityUltraRare", "rarityLEPlush"}) {
    const Picture picture = content.MakeAsset<Texture>(std::string("UI/Skins/Rarity/") + mark)->ReadPixels();
    // Starting at white makes a picture without a single opaque pixel fail: the ratio is then 1.05
    // / 1.05 = 1.
    float darkest = 1;
    for (const Color32 pixel : picture.Pixels()) {
      // Half-transparent pixels are left out because their colour on screen depends on what lies
      // behind them.
      if (pixel.a == 255) darkest = std::min(darkest, Lightness(pixel));
    }
    // The contrast ratio against white, whose lightness is 1: a ratio of 3 needs a darkest pixel
    // of at most 1.05 / 3 - 0.05 = 0.30.
    EXPECT_GE(1.05f / (darkest + 0.05f), 3) << mark;
  }
}

TEST(RarityTest, MissingTargetsAreSkipped) {
  EXPECT_NO_THROW(UIAvatarPanel::SetRarityDecoration(3, nullptr, nullptr, nullptr));
}

TEST(ModelChoiceTest, GroupPicksItsModelAndAnUnknownGroupTheFirst) {
  PlxAvatar species;
  // "Adult" is added first, so it is the answer whenever no group matches. The match is exact:
  // "baby" in lower case and an empty group fall back too.
  for (const char* group : {"Adult", "Child", "Baby"}) {
    const auto asset = New<PlxAsset>();
    asset->groupName = group;
    asset->resName = std::string(group) + ".yaml";
    species.assetMap[AssetKinds::kTemplate].Add(asset);
  }
  EXPECT_EQ(UIAvatarPanel::ChooseModel(species, "Child")->groupName, "Child");
  EXPECT_EQ(UIAvatarPanel::ChooseModel(species, "Giant")->groupName, "Adult");
  EXPECT_EQ(UIAvatarPanel::ChooseModel(species, "baby")->groupName, "Adult");
  EXPECT_EQ(UIAvatarPanel::ChooseModel(species, {})->groupName, "Adult");
}

class MeterTest : public testing::Test {
 protected:
  void SetUp() override {
    image = Spawn<Image>("Meter");
    image->SetFillMode(FillMode::FromLeft);
    meter = image->Object()->AddComponent<FillingMeter>();
    SetField(*meter, "imageComponent", image);
  }
  Weak<Image> image;
  Weak<FillingMeter> meter;
};

TEST_F(MeterTest, TooltipRoundsUp) {
  // A fill of 0.362 is 36.2 of 100 and shows as 37. The float nearest to 0.37 lies slightly above
  // it, so a ceiling taken without care for rounding would show 38.
  for (const auto& [fill, text] : {std::pair{0.362f, "37/100"}, {0.f, "0/100"}, {0.37f, "37/100"}, {1.f, "100/100"}}) {
    image->SetFill(fill);
    EXPECT_EQ(meter->TooltipText(), text) << fill;
  }
}

TEST_F(MeterTest, UpdateMovesLinearlyOverASecondFromWhereItIs) {
  meter->SetData(20);
  meter->UpdateData(80);
  RunSeconds(0.5f);
  // Half of the second has passed: 0.2 + (0.8 - 0.2) / 2 = 0.5. The tolerance allows for the
  // length of a frame.
  EXPECT_NEAR(image->Fill(), 0.5f, 0.03f);
  // A new target in mid-move starts from the fill shown now, about 0.5. One frame later the fill
  // has dropped a little, but has neither jumped to 0 nor gone back to an earlier value.
  meter->UpdateData(0);
  const float from = image->Fill();
  RunFrames(1);
  EXPECT_LT(image->Fill(), from);
  EXPECT_GT(image->Fill(), 0.4f);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(image->Fill(), 0);
}

TEST(AwardLabelTest, FliesThenHidesAndStartsAgainFromItsPlace) {
  const auto label = Spawn<Label>("Award");
  label->Object()->SetLocalPosition({10, 0, 0});
  const auto award = label->Object()->AddComponent<HEHAwardController>();
  SetField(*award, "textField", label);
  int ends = 0;
  award->SetData(0.5f, 7, {10, 250, 1}, {kNoOwner, [&] { ++ends; }});
  EXPECT_EQ(label->Text(), "7");
  // The first argument of SetData holds the label still for 0.5 seconds, so at 0.4 it has not
  // moved. By 1.6 seconds the flight is over, the callback has run once, and the label is hidden
  // and back in place, ready for the next award.
  RunSeconds(0.4f);
  EXPECT_EQ(label->Object()->LocalPosition(), (Vector3{10, 0, 0}));
  RunSeconds(1.2f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(label->Object()->IsActiveSelf());
  EXPECT_EQ(label->Object()->LocalPosition(), (Vector3{10, 0, 0}));
}

TEST(AwardLabelTest, ALabelHiddenUntilItFliesStartsFromItsOwnPlace) {
  // The season's tile keeps its label of points gained hidden until points come: it is created only as it shows.
  const auto label = Spawn<Label>("Award");
  label->Object()->SetLocalPosition({-40, 0, 0});
  label->Object()->SetActive(false);
  const auto award = label->Object()->AddComponent<HEHAwardController>();
  SetField(*award, "textField", label);
  award->SetData(0.5f, 3, {-40, 250, 1});
  RunSeconds(0.4f);
  // The place is not zero on purpose: a start position taken before the component was created on
  // the hidden object would show up here as a jump.
  EXPECT_EQ(label->Object()->LocalPosition(), (Vector3{-40, 0, 0}));
  RunSeconds(1.2f);
  EXPECT_FALSE(label->Object()->IsActiveSelf());
  EXPECT_EQ(label->Object()->LocalPosition(), (Vector3{-40, 0, 0}));
}

TEST(FamilyScoreReasonTest, UnderscoresBecomeSpaces) {
  const auto line = Spawn<FamilyScoreReason>();
  const auto reason = Spawn<Label>("Reason");
  const auto score = Spawn<Label>("Score");
  SetField(*line, "reason", reason);
  SetField(*line, "score", score);
  line->SetData(12, "Fed_the_baby");
  EXPECT_EQ(reason->Text(), "Fed the baby");
  EXPECT_EQ(score->Text(), "12");
}

}  // namespace
}  // namespace pelluna
