// The game as a player reaches it: through the arcade, its quest and the loader.

#include "client/account/guidance/DestinationController.h"
#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/Destination.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/frame/GameEndStateObject.h"
#include "minigames/frame/GameTokens.h"
#include "minigames/frame/arcade/ArcadeListItem.h"
#include "minigames/frame/arcade/ArcadeUIController.h"
#include "minigames/frame/arcade/GameDetailsController.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/world/PlxBuilding.h"
#include "sandbox/Sandbox.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/minigames/fruzzle/support/FruzzleFixture.h"
#include "tools/driver/Player.h"
#include "tools/driver/SandboxRun.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/pets/ThoughtBubble.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/placement/ExitLocationController.h"
#include "world/pets/mypets/PetPortaitController.h"
#include "world/quests/games/GameStartUpData.h"

namespace pelluna::Fruzzle {
namespace {

// Base of the arcade tests. It adds two things to the game fixture: a look at what the sandbox's
// journal holds for ada, and a move with a known yield, so that a test can work out the expected
// score and coins by hand.
class FruzzleInArcade : public FruzzleTest {
 protected:
  /// What the sandbox holds of the last report.
  int Reported(const char* item) {
    // Names are turned into ids through the run, and the quantity comes from the server's saved
    // journal, not from the game. A value here has therefore made the whole trip. The quest must
    // already have an entry in ada's journal, because the result of the lookup is dereferenced
    // directly.
    SandboxRun& run = SandboxRun::Of(driver);
    const auto& journal = run.Server().Saved().Of<sandbox::Journal>(run.PlayerId("ada"));
    return journal.OfQuest(run.IdOf("quests", "Fruzzle"))->Quantity(run.IdOf("items", item));
  }

  /// Pops three berries, for 24 points.
  void MakeAMove() {
    // The wait comes first because FindChain reads the board as it stands, and a chain looked up
    // while the berries still move would be out of date by the time it is played.
    AwaitInput();
    Play(FindChain());
  }
};

// Plays one whole game and then a replay that is quit. The sandbox's count of AddQuestItem calls
// runs on through both: 4 after the first play, 8 after the second, so one play's end sends four.
// The coins fit a tenth of the points rounded down, on a start of 500: 72 points make 7, hence
// 507.
TEST_F(FruzzleInArcade, ThreeLossesAreReportedOnceAndPaidAndAReplayReportsAgain) {
  Do(R"(patience 30
start as ada
tap "Map"
tap "Town Square"
see scene Town
arrive
screenshot outside
tap ArcadeOutside/Front
see scene Arcade
arrive
tap Cabinet2/Stool
see "Game of the Day"
play Fruzzle
tap "Challenging")");
  FindGame();
  driver.Advance(1);
  for (int loss = 0; loss < 3; ++loss) {
    AwaitInput();
    // With steps set to 1 the next move is the last of its try, so each pass of the loop is one
    // loss. Three passes of 24 points give the 72 that the card and the report must show.
    game->puzzle.steps = 1;
    MakeAMove();
  }
  Do(R"(see "Game Over"
see "72"
see "4 / 5"
see "New best!"
screenshot end
sandbox received AddQuestItem 4
sandbox stat ada Coins 507)");
  // Reported reads at once and does not wait, so these lines have to follow the step that sees the
  // calls arrive at the sandbox.
  EXPECT_EQ(Reported("Game.Score"), 72);
  EXPECT_EQ(Reported("Game.Level"), 10);
  EXPECT_EQ(Reported("Game.ExitFlag"), GameView::LOSE_GAME);

  // The replay is quit before a move is made. It wins no coins, so the card still reads "4 / 5"
  // and the balance stays at 507, yet its end is reported all the same and replaces the exit flag
  // of the play before.
  Do(R"(tap "Play again"
game begins
tap "Settings"
tap "Quit game"
see "4 / 5"
sandbox received AddQuestItem 8
tap "Exit"
see "507"
tap GameOfTheDay
see "4 / 5 Plays Left.")");
  EXPECT_EQ(Reported("Game.ExitFlag"), GameView::QUIT_GAME);
  // The stool was tapped before the game began. Coming back has to put the avatar on that same
  // seat, whose mount hangs directly under Cabinet2.
  const auto seat = PlayerInstancesController::CurrentPlayerAvatar()->GetMountingScript();
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->Object()->Parent()->Name(), "Cabinet2");

  // The avatar stays seated while the arcade's panels are open. Closing both and giving it two
  // seconds must leave it without a mount.
  Do("tap Close in GameInfoPanel\ntap Close in ArcadeUI\nadvance 2\nscreenshot up");
  EXPECT_FALSE(PlayerInstancesController::CurrentPlayerAvatar()->GetMountingScript());
  driver.Finish();
}

// Ends one play three times over: twice without a screen, once with it. Only the first may count,
// so the sandbox sees four calls, and the single move of 24 points pays 2 coins on top of 500.
TEST_F(FruzzleInArcade, AGameThatEndsWithoutAScreenIsReportedOnceAndLeft) {
  Do("patience 30\nstart as ada\nplay Fruzzle\ntap \"Challenging\"");
  FindGame();
  driver.Advance(1);
  MakeAMove();
  game->Object()->AddComponent<ExitLocationController>();
  const auto end = game->GameOverWithoutScreen(game);
  const auto second = game->GameOverWithoutScreen(game);
  game->ShowGameOverScreen(game);
  Do("see scene Arcade\narrive\nsandbox received AddQuestItem 4\nsee \"502\"");
  // Both answers are read after the script, whose steps give the report time to come back. The
  // first end carries its award, while the second is told apart by having no start-up data.
  EXPECT_EQ(end.Value()->awards.Count(), 1);
  EXPECT_FALSE(second.Value()->initialData);
  driver.Finish();
}

/// Notes, as the scene it was put into starts, what the scene's game view has been handed by then.
class StartWatch : public Component {
 public:
  void Start() override {
    // The seed stays empty unless the view, its start-up data and its host are all there when this
    // runs. The checks stand in that order so that Host is asked only of a view that has one. A
    // test can then tell "not handed over yet" from any seed value, 0 included.
    const auto view = FindInScene<GameView>();
    if (view && view->startUpData && view->HasHost()) seed = view->Host().Seed();
  }
  std::optional<int64_t> seed;
};

PELLUNA_COMPONENT(StartWatch);

// A game lays out its first level as its scene starts, from the play's seed: the loader has read the seed and handed
// the game its start-up data by then, and every play has a seed of its own that lasts the play.
TEST_F(FruzzleInArcade, AGameHasItsPlaysSeedBeforeAnythingInItsSceneStarts) {
  std::vector<Weak<StartWatch>> watches;
  // The watch is added as a scene finishes loading, ahead of that scene's Start calls. Scenes
  // without a game view get none, so the size of the list counts the games loaded and not the
  // visits to the town or the arcade.
  Scenes::OnLoaded().Add(kNoOwner, [&watches](const Weak<Scene>&, LoadMode) {
    if (const auto view = FindInScene<GameView>()) watches.push_back(view->Object()->AddComponent<StartWatch>());
  });
  Do("patience 30\nstart as ada\nplay Fruzzle");
  ASSERT_EQ(watches.size(), 1u);
  ASSERT_TRUE(watches[0]->seed) << "the game started before it was handed its play";
  // The seed noted at the start must still be the host's seed now that the game is up, which shows
  // that it was not drawn again in between.
  EXPECT_EQ(FindInScene<GameView>()->Host().Seed(), *watches[0]->seed);
  // Copied out before the game ends, because the watch is held weakly and sits on the game's own
  // object, so it need not outlive the scene.
  const int64_t first = *watches[0]->seed;

  Do("tap \"Challenging\"");
  FindGame();
  // Ending without a screen leads straight back to the arcade, where a second play can be started.
  // That one must bring a second watch and a different seed.
  game->GameOverWithoutScreen(game);
  Do("see scene Arcade\narrive\nsandbox received AddQuestItem 4\nplay Fruzzle");
  ASSERT_EQ(watches.size(), 2u);
  ASSERT_TRUE(watches[1]->seed);
  EXPECT_NE(*watches[1]->seed, first);
  driver.Finish();
}

// The game begins before the portrait's pet has come: once it comes, it keeps its thoughts to itself all the same.
TEST_F(FruzzleInArcade, ThePortraitsPetThinksNothingAloudDuringTheGameThoughItCameAfterTheStart) {
  Do("patience 30\nstart as ada\nplay Fruzzle");
  // The pet arrives some time after the scene, so the test waits for it. Muting only the pets
  // present at the start would miss this one.
  driver.WaitUntil([] { return static_cast<bool>(FindInScene<PetPortaitController>()); }, "the portrait's pet");
  std::vector<ThoughtBubble::Thought> thoughts;
  // The listener is in place before the pet is given its thought, so an empty list means that the
  // thought was held back and not that nobody was listening.
  NotificationService<ThoughtBubble::Thought, String>::AddListener(
      ThoughtBubble::kChannel,
      {kNoOwner, [&thoughts](ThoughtBubble::Thought thought, const String&) { thoughts.push_back(thought); }});
  FindInScene<PetPortaitController>()->NotifyThought(ThoughtBubble::Thought::VeryHungry);
  EXPECT_TRUE(thoughts.empty());
  driver.Finish();
}

/// Seven puzzles, of which the last pays with things as well.
class FullArcade : public FruzzleInArcade {
 protected:
  void SetUp() override {
    // The extra world goes in before ada starts, so that the arcade she opens afterwards already
    // has the added puzzles. The last step waits for the right arrow of the puzzle row, which the
    // scrolling test taps.
    Do("patience 30\nsandbox adds world \"tests/minigames/frame/world\"\nstart as ada");
    Do("tap \"Arcade\"\nsee scene Arcade\narrive\ntap Cabinet2/Stool\nsee Puzzle/Right");
  }

  // A tile's object is named by the id of its building. The same string therefore serves as the
  // name of a destination and as the path of the tile to tap.
  std::string TileOf(const char* building) { return SandboxRun::Of(driver).IdOf("buildings", building).ToString(); }

  /// Where the tutorial points must be where the target shows.
  void TapThroughHole(const Target& target, const std::string& screenshot) {
    // Two seconds let the scrolling and the tutorial's layer come to rest before their positions
    // are compared.
    Do("advance 2\nscreenshot " + screenshot);
    const auto shown = target.Sightings();
    // Exactly one sighting, so that the first is without doubt the target. A failed assertion
    // leaves only this helper, and the calling test goes on.
    ASSERT_EQ(shown.size(), 1u) << screenshot;
    // The tap below goes to the layer and not to the target. This check is what ties the two
    // together: the middle of the target has to lie within the area the layer shows.
    EXPECT_TRUE(Target::Path("InputLayer").Sightings().at(0).area.Contains(shown[0].area.Center())) << screenshot;
    Do("tap InputLayer");
  }

  // Sets a path of two steps, first the tile and then its play button. When it is no tutorial the
  // path runs by itself until the game begins. As a tutorial it stops at each step for a tap on
  // the layer.
  static void Lead(const String& tile, bool isTutorial) {
    const auto step = [](const char* type, const String& name) {
      const auto destination = New<Destination>();
      destination->type = type;
      destination->name = name;
      return destination;
    };
    DestinationController::AddNewDestination(
        {step(Destination::TYPE_SELECT_ARCADE_GAME, tile), step(Destination::TYPE_PLAY_ARCADE_GAME, "PlayButton")},
        isTutorial);
  }
};

TEST_F(FullArcade, ArrowsScrollALongRowAndAPathStartsAGame) {
  const auto row = SceneObject::Find("Puzzle/Games")->GetComponent<ScrollView>()->Content()->Object();
  // A second for the layout to settle, or the starting position would be read too early and the
  // way back would be measured against a wrong value.
  driver.Advance(1);
  const float start = row->LocalPosition().x;
  Do("tap Puzzle/Right\nadvance 2\nscreenshot arrows");
  // Scrolling to the right moves the content to the left, so x has to fall, here by more than 100.
  // Scrolling back may miss the start by up to 10.
  EXPECT_LT(row->LocalPosition().x, start - 100);
  Do("tap Puzzle/Left\nadvance 2");
  EXPECT_NEAR(row->LocalPosition().x, start, 10);

  Lead(TileOf("Last"), false);
  Do("game begins");
  // The game called Last has a single play, and the game is handed that as its count of replays.
  EXPECT_EQ(FindInScene<GameView>()->startUpData->replays, 1);
  driver.Finish();
}

TEST_F(FullArcade, APanelWithoutAPictureOfHowAGameIsPlayedShowsTheLogoInTheMiddle) {
  const auto open = [this](const char* building) {
    const auto tile = New<Destination>();
    tile->type = Destination::TYPE_SELECT_ARCADE_GAME;
    tile->name = TileOf(building);
    // The controller is asked again until it reports the tile found, which brings it into sight.
    // Tapping before that could miss a tile further along its row.
    driver.WaitUntil([&] { return FindInScene<ArcadeUIController>()->DestinationFound(tile); }, "the tile in sight");
    Player::Of(driver).Tap(Target::Path(TileOf(building)).In("Games"));
    Do("see \"* Plays Left.\"\nadvance 1");
  };
  const auto middleOf = [](const char* picture) {
    const auto shown = Target::Path(picture).In("GameInfoPanel(Clone)").Sightings();
    // An EXPECT, because GoogleTest allows a fatal assertion only in a function that returns
    // nothing. The fallback of 0 keeps an empty list from being indexed.
    EXPECT_EQ(shown.size(), 1u) << picture;
    return shown.empty() ? 0 : shown[0].area.Center().x;
  };
  open("Adventure");
  Do("screenshot logo-alone");
  // A logo on its own shares the centre of the picture area to within 1. Beside an example each
  // picture lies more than 100 from that centre, the logo to the left and the example to the
  // right.
  EXPECT_NEAR(middleOf("Logo"), middleOf("Pictures"), 1);
  // A game with both pictures shows them side by side.
  Do("tap Close in GameInfoPanel");
  open("Fruzzle");
  Do("screenshot logo-beside");
  EXPECT_LT(middleOf("Logo"), middleOf("Pictures") - 100);
  EXPECT_GT(middleOf("Example"), middleOf("Pictures") + 100);
  driver.Finish();
}

TEST_F(FullArcade, ATutorialPointsAtATileAndThenAtItsPlayButton) {
  // The puzzles become the lowest of three rows, out of sight.
  const auto puzzles = SceneObject::Find("Puzzle");
  for (const char* other : {"Action", "Casual"}) puzzles->Parent()->FindChild(other)->SetActive(true);
  puzzles->SetAsLastSibling();

  // The tile is out of sight when the path is set, so the single sighting that the helper demands
  // proves that the list was scrolled down to it.
  Lead(TileOf("Last"), true);
  TapThroughHole(Target::Path(TileOf("Last")), "tile");
  TapThroughHole(Target::Text("Play"), "play");
  Do("game begins");
  driver.Finish();
}

TEST_F(FullArcade, TheIntroductionCoversTheGameOfTheDay) {
  Lead("ZapIntro", true);
  Do("advance 2\nscreenshot intro");
  // The introduction shows a copy above the rest, and the copy has to stand exactly where the real
  // button is. The tap that follows must open the panel of the game of the day.
  EXPECT_EQ(SceneObject::Find("GameOfTheDay(Clone)")->Position(), SceneObject::Find("GameOfTheDay")->Position());
  Do("tap InputLayer\nsee \"2 / 2 Plays Left.\"");
  driver.Finish();
}

/// The berry game is the game of the day, with a bonus of 15 per cent.
class BonusDay : public FruzzleInArcade {
 protected:
  void SetUp() override {
    Do("patience 30\nstart as ada");
    SandboxRun& run = SandboxRun::Of(driver);
    // Set in the server's own catalogue and before the arcade is opened, since the tiles made on
    // opening it are the first to show the bonus.
    run.Server().GetCatalogue().Find(run.IdOf("buildings", "Fruzzle")).As<PlxBuilding>()->bonus = 15;
    Do("tap \"Arcade\"\nsee scene Arcade\narrive\ntap Cabinet2/Stool\nsee \"Game of the Day\"");
  }

  /// Every corner of what the words of a round bonus mark draw lies on its face, inside its border, with the mark
  /// stood upright.
  static void ExpectWordsOnTheMark(const Weak<SceneObject>& mark, float border) {
    ASSERT_TRUE(mark);
    // The drawn area is an upright box. Around a tilted mark it would be wider than the face, and
    // half its width would no longer be the radius.
    mark->SetLocalRotation(Quaternion::Identity());
    const std::optional<Rect> face = Ui::DrawnArea(mark);
    ASSERT_TRUE(face);
    // A face 60 wide with a border of 4 leaves a radius of 26. A corner 20 across and 16 up is
    // 25.6 from the centre and passes; at 17 up it is 26.2 and fails.
    const float radius = face->width / 2 - border;
    for (const char* word : {"Amount", "Word"}) {
      const Weak<Label> label = mark->FindChild(word)->GetComponent<Label>();
      // Measures the ink of the letters and not the label's box, which may reach past the face
      // without anything being drawn there.
      const std::optional<Rect> ink = Ui::DrawnArea(label->Object(), label->InkArea());
      ASSERT_TRUE(ink) << word;
      // Four corners are enough: a circle has no dents, so a box whose corners lie inside it lies
      // inside it as a whole.
      for (const Vector2 corner : {ink->Min(), ink->Max(), Vector2{ink->x, ink->YMax()}, Vector2{ink->XMax(), ink->y}})
        EXPECT_LE((corner - face->Center()).Magnitude(), radius) << word << " \"" << label->Text().View() << "\"";
    }
  }
};

TEST_F(BonusDay, TheBonusShowsOnTheTileOfTheGameOnItsPanelAndOnItsEndCard) {
  Do(R"(see "15%"
see Bonus in GameOfTheDay
advance 1
screenshot bonus-tile
within "15%" of Bonus in GameOfTheDay
tap GameOfTheDay
see "* Plays Left."
see "15" in GameInfoPanel
advance 1
screenshot bonus-panel)");
  ExpectWordsOnTheMark(SceneObject::Find("GameInfoPanel(Clone)")->FindDescendant("GameOfTheDay"), 4);
  // The end card of a play of it marks the bonus too.
  Do(R"(tap "Play"
game begins
tap "Quit"
see "Game Over"
see "15" in GameOver
advance 1
screenshot bonus-end)");
  ExpectWordsOnTheMark(SceneObject::Find("GameOver(Clone)")->FindDescendant("GameOfTheDay"), 4);
  driver.Finish();
}

// The order of the cards matters here. The cup comes up first and has to be collected before the
// score shows, and the token button is reached only after the second "Collect".
TEST_F(FullArcade, ThingsWonLeadOnToTheScoreAndAMissingTokenToTheStore) {
  Do("play Last\ntap \"Challenging\"");
  FindGame();
  driver.Advance(1);
  MakeAMove();
  Do(R"(tap "Quit"
see "Berry Cup" in TrophyAwardPanel
hear UI/Sounds/Awarding/trophy_window
advance 1
screenshot trophy
tap "Collect"
see "You Won!"
tap "Collect"
see "0 / 1"
sandbox holds ada "Berry Cup" 1
see "1" in Token)");
  // The token is spent elsewhere while its button shows.
  const auto dock = BaseController::GetSessionContext()->GetService<DockServices>();
  // Only the client's stock changes, and only after the card has read 1. The button is therefore
  // still up, and it is the tap that has to find the stock empty.
  dock->GetInventoryByItemIdImmediate(GameTokens::kItem)[0]->quantity = 0;
  // Closing the offer must leave the card usable: the same button brings the offer up again, and
  // from there "Get tokens" leads back to the arcade.
  Do(R"(tap "Play with Token"
see "More plays"
advance 1
screenshot more-plays
tap Close in MorePlays
tap "Play with Token"
tap "Get tokens"
see scene Arcade
arrive)");
  driver.Finish();
}

// The game's name and the space after it come off the front of the quest's name, and the rest is
// the way to play: "Button Smash Duel" less "Button Smash" is "Duel". Equal names leave nothing,
// and an empty game name takes nothing off.
TEST(GameDetails, EachWayToPlayIsNamedByWhatItsQuestAddsToTheGamesName) {
  struct Case {
    const char* quest;
    const char* game;
    const char* way;
  };
  const Case cases[] = {
      {"Button Smash", "Button Smash", ""},
      {"Button Smash Duel", "Button Smash", "Duel"},
      {"Button Smash Race", "Button Smash", "Race"},
      {"Arcade.Button Smash Race", "Arcade.Button Smash", "Race"},
      // Only a whole word of the game's name comes off, and a quest that does not start with it keeps its name.
      {"Button Smashers", "Button Smash", "Button Smashers"},
      {"Speed Round", "Button Smash", "Speed Round"},
      {"Fruzzle", "", "Fruzzle"},
  };
  // All cases share one expectation, so the message names the pair that failed.
  for (const Case& c : cases)
    EXPECT_EQ(GameDetailsController::WayToPlay(c.quest, c.game).View(), c.way) << c.quest << " of " << c.game;
}

}  // namespace
}  // namespace pelluna::Fruzzle
