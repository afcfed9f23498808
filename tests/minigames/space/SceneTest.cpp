// The space hop's scene as the frame hosts it: the hero's landings and bottles come from its 2D contacts.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/data/Json.h"
#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/common/Banner.h"
#include "minigames/common/SoundButton.h"
#include "minigames/space/BackgroundController.h"
#include "minigames/space/Bottle.h"
#include "minigames/space/Factory.h"
#include "minigames/space/ItemGun.h"
#include "minigames/space/Planet.h"
#include "minigames/space/Screens.h"
#include "minigames/space/Space.h"
#include "protocol/bus/NotificationService.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/space/Bot.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"

namespace pelluna::StarPlunder {
namespace {

// Gives each test a space scene that is already in play. The scene owns the components, so the
// fixture holds them by weak reference, while the fake host records what the game reports. Tests
// that need the start screen, their own configuration or changed tuning build the scene
// themselves, because by the time a test body runs here StartGame has been called.
class SpaceScene : public testing::Test {
 protected:
  // The order matters: the component is looked up with inactive objects included, the host starts
  // it, one frame brings up the start screen, and then StartGame leaves that screen without a
  // click. The last frame lets the start take effect before the test body looks at anything.
  SpaceScene() {
    Scenes::LoadNow(content.MakeTemplate("{from: /delivered/scenes/space/Space}"));
    space = FindInScene<Space>(Inactive::Include);
    host->Start(*space);
    // The start screen shows on the first frame, as the loading screen lifts; play begins after it.
    RunFrames(1);
    space->StartGame();
    RunFrames(1);
  }
  // Stored settings and the screen size outlast a single scene. A test that finishes the guided
  // start stores needHelp as 0, and several tests resize the screen, so both are put back here or
  // the next test would begin without its hint or in another shape.
  ~SpaceScene() override {
    StoredSettings::DeleteAll();
    Screen::Reset();
  }

  // The name is looked up below the scene's Sounds object and the result is used unchecked, so it
  // must be the name of a sound that the scene holds.
  static Weak<AudioSource> Source(const char* name) {
    return SceneObject::Find(std::string("Sounds/") + name)->GetComponent<AudioSource>();
  }
  static Weak<AudioSource> Music() { return Source("Music"); }

  /// Plays on, jumping now and then, until the hero is in that state of flight.
  void PlayUntil(SpaceRun::Flight flight) {
    SpaceRun& run = space->Run();
    Bot bot(run);
    // The bound of 18000 frames, five minutes at 60 frames a second, keeps a run that never
    // reaches the state from hanging the test. A hero who is already in that state ends the loop
    // before a single frame has run.
    for (int frame = 0; frame < 60 * 300 && run.HeroFlight() != flight && run.InGame(); ++frame) {
      if (bot.Taps(100)) run.Tap();
      RunFrames(1);
    }
    // A fatal assertion leaves only the function it stands in. Callers therefore wrap PlayUntil in
    // ASSERT_NO_FATAL_FAILURE, without which they would go on with the hero in the wrong state.
    ASSERT_EQ(run.HeroFlight(), flight);
  }

  // Members are built in this order before the constructor's body runs and destroyed in reverse,
  // so the content and the host both exist when the scene is made and started, and the content
  // outlives the host.
  TestContent content;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<Space> space;
};

TEST_F(SpaceScene, TheHeroLandsAndCollectsByHisContactsAndFallsAtTheEnd) {
  SpaceRun& run = space->Run();
  ASSERT_FALSE(run.findsContacts);
  Bot bot(run);
  bot.CountLandings();
  for (int frame = 0; frame < 60 * 300 && run.InGame(); ++frame) {
    if (bot.Taps(8)) run.Tap();
    RunFrames(1);
  }
  EXPECT_GE(bot.landings, 8);
  EXPECT_GT(run.CountBottle(), 5);
  EXPECT_FALSE(run.InGame());
  // The report comes a second after the fall, so the test waits a little longer than that. Reading
  // the list straight after the loop would find it empty.
  RunSeconds(1.1f);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].exit, 1);
  EXPECT_EQ(host->reports[0].score, run.Score());
}

TEST_F(SpaceScene, TheGuidedStartShowsUntilTheFifthPlanetAndNotOnLaterStarts) {
  SpaceRun& run = space->Run();
  const Weak<SceneObject> help = SceneObject::Find("IngameScreen/Help");
  ASSERT_TRUE(run.ShowHelp());
  EXPECT_TRUE(help->IsActiveSelf());
  Bot bot(run);
  bot.CountLandings();
  // CurrentIndex counts from zero, so index 4 is the fifth planet. The loop also stops if the hero
  // falls early, and the assertion after it tells that case from success.
  for (int frame = 0; frame < 60 * 120 && run.CurrentIndex() < 4 && run.InGame(); ++frame) {
    if (bot.Taps(10)) run.Tap();
    RunFrames(1);
  }
  ASSERT_EQ(run.CurrentIndex(), 4);
  EXPECT_FALSE(run.ShowHelp());
  // The default passed here is 1, so reading 0 proves that the setting was really written; a
  // missing one would read as 1.
  EXPECT_EQ(StoredSettings::GetInt("needHelp", 1), 0);
  // The hint is already over for the run, yet its object stays active while it fades. It goes
  // within the 1.1 s that follow.
  EXPECT_TRUE(help->IsActiveSelf());
  RunSeconds(1.1f);
  EXPECT_FALSE(help->IsActiveSelf());
  space->Quit();
  RunFrames(2);
  // No frame runs between this start and the checks, so the hint has to be down from the outset. A
  // hint that came up and then faded away would be caught.
  space->StartGame();
  EXPECT_FALSE(run.ShowHelp());
  EXPECT_FALSE(help->IsActiveSelf());
}

// The hint fades out over the second after it is hidden, and shows whole again.
TEST_F(SpaceScene, TheHintFadesOutAsItGoes) {
  const Weak<SceneObject> help = SceneObject::Find("IngameScreen")->FindChild("Help");
  const auto hint = help->GetComponent<Help>();
  const auto group = help->GetComponent<AlphaGroup>();
  ASSERT_TRUE(help->IsActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  hint->Hide();
  // The fade is even over its second, so half a second in the alpha is about 0.5. The tolerance of
  // 0.05 allows for roughly three frames at 60 a second. The later 0.6 s bring the total to 1.1 s,
  // just past the end.
  RunSeconds(0.5f);
  EXPECT_TRUE(help->IsActiveSelf());
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
  RunSeconds(0.6f);
  EXPECT_FALSE(help->IsActiveSelf());
  hint->Show();
  RunFrames(2);
  EXPECT_TRUE(help->IsActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

// The route's configuration comes from the quest once the loading screen is gone; one that is missing or cannot be
// read or used leaves the scene's own route, and one that the scene cannot read the built-in one. The game starts all
// the same.
TEST(SpaceConfiguration, TheQuestsConfigurationDrivesTheRouteElseTheScenesElseTheBuiltInOne) {
  const std::string builtIn = ChainJsonDataNew::BuiltInText();
  // Makes a route that differs from the built-in one just in its first level list, so the first
  // number tells which route was loaded. The searched text must occur in the built-in route
  // exactly as written, spaces included: otherwise find returns npos and replace throws.
  const auto startingWith = [&](const char* levels) {
    std::string text = builtIn;
    const std::string first = R"("level": [0, 0, 1, 0, 1, 2, 1, 2, 3])";
    text.replace(text.find(first), first.size(), std::string(R"("level": )") + levels);
    return text;
  };
  const std::string own = startingWith("[1, 1, 1, 0, 1, 2, 1, 2, 3]");
  const std::string scenes = startingWith("[2, 2, 1, 0, 1, 2, 1, 2, 3]");
  // This one parses as JSON but holds a level list that the route cannot use. It checks a
  // different failure from the text with the unclosed brace in the cases below.
  const std::string unusable = startingWith("[99]");
  // Each case gives the quest's text, the scene's fallback and the first level expected. With the
  // unclosed levels text the quest's route is dropped and the fallback starting with 2 is taken;
  // with no quest text and a fallback of a lone brace both fail, and the built-in route starts
  // with 0. The last case keeps the scene's own route, which starts with 0 as well.
  const struct {
    std::optional<std::string> text;
    std::optional<std::string> fallback;  // none: the scene's own
    int firstLevel;
  } cases[] = {{own, scenes, 1},      {std::nullopt, scenes, 2}, {"{\"levels\": 7", scenes, 2},
               {unusable, scenes, 2}, {std::nullopt, "{", 0},    {std::nullopt, std::nullopt, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.fallback.value_or("the scene's own"));
    TestContent content;
    std::string scene = "{from: /delivered/scenes/space/Space}";
    // A fallback is added to the content under a path of its own, and the template then points the
    // component's fallbackJson at it. Without one, the template stays plain and the scene's own
    // reference is left in place.
    if (each.fallback) {
      content.Add("delivered/scenes/space/_data/Other.json", *each.fallback);
      scene =
          "{from: /delivered/scenes/space/Space, /Game: {StarPlunder.Space: {fallbackJson: "
          "/delivered/scenes/space/_data/Other}}}";
    }
    Scenes::LoadNow(content.MakeTemplate(scene));
    const Weak<Space> space = FindInScene<Space>(Inactive::Include);
    const Ref<FakeGameHost> host = New<FakeGameHost>();
    // The configuration has to be on the host before the game starts and before the notification
    // below says that the loading screen has gone.
    host->configuration = each.text;
    host->Start(*space);
    // StartGame is never called in this test. The run has to be in play 0.3 s after this
    // notification, whichever of the routes it ended up with.
    NotificationService<bool>::Notify(LoadingScreenManager::kLoadingScreenFinished, true);
    RunSeconds(0.3f);
    ASSERT_TRUE(space->Run().InGame());
    EXPECT_EQ(space->Run().Generator().levels().front(), each.firstLevel);
    // The cases share one process, so each ends its game, clears the world and drops the stored
    // settings. Otherwise the next FindInScene could meet the scene of the case before.
    space->Quit();
    RunFrames(2);
    World::Reset();
    StoredSettings::DeleteAll();
  }
}

// The scene's own route is the one that the game falls back on when it reads none.
TEST(SpaceConfiguration, TheScenesRouteIsTheBuiltInOne) {
  // The path is relative, so the test has to run from the directory that holds the content folder.
  // The assertion on the stream reports a wrong directory before the comparison can fail for a
  // less obvious reason.
  std::ifstream file("content/delivered/scenes/space/_data/Route.json");
  ASSERT_TRUE(file);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Both sides are parsed first, so the comparison is of values; indentation and line breaks may
  // differ between the file and the built-in text.
  EXPECT_EQ(Json::Parse(text), Json::Parse(ChainJsonDataNew::BuiltInText()));
}

// The scene's tuning frames the route: a larger design screen gives each hop a view at least that large.
TEST(SpaceConstants, TheScenesScreenSizeFramesEveryHop) {
  TestContent content;
  Scenes::LoadNow(
      content.MakeTemplate("{from: /delivered/scenes/space/Space, /Game: {StarPlunder.Constants: {SCREEN_WIDTH: 1920, "
                           "SCREEN_HEIGHT: 1281}}}"));
  const Weak<Space> space = FindInScene<Space>(Inactive::Include);
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  host->Start(*space);
  RunFrames(1);
  space->StartGame();
  const auto& chains = space->Run().items();
  // A hop leads from item k - 1 to item k and its view is kept with the item it leads to, so the
  // walk starts at 1. Hops that leave from something other than a planet are passed over.
  for (size_t k = 1; k < chains.size(); ++k) {
    if (chains[k - 1]->gravity->type() != Settings::PLANET) continue;
    // The view may be larger than the design screen but must keep its shape. A view 2880 wide, for
    // instance, has to be 1921.5 high, as 2880 * 1281 / 1920 gives.
    EXPECT_GE(chains[k]->camera.width, 1920) << k;
    EXPECT_NEAR(chains[k]->camera.width / chains[k]->camera.height, 1920.0f / 1281, 1e-3f) << k;
  }
  space->Quit();
  RunFrames(2);
  World::Reset();
  StoredSettings::DeleteAll();
}

TEST_F(SpaceScene, ItemsCarryCirclesOfTheirSettingsRadius) {
  const auto& chain = *space->Run().items()[0];
  int bottles = 0;
  for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children()) {
    const auto circle = each->GetComponent<CircleCollider2D>();
    ASSERT_TRUE(circle);
    // A circle that is a trigger is counted as a bottle here. The count checked below makes sure
    // that the route held some, so the test cannot pass on planets alone.
    if (circle->IsTrigger()) ++bottles;
  }
  EXPECT_GT(bottles, 0);
  // The first planet is scaled to its size, so its circle reaches its setting's radius in the world.
  const Bounds bounds = SceneObject::Find("Route")->Children().front()->GetComponent<CircleCollider2D>()->GetBounds();
  // The bounds span the whole circle, so half their width is the radius. Settings are in route
  // units, 50 to a world unit: a radius of 80 comes out as 1.6.
  EXPECT_NEAR(bounds.Size().x / 2, chain.gravity->radius() / 50, 1e-3f);
}

TEST_F(SpaceScene, PlanetsAndBottlesShowThePictureOfTheirKind) {
  // Hop on until the route has shown planets of several colours and coins beside bottles.
  SpaceRun& run = space->Run();
  Bot bot(run);
  std::set<std::string> kinds;
  // The loop ends once six different pictures have been seen. The kinds are gathered in a set, so
  // the same picture on many items counts once.
  for (int frame = 0; frame < 60 * 300 && kinds.size() < 6 && run.InGame(); ++frame) {
    if (bot.Taps(100)) run.Tap();
    RunFrames(1);
    for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children()) {
      const auto look = each->GetComponent<Item>();
      // Floating score labels are children of the route as well and have no Item, so they are
      // passed over.
      if (!look) continue;
      const std::string name = each->Name().Str();
      // The picture's name stands in square brackets at the end of the object's name. In
      // bottle[Chest] the bracket is at 6 and the name has 13 characters, so 13 - 6 - 2 = 5
      // characters are taken from position 7, which leaves out the closing bracket.
      const std::string kind = name.substr(name.find('[') + 1, name.size() - name.find('[') - 2);
      ASSERT_EQ(each->GetComponent<SpriteRenderer>()->sprite->Name().Str(), kind) << name;
      kinds.insert(kind);
    }
  }
  EXPECT_GE(kinds.size(), 6u);
  // A kind that the template has no picture for shows its first, and says so.
  const auto look = SceneObject::Find("Route")->Children().front()->GetComponent<Item>();
  ASSERT_TRUE(look);
  std::vector<std::string> errors;
  {
    // The listener lives just as long as this block, so the list holds the errors logged by the
    // one lookup inside it and nothing from before or after.
    const Log::Listener log([&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(look->GetSpriteByName("Earth9"), look->sprites.front());
  }
  EXPECT_EQ(errors, std::vector<std::string>{"No Earth9 sprite"});
}

TEST_F(SpaceScene, TheHeroGreetsASecondAfterTheStartAndTheMusicFollowsASecondLater) {
  // The three looks fall at about 0.8, 1.2 and 2.2 s after the start. They stand a fifth of a
  // second to either side of the greeting's due time and a fifth after the music's, so a few
  // frames of drift do not matter.
  RunSeconds(0.8f);
  EXPECT_FALSE(Source("VoiceHowdee")->IsPlaying());
  EXPECT_FALSE(Music()->IsPlaying());
  RunSeconds(0.4f);
  EXPECT_TRUE(Source("VoiceHowdee")->IsPlaying());
  EXPECT_FALSE(Music()->IsPlaying());
  RunSeconds(1);
  EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(SpaceScene, ASoundThatTheGameDoesNotHoldIsNamedInTheLogAndPlaysNothing) {
  std::vector<std::string> errors;
  Weak<AudioSource> played;
  {
    const Log::Listener log([&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // The scene's sound is called VoiceHowdee, so this near miss is a name that it does not hold.
    // The result is an empty reference, which a caller has to test before using it.
    played = space->Sounds()->PlaySound("VoiceHowdy");
  }
  EXPECT_FALSE(played);
  EXPECT_EQ(errors, std::vector<std::string>{"Can't find VoiceHowdy sound"});
}

TEST_F(SpaceScene, TheGameplayMusicFadesOutAtTheEndAndPlaysAgainOnTheNextStart) {
  RunSeconds(2.2f);
  ASSERT_TRUE(Music()->IsPlaying());
  space->Quit();
  RunSeconds(2.5f);
  ASSERT_EQ(host->reports.size(), 1u);
  // The volume has to reach exactly zero, not just become low. The next start must then raise it
  // again: music that played on at zero would pass a check of IsPlaying alone, so the test reads
  // both.
  EXPECT_EQ(Music()->Volume(), 0);
  space->StartGame();
  RunSeconds(2.2f);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_GT(Music()->Volume(), 0);
}

TEST_F(SpaceScene, AGameThatEndsBeforeItsMusicIsDueStaysQuiet) {
  // Half a second is before both the greeting, due at one second, and the music, due at two. The
  // three seconds after quitting run past both times, so a sound that was still waiting would be
  // heard.
  RunSeconds(0.5f);
  space->Quit();
  RunSeconds(3);
  EXPECT_FALSE(Source("VoiceHowdee")->IsPlaying());
  EXPECT_FALSE(Music()->IsPlaying());
}

TEST_F(SpaceScene, TheHeroCriesOutAtTheEndAndTheEndScreenComesASecondLaterWithItsTune) {
  RunSeconds(0.5f);
  space->Quit();
  RunFrames(1);
  EXPECT_TRUE(Source("VoiceDeath")->IsPlaying());
  // The end screen is due a second after quitting. The looks at about 0.8 and 1.2 s show that the
  // report, the screen and its tune all wait for it, while the cry comes on the first frame.
  RunSeconds(0.8f);
  EXPECT_TRUE(host->reports.empty());
  EXPECT_TRUE(host->endScreens.empty());
  EXPECT_FALSE(Source("Window")->IsPlaying());
  RunSeconds(0.4f);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->endScreens.size(), 1u);
  EXPECT_TRUE(Source("Window")->IsPlaying());
  EXPECT_TRUE(Source("MusicScore")->IsPlaying());
}

// The close button ends the game at the normal pace, also in the slow motion of a boss bottle: the end screen
// comes a second of normal time later.
TEST_F(SpaceScene, QuittingInSlowMotionPutsTimeBackToNormalAtOnce) {
  SpaceRun& run = space->Run();
  run.Tap();
  RunFrames(2);
  ASSERT_TRUE(run.IsFly());
  auto& chain = *run.items()[1];
  // The boss bottle is put into the next stretch by hand, at a place 2000 world units off (100000
  // / 50), so the hero cannot touch it in flight and the slow motion comes from the call below
  // alone. Adding it to the list does not set its chain, so that is set separately.
  chain.bottles.push_back(std::make_shared<BottleSettings>("UFO", 100000, 0, 0, Tuning()));
  chain.bottles.back()->chain = &chain;
  run.Collision(chain.bottles.back());
  RunFrames(10);
  ASSERT_LT(Time::Scale(), 0.5f);
  space->Quit();
  // No frame runs between quitting and this check, so the pace has to be restored inside Quit
  // itself and not by a later update.
  EXPECT_EQ(Time::Scale(), 1);
  // He flies on past the camera, which stays where it was.
  const Vector3 hero = SceneObject::Find("Hero")->Position(), camera = SceneObject::Find("Main Camera")->Position();
  RunSeconds(1.1f);
  EXPECT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_GT((SceneObject::Find("Hero")->Position() - hero).Magnitude(), 1);
  EXPECT_EQ(SceneObject::Find("Main Camera")->Position(), camera);
}

TEST(SpaceScreens, TheStartScreenComesFirstAndPlayOrItsInstructionsLeadOn) {
  TestContent content;
  Scenes::LoadNow(content.MakeTemplate("{from: /delivered/scenes/space/Space}"));
  const Weak<Space> space = FindInScene<Space>(Inactive::Include);
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  host->Start(*space);
  RunFrames(1);
  const Weak<SceneObject> start = SceneObject::Find("StartScreen");
  // The play screen is inactive at this point, so the search has to include inactive objects.
  const Weak<SceneObject> ingame = FindInScene<IngameScreen>(Inactive::Include)->Object();
  EXPECT_TRUE(start->IsActiveSelf());
  EXPECT_FALSE(ingame->IsActiveSelf());
  const Weak<StartScreen> screen = start->GetComponent<StartScreen>();
  // Each click is followed by one frame, so that the change of panels has taken effect before it
  // is checked. The path starts at the start screen, not at the root of the scene.
  const auto click = [&](const char* path) {
    start->FindChild(path)->GetComponent<Button>()->Click();
    RunFrames(1);
  };
  click("Buttons/How");
  EXPECT_TRUE(start->FindChild("Instructions")->IsActiveSelf());
  EXPECT_FALSE(start->FindChild("Buttons")->IsActiveSelf());
  click("Instructions/Back");
  EXPECT_FALSE(start->FindChild("Instructions")->IsActiveSelf());
  EXPECT_TRUE(start->FindChild("Buttons")->IsActiveSelf());
  // The way back to the arcade darkens the screen first and then leaves through the frame.
  screen->Arcade();
  RunFrames(1);
  EXPECT_EQ(host->returns, 0);
  RunSeconds(1);
  EXPECT_EQ(host->returns, 1);
  World::Reset();
  StoredSettings::DeleteAll();
}

TEST_F(SpaceScene, PlayShowsTheScoreItsCoinsTheComboAndFloatingLabels) {
  EXPECT_FALSE(FindInScene<StartScreen>(Inactive::Include)->Object()->IsActiveSelf());
  EXPECT_TRUE(FindInScene<IngameScreen>(Inactive::Include)->Object()->IsActiveSelf());
  // A missing object is reported with its path and gives an empty text, so the test goes on to its
  // other checks instead of using a null reference.
  const auto text = [](const char* path) {
    const Weak<SceneObject> object = SceneObject::Find(path);
    EXPECT_TRUE(object) << path;
    return object ? object->GetComponent<Label>()->Text().Str() : std::string();
  };
  EXPECT_EQ(text("IngameScreen/Bar/Score/Text"), "Score: 0");
  EXPECT_EQ(text("IngameScreen/Combo/Text"), "0 combo");
  SpaceRun& run = space->Run();
  std::vector<std::string> combos, points;
  Bot bot(run);
  bot.CountLandings();
  // Labels vanish after a second or two, so their texts are gathered on each frame and searched
  // afterwards. The loop stops at the first finished combo. One label can be noted many times,
  // which does no harm as the searches ask just whether a text occurred.
  for (int frame = 0; frame < 60 * 60 && run.MaxCombo() == 0 && run.InGame(); ++frame) {
    if (bot.Taps(10)) run.Tap();
    RunFrames(1);
    for (const Weak<SceneObject>& each : SceneObject::Find("Labels")->Children())
      if (const auto shown = each->GetComponent<ComboEffect>())
        combos.push_back(each->FindChild("Combo")->GetComponent<Label>()->Text().Str());
    for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children())
      if (each->GetComponent<ScoreEffect>()) {
        points.push_back(each->FindChild("Text")->GetComponent<Label>()->Text().Str());
        // A bottle's points float behind it, farther from the camera.
        EXPECT_FLOAT_EQ(each->Position().z, 5);
      }
  }
  ASSERT_GE(run.MaxCombo(), 1);
  EXPECT_NE(std::find(combos.begin(), combos.end(), fmt::format("{} Combo", run.MaxCombo())), combos.end());
  EXPECT_NE(std::find(points.begin(), points.end(), "+5"), points.end());
  EXPECT_EQ(text("IngameScreen/Combo/Text"), fmt::format("{} combo", run.ComboCount()));
  // The shown score catches up with the score, and the coins follow it.
  RunSeconds(3);
  EXPECT_EQ(run.VisualScore(), run.Score());
  EXPECT_EQ(text("IngameScreen/Bar/Score/Text"), fmt::format("Score: {}", run.Score()));
  // The expected coins come from the game's own conversion, so the test checks that they follow
  // the score and does not depend on the rate.
  EXPECT_EQ(text("IngameScreen/Bar/Money/Text"), fmt::format("{}", space->CalculateCashForPoints(run.Score())));
  // Each label goes after its time: the combo's after 2 s, a bottle's after 1 s.
  RunSeconds(2.1f);
  EXPECT_EQ(SceneObject::Find("Labels")->ChildCount(), 0);
}

TEST_F(SpaceScene, TheShownScoreCatchesUpWithTheScoreAfterTheEndToo) {
  SpaceRun& run = space->Run();
  run.Tap();
  RunFrames(1);
  // The list is copied before the loop, so the iteration holds whatever a collision does to the
  // chain's own list. Quitting directly afterwards leaves the shown score behind, and the catching
  // up has to happen after the end.
  for (const auto& bottle : std::vector(run.items()[1]->bottles)) run.Collision(bottle);
  ASSERT_GT(run.Score(), 0);
  space->Quit();
  RunSeconds(3);
  EXPECT_EQ(run.VisualScore(), run.Score());
  EXPECT_EQ(SceneObject::Find("IngameScreen/Bar/Score/Text")->GetComponent<Label>()->Text().Str(),
            fmt::format("Score: {}", run.Score()));
}

TEST_F(SpaceScene, ASpeedUpShowsItsBannerAtOnceAndTheTopPanelWhenTheBannerHasGone) {
  SpaceRun& run = space->Run();
  Bot bot(run);
  bot.CountLandings();
  for (int frame = 0; frame < 60 * 200 && run.SpeedGame() == 0 && run.InGame(); ++frame) {
    if (bot.Taps(100)) run.Tap();
    RunFrames(1);
  }
  // SpeedGame counts the speed-ups from zero while the panel shows the factor, one higher: the
  // first speed-up gives 1 here and x2 on the screen.
  ASSERT_EQ(run.SpeedGame(), 1);
  const Weak<SceneObject> screen = SceneObject::Find("IngameScreen");
  const Weak<SceneObject> banner = screen->FindChild("SpeedX");
  EXPECT_TRUE(banner->IsActiveSelf());
  EXPECT_EQ(banner->FindChild("Text")->GetComponent<Label>()->Text().Str(), "x2");
  EXPECT_TRUE(Source("Soundx2Down")->IsPlaying());
  const Weak<TopPanel> top = SceneObject::Find("IngameScreen/Bar")->GetComponent<TopPanel>();
  // The panel still shows the old factor while the banner is up. The two are checked apart because
  // the new one may appear just when the banner has gone.
  EXPECT_EQ(top->ShownSpeed(), 1);
  EXPECT_TRUE(screen->FindChild("Bar/Speed/x1")->IsActiveSelf());
  int praised = 0;
  for (const char* name : {"cool", "great", "nice"})
    praised += screen->FindChild(std::string("Praise/") + name)->IsActiveSelf() ? 1 : 0;
  // One of the three words is shown for a speed-up, and which one is left open. Counting the
  // active ones catches both no praise and two at once.
  EXPECT_EQ(praised, 1);
  // The banner runs in game time, which a boss bottle's slow motion stretches.
  EXPECT_TRUE(RunUntil([] { return Source("Soundx2Up")->IsPlaying(); }, 5));
  EXPECT_EQ(top->ShownSpeed(), 1);
  EXPECT_TRUE(RunUntil([&] { return !banner->IsActiveSelf(); }, 5));
  EXPECT_EQ(top->ShownSpeed(), run.SpeedGame() + 1);
  EXPECT_TRUE(screen->FindChild("Bar/Speed/x2")->IsActiveSelf());
  EXPECT_FALSE(screen->FindChild("Bar/Speed/x1")->IsActiveSelf());
  // The wait succeeds when none of the three is active any longer, so it does not need to know
  // which one was chosen. The limit of 10 ends it if one stays.
  EXPECT_TRUE(RunUntil(
      [&] {
        for (const char* name : {"cool", "great", "nice"})
          if (screen->FindChild(std::string("Praise/") + name)->IsActiveSelf()) return false;
        return true;
      },
      10));
}

TEST_F(SpaceScene, AMedalThatComesWithASpeedUpStandsClearOfItsBannerAndPraiseOnAWideScreenAndASquarerOne) {
  SpaceRun& run = space->Run();
  Bot bot(run);
  for (int frame = 0; frame < 60 * 200 && run.SpeedGame() == 0 && run.InGame(); ++frame) {
    if (bot.Taps(100)) run.Tap();
    RunFrames(1);
  }
  ASSERT_EQ(run.SpeedGame(), 1);
  const Weak<SceneObject> screen = SceneObject::Find("IngameScreen");
  const Weak<SceneObject> medal = screen->FindChild("Medal");
  // The combo that speeds the game up is the one that passes the medal's score.
  medal->GetComponent<MedalEffect>()->ShowMedal("silver medal");
  // Both banners come in in game time, which a boss bottle's slow motion stretches.
  ASSERT_TRUE(RunUntil([&] { return !medal->GetComponent<Banner>()->IsRunning(); }, 5));
  Weak<SceneObject> praise;
  // Any of the three praises may have been chosen, so the active one is looked up and its area is
  // the one compared below.
  for (const char* name : {"cool", "great", "nice"})
    if (const auto each = screen->FindChild(std::string("Praise/") + name); each->IsActiveSelf()) praise = each;
  ASSERT_TRUE(praise);
  ASSERT_TRUE(medal->IsActiveSelf());
  ASSERT_TRUE(screen->FindChild("SpeedX")->IsActiveSelf());
  const auto area = [](const Weak<SceneObject>& object) { return object->GetComponent<UiRect>()->ScreenArea(); };
  // The two sizes are 16:9 and 4:3. A frame runs after each change so that the areas are read from
  // the new layout and not from the one before.
  for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
    Screen::SetSize(width, height);
    RunFrames(1);
    const Rect shown = area(medal);
    EXPECT_FALSE(shown.Overlaps(area(screen->FindChild("SpeedX/Text")))) << width;
    EXPECT_FALSE(shown.Overlaps(area(praise))) << width;
    EXPECT_FALSE(shown.Overlaps(area(screen->FindChild("Combo")))) << width;
    EXPECT_FALSE(shown.Overlaps(area(screen->FindChild("Bar")))) << width;
    const Rect whole = area(screen);
    // Being clear of the others is not enough, since a medal pushed off the screen would overlap
    // nothing. So it must also lie wholly within the play screen.
    EXPECT_TRUE(shown.x >= whole.x && shown.y >= whole.y && shown.XMax() <= whole.XMax() &&
                shown.YMax() <= whole.YMax())
        << width << ": " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height << " in "
        << whole.width << "x" << whole.height;
  }
}

// A medal stands for four seconds and then goes back up; one taken away early, as by a new start, goes at once.
TEST_F(SpaceScene, AMedalGoesBackUpAfterFourSecondsOrWhenItIsTakenAway) {
  const Weak<SceneObject> medal = SceneObject::Find("IngameScreen")->FindChild("Medal");
  const auto effect = medal->GetComponent<MedalEffect>();
  const auto rect = medal->GetComponent<UiRect>();
  effect->ShowMedal("gold medal");
  RunSeconds(1);
  ASSERT_TRUE(medal->IsActiveSelf());
  // The resting place is read after a second, when the medal has come down. The later positions
  // are measured from it, so the test does not depend on where the layout puts the medal.
  const Vector2 rest = rect->AnchoredPosition();
  // This is 4.3 s after the medal was shown: it is on its way up, at least 100 above its rest, but
  // still active. Half a second later, at 4.8 s, it has been switched off.
  RunSeconds(3.3f);
  EXPECT_TRUE(medal->IsActiveSelf());
  EXPECT_GT(rect->AnchoredPosition().y, rest.y + 100);
  RunSeconds(0.5f);
  EXPECT_FALSE(medal->IsActiveSelf());

  effect->ShowMedal("bronze medal");
  RunSeconds(1);
  // IsShowing turns false at once, while the object stays active until it has slid away. Code that
  // asks whether a medal stands must therefore use IsShowing and not the object's active state.
  effect->RemoveEffect();
  EXPECT_FALSE(effect->IsShowing());
  RunSeconds(0.3f);
  EXPECT_GT(rect->AnchoredPosition().y, rest.y + 100);
  RunSeconds(0.5f);
  EXPECT_FALSE(medal->IsActiveSelf());
  // Shown again, it comes down to where it rested before.
  effect->ShowMedal("silver medal");
  RunSeconds(1);
  EXPECT_TRUE(medal->IsActiveSelf());
  EXPECT_NEAR(rect->AnchoredPosition().y, rest.y, 1e-3f);
}

TEST_F(SpaceScene, AComboLabelAtAnEdgeOfTheViewComesInToBeReadWholeAndOneInsideStaysBelowItsBottle) {
  const Vector3 middle = SceneObject::Find("Main Camera")->Position();
  const Weak<SceneObject> labels = SceneObject::Find("Labels");
  // Raises the run's label event directly, so a label can be placed anywhere without playing up to
  // a combo. The newest label is the last child, which is the one returned.
  const auto show = [&](Vector2 at) {
    space->Run().onComboLabel({at, 12, 60, true});
    return labels->Children().back();
  };
  for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
    Screen::SetSize(width, height);
    RunFrames(1);
    const Weak<SceneObject> inside = show({middle.x, middle.y});
    EXPECT_FLOAT_EQ(inside->Position().x, middle.x);
    EXPECT_FLOAT_EQ(inside->Position().y, middle.y);
    // Both places lie well away from the camera's middle, one along y alone and one along x and y
    // together, so the label has to be brought in on one axis and on two. The checks below allow
    // one pixel for rounding.
    for (const Vector2 edge : {Vector2(middle.x, middle.y - 40), Vector2(middle.x + 60, middle.y + 40)}) {
      const Rect drawn = show(edge)->GetComponent<UiRect>()->ScreenArea();
      EXPECT_GE(drawn.x, -1) << width;
      EXPECT_GE(drawn.y, -1) << width;
      EXPECT_LE(drawn.XMax(), width + 1) << width;
      EXPECT_LE(drawn.YMax(), height + 1) << width;
    }
  }
}

TEST_F(SpaceScene, TheViewStandsShiftedByItsShareOfTheScreensWidthAtTheStartAndStaysSoAsItGlides) {
  // The middle of the stretch that the camera frames shows right of the screen's middle by the shift's share.
  const Weak<Camera> lens = SceneObject::Find("Main Camera")->GetComponent<Camera>();
  // Takes the stretch that follows the current item, turns its middle from route units into world
  // units (50 to one, with y pointing the other way) and gives its place as a share of the
  // screen's width. With the expected 0.653645 it lies about 837 pixels across a screen 1280 wide.
  const auto framedAt = [&] {
    const Rect rect = space->Run().items()[space->Run().CurrentIndex() + 1]->camera;
    const Vector3 middle((rect.x + rect.width / 2) / 50, -(rect.y + rect.height / 2) / 50, 0);
    return lens->WorldToScreenPoint(middle).x / static_cast<float>(Screen::Width());
  };
  EXPECT_NEAR(framedAt(), 0.5f + 0.153645f, 1e-3f);
  // While the hero stands, the camera settles where the start put it rather than drifting on by its shift.
  RunSeconds(3);
  ASSERT_FALSE(space->Run().IsFly());
  EXPECT_NEAR(framedAt(), 0.5f + 0.153645f, 1e-3f);
  // The shift is a share of the width, so the same figure has to hold after each change of size.
  // The three seconds let the camera glide to its new place first.
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
    Screen::SetSize(width, height);
    RunSeconds(3);
    EXPECT_NEAR(framedAt(), 0.5f + 0.153645f, 1e-3f) << width << "x" << height;
  }
}

TEST(SpaceMedals, TheHighestMedalPassedInOneStepIsTheOneShown) {
  const Tuning constants;
  // A medal is due when the shown score goes from below its mark to the mark or beyond: 9990 to
  // 10000 earns bronze, 0 to 9999 nothing. A start at the mark itself, as in 10000 to 10500, does
  // not earn it again. A jump past two marks gives the higher medal, and a score that falls gives
  // none.
  const struct {
    int previous, shown;
    const char* medal;
  } cases[] = {{9990, 10000, "bronze medal"},
               {9000, 60000, "silver medal"},
               {49000, 120000, "gold medal"},
               {10000, 10500, ""},
               {12000, 0, ""},
               {0, 9999, ""}};
  for (const auto& each : cases)
    EXPECT_EQ(IngameScreen::MedalFor(each.previous, each.shown, constants).Str(), each.medal)
        << each.previous << " to " << each.shown;
}

TEST_F(SpaceScene, TheSkyRowHasThreeTilesAtTheStartAndGrowsAsTheCameraGoesRight) {
  const Weak<BackgroundController> sky = SceneObject::Find("Backdrop")->GetComponent<BackgroundController>();
  // Cleaning puts the row back to its first three tiles, so the test does not depend on what the
  // frames run by the fixture have added.
  sky->Clean();
  ASSERT_EQ(sky->Tiles().size(), 3u);
  std::vector<int> pictures;
  for (const auto& tile : sky->Row().Tiles()) pictures.push_back(tile.picture);
  EXPECT_EQ(pictures, (std::vector{0, 1, 2}));
  const Weak<SceneObject> camera = SceneObject::Find("Main Camera");
  const float firstX = sky->Row().Tiles().front().x;
  // With the game over, the run leaves the camera where it stands, so the steps below can move it
  // by hand without being overruled.
  space->Quit();
  RunFrames(1);
  for (int step = 0; step < 120; ++step) {
    camera->SetPosition(camera->Position() + Vector3(1, 0, 0));
    RunFrames(1);
  }
  // After 120 units to the right the row has to reach past 444.96, and its front must have moved
  // too. Together with the limit of five tiles this shows that tiles left behind are dropped while
  // new ones are added.
  EXPECT_GT(sky->Row().Tiles().back().x, 222.48f * 2);
  EXPECT_GT(sky->Row().Tiles().front().x, firstX);
  EXPECT_LE(sky->Tiles().size(), 5u);
  EXPECT_EQ(sky->Tiles().size(), sky->Row().Tiles().size());
}

TEST_F(SpaceScene, TheSoundButtonFadesTheMusicOutAndBringsItBackAtFullVolume) {
  RunSeconds(2.2f);
  ASSERT_TRUE(Music()->IsPlaying());
  const Weak<SoundButton> button = SceneObject::Find("IngameScreen/SoundSwitch")->GetComponent<SoundButton>();
  button->OnClick();
  RunSeconds(2.1f);
  EXPECT_EQ(Music()->Volume(), 0);
  // A jump made while the sound is off must stay silent, so the button has to hold back effects as
  // well as music.
  space->Run().Tap();
  RunFrames(1);
  EXPECT_FALSE(Source("Jump")->IsPlaying());
  // Switching off took a fade of up to 2.1 s, but switching on has to give full volume within a
  // single frame.
  button->OnClick();
  RunFrames(1);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_EQ(Music()->Volume(), 1);
}

TEST_F(SpaceScene, TheFrameRateShowsOnThePlayScreenOnceASecondSmoothed) {
  EXPECT_TRUE(SceneObject::Find("IngameScreen/Fps")->GetComponent<FPSDisplay>());
  // A separate display with a label of its own is stepped by hand, so the times are exact and the
  // scene's frames do not reach it.
  const Weak<SceneObject> object = content.Instantiate("{Label: {text: \"\"}, StarPlunder.FPSDisplay: {text: .}}");
  const Weak<FPSDisplay> fps = object->GetComponent<FPSDisplay>();
  const Weak<Label> text = object->GetComponent<Label>();
  const auto frames = [&](int count, float seconds) {
    for (int i = 0; i < count; ++i) fps->Step(seconds, seconds);
  };
  frames(60, 1.0f / 60);
  EXPECT_EQ(text->Text(), "") << "not before a second has passed";
  frames(1, 1.0f / 60);
  EXPECT_EQ(text->Text(), "60 fps") << "the first reading is the rate of the first frames";
  // Slower frames move the reading a tenth of the way, a second later.
  frames(29, 1.0f / 30);
  EXPECT_EQ(text->Text(), "60 fps");
  // The expected 55 fits smoothing of the time per frame, not of the rate: a tenth of the way from
  // 1/60 to 1/30 s is about 0.01833 s, or 54.5 frames a second, which rounds to 55. A tenth of the
  // way between the rates would give 57.
  frames(2, 1.0f / 30);
  EXPECT_EQ(text->Text(), "55 fps");
}

TEST_F(SpaceScene, BottlesLieAlongTheirFlightAndSparkleSoWhenTaken) {
  // Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, so 360 is
  // added and the remainder taken again: -30 becomes 330, and 359 becomes 719 and then 359 once
  // more.
  const auto angle = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
  int turned = 0;
  for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children()) {
    if (!each->Name().View().starts_with("bottle")) continue;
    const Vector3 at = each->Position();
    for (const auto& chain : space->Run().items())
      for (const auto& bottle : chain->bottles)
        if ((SpaceRun::World(*bottle) - Vector2(at.x, at.y)).SqrMagnitude() < 1e-6f) {
          // An object is matched to its setting by place, within a thousandth of a unit. The angle
          // changes sign because y points down on the route and up in the world. The remainder
          // measures across the full turn, so 359.995 and 0 count as 0.005 apart.
          EXPECT_NEAR(std::remainder(each->LocalEulerAngles().z - angle(-bottle->rotation()), 360.0f), 0, 0.01f);
          turned += std::abs(std::remainder(bottle->rotation(), 360.0f)) > 1;
        }
  }
  EXPECT_GT(turned, 0);
  // The sparkle of a taken bottle lies as the bottle did.
  SpaceRun& run = space->Run();
  Bot bot(run);
  // Both start outside the range of angles, and at different values, so neither can be taken for a
  // reading and two that were never set cannot look equal. The loop below runs for as long as
  // bottleTurn is under -1.
  float sparkle = -1, bottleTurn = -2;
  // Wraps the handler already in place: a copy is kept in the capture and called last. The
  // bottle's turn is thus read before the scene reacts to the hit and may change the bottle.
  run.onBottle = [&, shown = run.onBottle](const SpaceRun::Hit& hit) {
    for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children())
      if (each->Name().View().starts_with("bottle") &&
          (SpaceRun::World(*hit.bottle) - Vector2(each->Position().x, each->Position().y)).SqrMagnitude() < 1e-6f)
        bottleTurn = each->LocalEulerAngles().z;
    shown(hit);
  };
  for (int frame = 0; frame < 60 * 30 && bottleTurn < -1 && run.InGame(); ++frame) {
    if (run.HeroFlight() == SpaceRun::Flight::Standing && bot.JumpReaches()) run.Tap();
    RunFrames(1);
  }
  ASSERT_GT(bottleTurn, -1);
  for (const Weak<SceneObject>& each : SceneObject::Find("Effects")->Children())
    if (each->IsActiveSelf() && each->Name().View().starts_with("GemTake")) sparkle = each->LocalEulerAngles().z;
  ASSERT_GE(sparkle, 0);
  EXPECT_NEAR(std::remainder(sparkle - bottleTurn, 360.0f), 0, 0.01f);
}

TEST_F(SpaceScene, AGunsShotLeavesItsCloudTurnedAsTheGunIs) {
  SpaceRun& run = space->Run();
  ASSERT_NO_FATAL_FAILURE(PlayUntil(SpaceRun::Flight::GunShot));
  // The cast is unchecked and rests on the state reached above: while the hero is being shot, the
  // current item is the gun that shot him.
  const auto& gun = static_cast<const GunSettings&>(*run.items()[run.CurrentIndex()]->gravity);
  Weak<SceneObject> cloud;
  for (const Weak<SceneObject>& each : SceneObject::Find("Effects")->Children())
    if (each->IsActiveSelf() && each->Name().View().starts_with("GunShotCloud")) cloud = each;
  ASSERT_TRUE(cloud);
  // The world's angle runs against the setting's, brought into one turn: a gun at 90 gives 270,
  // one at 0 gives 360 and so 0, and one at -30 gives 390 and so 30.
  const float expected = std::fmod(360 - std::fmod(gun.rotation(), 360.0f), 360.0f);
  EXPECT_NEAR(std::remainder(cloud->LocalEulerAngles().z - expected, 360.0f), 0, 0.01f) << gun.rotation();
}

TEST_F(SpaceScene, InACannonTheHeroTurnsWithItsBarrelAndItsCloudPuffsWhereHeCameIn) {
  SpaceRun& run = space->Run();
  ASSERT_NO_FATAL_FAILURE(PlayUntil(SpaceRun::Flight::Seated));
  // One more frame lets the scene place the hero in the barrel and puff the cloud. The state is
  // asserted again because the code below relies on his still being seated.
  RunFrames(1);
  ASSERT_EQ(run.HeroFlight(), SpaceRun::Flight::Seated);
  const auto& gun = static_cast<const GunSettings&>(*run.items()[run.CurrentIndex()]->gravity);
  // His head points where the barrel does: along x for a cannon at 0, down the screen for one at 90.
  const float head = SceneObject::Find("Hero")->LocalEulerAngles().z + 90;
  // The two angles have to cancel out to whole turns. For a cannon at 90 the hero is turned by
  // 180, his head points at 270, and 270 + 90 is 360.
  EXPECT_NEAR(std::remainder(head + gun.rotation(), 360.0f), 0, 0.01f) << gun.rotation();
  Weak<SceneObject> cloud;
  for (const Weak<SceneObject>& each : SceneObject::Find("Effects")->Children())
    if (each->IsActiveSelf() && each->Name().View().starts_with("GunLandingCloud1")) cloud = each;
  ASSERT_TRUE(cloud);
  const Vector3 at = cloud->Position();
  const Vector2 centre = SpaceRun::World(gun);
  // He comes in over the cannon's rim, so the cloud lies one radius from its centre. The tolerance
  // of 0.3 leaves room for the distance he covers in a frame.
  EXPECT_NEAR(std::hypot(at.x - centre.x, at.y - centre.y), gun.radius() / SpaceRun::kScale, 0.3f);
  // The cannon plays its shot as it takes him in.
  Weak<ItemGun> cannon;
  for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children())
    if (const auto found = each->GetComponent<ItemGun>(); found && found->index() == run.CurrentIndex()) cannon = found;
  ASSERT_TRUE(cannon);
  EXPECT_EQ(cannon->GetComponent<Animator>()->CurrentState().name, "Shot");
}

TEST_F(SpaceScene, JumpsAndBottlesLeaveTheirEffectsForASecond) {
  // Counts the active effects whose name begins with the given text. Inactive ones are left out,
  // so an effect that has run its time does not count even if its object is still there.
  const auto count = [](const char* name) {
    int found = 0;
    for (const Weak<SceneObject>& each : SceneObject::Find("Effects")->Children())
      found += each->IsActiveSelf() && each->Name().View().starts_with(name);
    return found;
  };
  SpaceRun& run = space->Run();
  run.Tap();
  RunFrames(1);
  EXPECT_EQ(count("JumpCloud1"), 1);
  // The second tap comes while he is already in the air and must leave a cloud of its own, beside
  // the first, which has not yet run its second.
  run.Tap();
  RunFrames(1);
  EXPECT_EQ(count("JumpCloud1"), 2);
  RunSeconds(1.1f);
  EXPECT_EQ(count("JumpCloud1"), 0);
  // The first stretch of the guided start is all bottles: each one taken sparkles.
  Bot bot(run);
  for (int frame = 0; frame < 60 * 30 && run.CountBottle() == 0 && run.InGame(); ++frame) {
    if (run.HeroFlight() == SpaceRun::Flight::Standing && bot.JumpReaches()) run.Tap();
    RunFrames(1);
  }
  ASSERT_GT(run.CountBottle(), 0);
  EXPECT_GE(count("GemTake"), 1);
}

// Calls the factory directly, without a chain or a run, so what comes out depends on the setting
// and the tuning alone.
TEST_F(SpaceScene, TheFactoryMakesEachSettingFromTheTemplateOfItsKindWhereTheSettingSays) {
  const Weak<Factory> factory = FindInScene<Factory>();
  const Weak<SceneObject> route = SceneObject::Find("Route");
  const Tuning& constants = space->Run().Generator().constants();
  const auto is = [](const Weak<Item>& item, const std::string& kind) {
    return kind == "Planet" ? item.Is<Planet>() : kind == "ItemGun" ? item.Is<ItemGun>() : item.Is<Bottle>();
  };
  // Each case names the component, the picture and the turn expected. A picture need not carry the
  // setting's name: Earth7 shows Moon and UFO shows Chest. A turn of -1 means that it is not
  // compared, as for the planets; the others run against the setting's angle, so 30 becomes 330.
  const struct {
    std::shared_ptr<Settings> setting;
    std::string component, sprite;
    float turn;
  } cases[] = {
      {std::make_shared<PlanetSettings>("Earth3", 100, -200, 1, 80, constants), "Planet", "Earth3", -1},
      {std::make_shared<PlanetSettings>("Earth7", 150, 50, 1, 80, constants), "Planet", "Moon", -1},
      {std::make_shared<GunSettings>(300, 100, 90), "ItemGun", "Gun", 270},
      {std::make_shared<BottleSettings>("Bottle2", 50, 25, 30, constants), "Bottle", "Bottle2", 330},
      {std::make_shared<BottleSettings>("UFO", -50, 75, 0, constants), "Bottle", "Chest", 0},
      // Far along an endless route.
      {std::make_shared<BottleSettings>("Bottle1", 400000, 25, 0, constants), "Bottle", "Bottle1", 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.setting->movie_id());
    const Weak<Item> item = factory->Create(each.setting, nullptr, nullptr, &constants, route);
    ASSERT_TRUE(item);
    EXPECT_TRUE(is(item, each.component));
    EXPECT_EQ(item->Object()->Parent(), route);
    EXPECT_EQ(item->settings(), each.setting);
    EXPECT_EQ(item->GetComponent<SpriteRenderer>()->sprite->Name().Str(), each.sprite);
    const Vector3 at = item->Object()->Position();
    EXPECT_NEAR(at.x, each.setting->x() / 50, 1e-5f);
    // Route y points down and world y up: a setting at 100, -200 stands at 2, 4. Far out at 8000
    // units neighbouring floats lie about 0.0005 apart, so there the tolerance asks for the very
    // same value.
    EXPECT_NEAR(at.y, -each.setting->y() / 50, 1e-5f);
    if (each.turn >= 0) EXPECT_NEAR(std::remainder(item->Object()->LocalEulerAngles().z - each.turn, 360.0f), 0, 1e-3f);
  }
  // A setting of no kind the route knows makes nothing.
  const size_t before = route->Children().size();
  // The result is empty and the route keeps its number of children, so nothing half made is left
  // behind.
  EXPECT_FALSE(
      factory->Create(std::make_shared<Settings>("comet", "Comet", 0, 0), nullptr, nullptr, &constants, route));
  EXPECT_EQ(route->Children().size(), before);
}

// A planet's speed now is what the combo time of a landing on it is measured by.
TEST_F(SpaceScene, APlanetsSpeedGivesTheComboTimeOfALandingOnIt) {
  SpaceRun& run = space->Run();
  ASSERT_NO_FATAL_FAILURE(PlayUntil(SpaceRun::Flight::PlanetJump));
  // The hero already stands when play starts, so waiting for Standing alone would return at once
  // without a landing. Waiting for the jump first makes this a new landing, the one that sets the
  // combo time.
  ASSERT_NO_FATAL_FAILURE(PlayUntil(SpaceRun::Flight::Standing));
  Weak<Planet> planet;
  for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children())
    if (const auto found = each->GetComponent<Planet>(); found && found->index() == run.CurrentIndex()) planet = found;
  ASSERT_TRUE(planet);
  // The setting's speed carries the direction in its sign, which is dropped here, and is
  // multiplied by the run's present factor. A faster planet leaves less combo time: a speed of 3
  // gives about 3.14 s.
  EXPECT_FLOAT_EQ(planet->speed(), std::abs(planet->planet_setting().speed_rotation()) * run.SpeedRotate());
  EXPECT_NEAR(run.ComboTimer(), 9.424778f / planet->speed(), 0.05f);
}

TEST_F(SpaceScene, BottlesComeToLifeWithinHalfASecondAndATakenOnePopsForASecondBeforeItGoes) {
  std::vector<Weak<Bottle>> bottles;
  for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children())
    if (const auto bottle = each->GetComponent<Bottle>()) bottles.push_back(bottle);
  ASSERT_GT(bottles.size(), 2u);
  // A bottle counts as awake once its animator is enabled.
  const auto awake = [&] {
    return std::count_if(bottles.begin(), bottles.end(),
                         [](const Weak<Bottle>& each) { return each->GetComponent<Animator>()->IsEnabled(); });
  };
  // Not all in step: some are still waiting a frame after they came, and none is after half a second.
  EXPECT_LT(awake(), static_cast<long>(bottles.size()));
  RunSeconds(0.5f);
  EXPECT_EQ(awake(), static_cast<long>(bottles.size()));

  SpaceRun& run = space->Run();
  run.Tap();
  const Weak<Bottle> taken = bottles.front();
  const Vector3 at = taken->Object()->Position();
  // The contact is handed to the scene directly, at the bottle's own place, and the checks run
  // before another frame does. The hit mark, the animation flag and the switched-off circle must
  // therefore all be set within this one call.
  space->Collision(taken, {at.x, at.y});
  ASSERT_EQ(run.CountBottle(), 1);
  EXPECT_TRUE(taken->bottle_settings().hit());
  EXPECT_TRUE(taken->GetComponent<Animator>()->GetBool("die"));
  EXPECT_FALSE(taken->GetComponent<CircleCollider2D>()->IsEnabled());
  std::string label;
  for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children())
    if (each->GetComponent<ScoreEffect>()) label = each->FindChild("Text")->GetComponent<Label>()->Text().Str();
  // This is the first bottle of the run and nothing was scored before it, so its label has to show
  // the whole score.
  EXPECT_EQ(label, "+" + std::to_string(run.Score()));
  // Touching what is left of it takes nothing more.
  space->Collision(taken, {at.x, at.y});
  EXPECT_EQ(run.CountBottle(), 1);
  RunSeconds(0.9f);
  // The reference is weak, so it reads as false once the bottle has been destroyed. The looks at
  // about 0.9 and 1.1 s stand on either side of the second that the pop lasts.
  EXPECT_TRUE(taken);
  RunSeconds(0.2f);
  EXPECT_FALSE(taken);
}

}  // namespace
}  // namespace pelluna::StarPlunder
