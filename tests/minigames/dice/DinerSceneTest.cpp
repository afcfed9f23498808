// The real dice diner scene, hosted by a fake host: its dice roll on the table and the sheet scores what they show.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "core/math/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/dice/model/Faces.h"
#include "minigames/dice/view/CafeRollManager.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna::Dice {
namespace {

class DinerScene : public testing::Test {
 protected:
  DinerScene()
      : driver({.name = std::string("dicediner-") + testing::UnitTest::GetInstance()->current_test_info()->name(),
                .frameSeconds = Driver::kSceneTestFrame}) {
    Random::Shared().Seed(7);
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/dice/DiceDiner}"));
    driver.Step();
    game = FindInScene<CafeRollManager>();
    host->Start(*game);
    RunFrames(2);
  }

  Diner& diner() { return game->diner; }

  void Settle() {
    for (int i = 0; i < 60 * 30 && diner().rolling; ++i) RunFrames(1);
    ASSERT_FALSE(diner().rolling) << "the dice never came to rest";
  }

  /// Rolls once, then serves the eleven slots in order as the dice fall.
  void PlayToTheEnd() {
    JourneyStep::Run(driver, "tap Roll");
    for (const char* slot : {"Coffee", "Burger", "Spaghetti", "Salad", "Dessert", "Three", "Four", "FullService",
                             "Smorgasbord", "Wild", "Special"}) {
      Settle();
      JourneyStep::Run(driver, std::string("tap Sheet/") + slot);
    }
  }

  /// Whether the roll in progress comes to rest within that many seconds.
  bool RestsWithin(float seconds) {
    for (int frame = 0; frame < 60 * seconds && diner().rolling; ++frame) RunFrames(1);
    return !diner().rolling;
  }

  /// Every die in play lies still on the face it was read by, and the sheet counts exactly those dishes.
  void ExpectSheetShowsTheDice() {
    int counts[5] = {};
    const char* names[] = {"Coffee", "Burger", "Salad", "Spaghetti", "Dessert"};
    for (const int index : diner().ActiveDice()) {
      const Weak<CafeRoll>& die = game->Dice()[index];
      const int face = diner().dice[index].value;
      ASSERT_GE(face, 1);
      if (!diner().dice[index].kept) {
        EXPECT_EQ(die->ReadFace(), face) << "die " << index;
        EXPECT_TRUE(die->Object()->GetComponent<RigidBody>()->IsKinematic());
      }
      for (int dish = 0; dish < 5; ++dish) counts[dish] += !std::strcmp(GetDinerTheme(face), names[dish]);
    }
    const PointManager& sheet = diner().sheet;
    EXPECT_EQ((std::vector{sheet.coffee, sheet.burger, sheet.salad, sheet.spaghetti, sheet.dessert}),
              (std::vector(counts, counts + 5)));
    EXPECT_EQ(sheet.coffee + sheet.burger + sheet.salad + sheet.spaghetti + sheet.dessert, 5);
  }

  TestContent sources;
  Driver driver;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<CafeRollManager> game;
};

TEST_F(DinerScene, RollKeepTwoRollAgainAndServeElevenSlotsToTheReport) {
  ASSERT_TRUE(game);
  JourneyStep::Run(driver, "tap Roll");
  Settle();
  ExpectSheetShowsTheDice();
  JourneyStep::Run(driver, "see KeepHint");
  const std::vector<int> kept{diner().ActiveDice()[0], diner().ActiveDice()[1]};
  const int keptFaces[] = {diner().dice[kept[0]].value, diner().dice[kept[1]].value};
  JourneyStep::Run(driver, "tap object Die" + std::to_string(kept[0] + 1));
  JourneyStep::Run(driver, "tap object Die" + std::to_string(kept[1] + 1));
  RunSeconds(0.6f);
  EXPECT_EQ(diner().diceOnSide, 2);
  JourneyStep::Run(driver, "tap Roll");
  EXPECT_EQ(diner().rollCount, 1);
  Settle();
  ExpectSheetShowsTheDice();
  EXPECT_EQ(diner().dice[kept[0]].value, keptFaces[0]) << "a kept die keeps its face";
  EXPECT_EQ(diner().dice[kept[1]].value, keptFaces[1]);

  const char* slots[] = {"Coffee", "Burger",      "Spaghetti",   "Salad", "Dessert", "Three",
                         "Four",   "FullService", "Smorgasbord", "Wild",  "Special"};
  for (const char* slot : slots) {
    Settle();
    ExpectSheetShowsTheDice();
    const int before = diner().sheet.pointsSoFar + diner().sheet.specialSoFar;
    JourneyStep::Run(driver, std::string("tap Sheet/") + slot);
    EXPECT_GE(diner().sheet.pointsSoFar + diner().sheet.specialSoFar, before);
  }
  EXPECT_TRUE(diner().Ended());
  RunSeconds(3);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{diner().Points(), 0, 1, 0}));
  EXPECT_EQ(game->GetScore({}), diner().Points());
  JourneyStep::Run(driver, "see \"Points: " + std::to_string(diner().Points()) + "\"");
}

// The longest name of a dish rolled shows at its size with room inside its chip's round ends, and the scores of the
// menu stand as far inside their rows' round right ends.
TEST_F(DinerScene, NamesAndScoresKeepClearOfTheRoundEndsOfWhatHoldsThem) {
  JourneyStep::Run(driver, "tap Roll");
  Settle();
  const auto area = [](const Weak<SceneObject>& object) { return object->GetComponent<UiRect>()->ScreenArea(); };
  const auto ink = [](const Weak<Label>& label) { return *Ui::VisibleArea(label->Object(), label->InkArea()); };
  for (int n = 1; n <= 5; ++n) {
    const Weak<SceneObject> chip = SceneObject::Find("Dishes/D" + std::to_string(n));
    ASSERT_TRUE(chip);
    const Weak<Label> name = chip->FindInChildren<Label>();
    name->SetText("🍝 Spaghetti");
    Ui::Settle();
    EXPECT_EQ(name->Arranged().size, name->Size()) << "chip " << n << " shrinks its name";
    EXPECT_GE(ink(name).x - area(chip).x, 10.f) << "chip " << n;
    EXPECT_GE(area(chip).XMax() - ink(name).XMax(), 10.f) << "chip " << n;
  }
  for (const char* slot : {"Coffee", "Spaghetti", "Smorgasbord", "Special"}) {
    const Weak<SceneObject> row = SceneObject::Find(std::string("Sheet/") + slot);
    ASSERT_TRUE(row);
    const Weak<Label> score = row->FindChild("Score")->GetComponent<Label>();
    score->SetText(88);
    Ui::Settle();
    EXPECT_GE(area(row).XMax() - ink(score).XMax(), 14.f) << slot;
  }
}

// A score of 0 shows faintly, whether the slot is open or was served with nothing; a slot keeps what it was served.
TEST_F(DinerScene, ASlotServedWithNothingKeepsItsFaintZero) {
  JourneyStep::Run(driver, "tap Roll");
  Settle();
  const PointManager& sheet = diner().sheet;
  const char* names[] = {"Coffee", "Burger",      "Spaghetti",   "Salad", "Dessert", "Three",
                         "Four",   "FullService", "Smorgasbord", "Wild",  "Special"};
  int empty = -1;
  for (int slot = 0; slot < kSlots - 1 && empty < 0; ++slot)
    if (sheet.Score(Slot(slot)) == 0) empty = slot;
  ASSERT_GE(empty, 0) << "five dice leave some dish out";
  const auto score = [&](int slot) {
    return SceneObject::Find(std::string("Sheet/") + names[slot] + "/Score")->GetComponent<Label>();
  };
  RunFrames(1);
  EXPECT_EQ(score(empty)->Alpha(), 0.5f);
  JourneyStep::Run(driver, std::string("tap Sheet/") + names[empty]);
  ASSERT_TRUE(sheet.IsLocked(Slot(empty)));
  Settle();
  EXPECT_EQ(score(empty)->Text(), String("0"));
  EXPECT_EQ(score(empty)->Alpha(), 0.5f);
  JourneyStep::Run(driver, "tap Sheet/Wild");
  Settle();
  EXPECT_EQ(score(9)->Alpha(), 1.f);
  EXPECT_EQ(score(9)->Text(), String(std::to_string(sheet.pointsNoBonus)));
}

TEST_F(DinerScene, QuittingReportsAtOnceWithExitTwo) {
  JourneyStep::Run(driver, "tap Roll");
  Settle();
  JourneyStep::Run(driver, "tap Sheet/Wild");
  const int points = diner().Points();
  JourneyStep::Run(driver, "tap Leave");
  RunFrames(3);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{points, 0, 2, 0}));
}

// The last slot's total pulses for 2.4 seconds before the end screen; leaving then is still leaving, with the final
// points, and leaving after the report changes nothing.
TEST_F(DinerScene, QuittingDuringTheLastPulseReportsAQuitAtOnce) {
  PlayToTheEnd();
  ASSERT_TRUE(diner().Ended());
  RunSeconds(1);
  EXPECT_TRUE(host->reports.empty()) << "the total is still pulsing";
  JourneyStep::Run(driver, "tap Leave");
  RunFrames(3);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{diner().Points(), 0, 2, 0}));
  RunSeconds(3);
  EXPECT_EQ(host->reports.size(), 1u);
}

TEST_F(DinerScene, LeavingAfterTheEndHasBeenReportedChangesNothing) {
  PlayToTheEnd();
  RunSeconds(3);
  ASSERT_EQ(host->reports.size(), 1u);
  game->OnExitGame();
  EXPECT_EQ(game->GetExit(), 1);
  EXPECT_EQ(host->reports.size(), 1u);
}

// Five Desserts: the "special" sound, the confetti, and a shine on each die, one after another 0.26 seconds apart,
// while the special slot swells until the dice are thrown again.
TEST_F(DinerScene, FiveOfAKindSetsOffTheConfettiAndTheShinesOneAfterAnother) {
  const Quaternion dessertUp = Quaternion::FromToRotation(HitVector(Kind::D10, 4), Vector3::Up());
  JourneyStep::Run(driver, "tap Roll");
  // Each die, once out, is set down apart from the others with its Dessert up.
  std::vector<bool> placed(5);
  for (int frame = 0; frame < 15 * 30 && diner().rolling; ++frame) {
    for (size_t i = 0; i < placed.size(); ++i) {
      const Weak<SceneObject> die = game->Dice()[i]->Object();
      if (placed[i] || !die->IsActive()) continue;
      placed[i] = true;
      die->SetPositionAndRotation({-2.4f + 1.2f * static_cast<float>(i), 0.6f, 0.6f}, dessertUp);
      die->GetComponent<RigidBody>()->SetVelocity({});
      die->GetComponent<RigidBody>()->SetAngularVelocity({});
    }
    RunFrames(1);
  }
  ASSERT_FALSE(diner().rolling);
  ASSERT_EQ(diner().sheet.dessert, 5);
  JourneyStep::Run(driver, "hear special");
  EXPECT_TRUE(SceneObject::Find("Confetti")->GetComponent<ParticleSystem>()->IsPlaying());
  std::vector<Weak<ParticleSystem>> shines;
  for (int n = 1; n <= 5; ++n)
    shines.push_back(SceneObject::Find("Shines/Shine" + std::to_string(n))->GetComponent<ParticleSystem>());
  const Weak<SceneObject> special = SceneObject::Find("Sheet/Special");
  const Vector3 rest = special->LocalScale();
  std::vector<float> began(5, -1);
  bool swelled = false;
  const float start = Time::Now();
  for (float t = 0; t < 1.4f; t = Time::Now() - start) {
    for (size_t k = 0; k < shines.size(); ++k)
      if (began[k] < 0 && shines[k]->IsPlaying()) began[k] = t;
    swelled |= special->LocalScale().x > rest.x * 1.05f;
    RunFrames(1);
  }
  for (size_t k = 0; k < shines.size(); ++k) {
    EXPECT_NEAR(began[k], 0.26f * static_cast<float>(k), 0.02f) << "shine " << k + 1;
    const Vector3 die = game->Dice()[diner().ActiveDice()[k]]->Object()->Position();
    EXPECT_LT(Vector3::Distance(shines[k]->Object()->Position(), die), 0.01f) << "shine " << k + 1;
  }
  EXPECT_TRUE(swelled);
  JourneyStep::Run(driver, "tap Roll");
  RunFrames(2);
  EXPECT_EQ(special->LocalScale(), rest) << "the swelling ends with the next throw";
}

// The jukebox's jingle opens the game and the diner's tune follows it; at the end the tune fades out over a second
// and a half, and plays on silently behind the end screen.
TEST_F(DinerScene, TheJingleLeadsToTheTuneWhichFadesOutAtTheEnd) {
  const auto source = [](const char* name) {
    for (const Weak<AudioSource>& each : FindAllInScene<AudioSource>())
      if (each->Clip() && each->Clip()->Name() == name) return each;
    return Weak<AudioSource>();
  };
  const Weak<AudioSource> jingle = source("jukebox_sfx"), tune = source("cafe_roll_bgmusic");
  ASSERT_TRUE(jingle && tune);
  EXPECT_TRUE(jingle->IsPlaying());
  EXPECT_FALSE(tune->IsPlaying());
  for (int frame = 0; frame < 60 * 10 && jingle->IsPlaying(); ++frame) RunFrames(1);
  RunFrames(2);
  EXPECT_TRUE(tune->IsPlaying());
  EXPECT_EQ(tune->Volume(), 1);

  JourneyStep::Run(driver, "tap Leave");
  RunSeconds(0.75f);
  EXPECT_TRUE(tune->IsPlaying());
  EXPECT_NEAR(tune->Volume(), 0.5f, 0.05f);
  RunSeconds(1);
  EXPECT_TRUE(tune->IsPlaying());
  EXPECT_LT(tune->Volume(), 0.05f);
}

// The table is seen through one of two virtual cameras: the narrow one until the first roll, on every screen, and
// from then on the one that suits the screen, switched again when the screen changes.
TEST_F(DinerScene, TheFirstRollTurnsOnTheCameraThatSuitsTheScreen) {
  const auto camera = [](const char* name) {
    const Weak<SceneObject> object = SceneObject::Find(name);
    return object ? object->GetComponent<VirtualCamera>() : Weak<VirtualCamera>();
  };
  const Weak<VirtualCamera> wide = camera("Cams/Wide"), narrow = camera("Cams/Narrow");
  ASSERT_TRUE(wide && narrow);
  const auto on = [&] { return std::pair(wide->IsEnabled(), narrow->IsEnabled()); };
  JourneyStep::Run(driver, "resize 1280 720");
  RunFrames(2);
  EXPECT_EQ(on(), std::pair(false, true)) << "before the first roll";

  JourneyStep::Run(driver, "tap Roll");
  RunFrames(2);
  EXPECT_EQ(on(), std::pair(true, false)) << "16:9";
  JourneyStep::Run(driver, "resize 1024 768");
  RunFrames(2);
  EXPECT_EQ(on(), std::pair(false, true)) << "4:3";
  Settle();
  EXPECT_TRUE(narrow->IsLive() && !wide->IsLive());
  EXPECT_LT(Vector3::Distance(Camera::Main()->Object()->Position(), narrow->Object()->Position()), 0.01f);
}

// Each die shows the picture of the dish on its face up, and that alone; a kept die keeps it, turned up toward the
// player on the tray.
TEST_F(DinerScene, ADieShowsTheDishOfItsFaceUpAndKeepsItOnTheTray) {
  const std::map<std::string, const char*> kIcons{
      {"Coffee", "☕"}, {"Burger", "🍔"}, {"Salad", "🥗"}, {"Spaghetti", "🍝"}, {"Dessert", "🍰"}};
  const auto lit = [&](int index) {
    std::vector<int> shown;
    const std::vector<Weak<SceneObject>>& sides = game->Dice()[index]->sides;
    for (size_t k = 0; k < sides.size(); ++k)
      if (sides[k]->IsActive()) shown.push_back(static_cast<int>(k) + 1);
    return shown;
  };
  const auto facing = [](const Weak<SceneObject>& side, Vector3 toward) {
    return Vector3::Dot(side->Rotation() * Vector3{0, 0, -1}, (toward - side->Position()).Normalized());
  };
  JourneyStep::Run(driver, "tap Roll");
  Settle();
  for (const int index : diner().ActiveDice()) {
    const int value = diner().dice[index].value;
    ASSERT_EQ(game->Dice()[index]->sides.size(), 10u);
    EXPECT_EQ(lit(index), std::vector{value}) << "die " << index;
    const Weak<SceneObject> side = game->Dice()[index]->sides[value - 1];
    EXPECT_GT(side->Position().y, game->Dice()[index]->Object()->Position().y + 0.4f) << "on the face up";
    EXPECT_EQ(side->GetComponent<Label>()->Text(), String(kIcons.at(GetDinerTheme(value))));
  }
  const int index = diner().ActiveDice()[0];
  const int value = diner().dice[index].value;
  JourneyStep::Run(driver, "tap object Die" + std::to_string(index + 1));
  RunSeconds(0.6f);
  ASSERT_TRUE(diner().dice[index].kept);
  EXPECT_EQ(lit(index), std::vector{value});
  const Weak<SceneObject> side = game->Dice()[index]->sides[value - 1];
  const Vector3 eye = Camera::Main()->Object()->Position();
  EXPECT_GT(facing(side, eye), 0.7f) << "the picture faces the player";
  EXPECT_GT(Vector3::Dot(side->Rotation() * Vector3::Up(), Vector3::Up()), 0.5f) << "and stands upright";
}

// No code places the markers over the dice: the scene may ask for them, and then each die left on the table, in the
// order of play, has one on it, while the markers left over, and all of them once cleared, are hidden.
TEST_F(DinerScene, TheMarkersGoOnTheDiceLeftOnTheTableWhenTheSceneAsks) {
  const auto board = [&](int n) { return SceneObject::Find("/Billboards")->FindChild("Board" + std::to_string(n)); };
  JourneyStep::Run(driver, "tap Roll");
  Settle();
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(board(n)->IsActive()) << "board " << n << " before the scene asks";
  const int kept = diner().ActiveDice()[1];
  JourneyStep::Run(driver, "tap object Die" + std::to_string(kept + 1));
  RunSeconds(0.6f);
  ASSERT_TRUE(diner().dice[kept].kept);

  game->SetBillboards();
  int n = 1;
  for (const int index : diner().ActiveDice()) {
    if (index == kept) continue;
    ASSERT_TRUE(board(n)->IsActive()) << "board " << n;
    EXPECT_LT(Vector3::Distance(board(n)->Position(), game->Dice()[index]->Object()->Position()), 0.001f)
        << "board " << n << " on die " << index;
    ++n;
  }
  EXPECT_EQ(n, 5);
  EXPECT_FALSE(board(5)->IsActive()) << "left over";
  const Weak<Label> words = board(1)->FindInChildren<Label>(Inactive::Include);
  ASSERT_TRUE(words);
  EXPECT_EQ(words->Text(), String("")) << "a marker shows what the scene gave it";
  RunFrames(2);
  EXPECT_TRUE(board(1)->IsActive()) << "a frame leaves them as the scene put them";

  game->ClearAllBillboards();
  for (int each = 1; each <= 5; ++each) EXPECT_FALSE(board(each)->IsActive()) << "board " << each;
}

class DinerGames : public DinerScene, public testing::WithParamInterface<int> {};

// A die that comes to rest leaning on dice that have settled before it, or wedged among them, shows no face and is
// shaken until it lies on one. Each of these games throws such a die, which a nudge of 2.5 a second could not free
// for minutes; the shake must free it well within the half minute that a journey waits.
TEST_P(DinerGames, EveryRollComesToRestWithinHalfAMinute) {
  diner().random.Seed(GetParam());
  const char* slots[] = {"Coffee", "Burger", "Spaghetti",   "Salad",       "Dessert",
                         "Three",  "Four",   "FullService", "Smorgasbord", "Wild"};
  JourneyStep::Run(driver, "tap Roll");
  for (const char* slot : slots) {
    ASSERT_TRUE(RestsWithin(30)) << "a die still tumbles after half a minute, before " << slot << " is served";
    ExpectSheetShowsTheDice();
    JourneyStep::Run(driver, std::string("tap Sheet/") + slot);
  }
  EXPECT_TRUE(RestsWithin(30)) << "a die still tumbles after half a minute on the last turn";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DinerGames, testing::Values(10, 52, 56, 66));

}  // namespace
}  // namespace pelluna::Dice
