// The kit's screens and controls, each set by content as a game's scene sets it.

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/common/Banner.h"
#include "minigames/common/ButtonComponent.h"
#include "minigames/common/Flasher.h"
#include "minigames/common/GuideFinger.h"
#include "minigames/common/InfoPanel.h"
#include "minigames/common/LessonGuide.h"
#include "minigames/common/LevelChoice.h"
#include "minigames/common/LevelHud.h"
#include "minigames/common/MenuScreen.h"
#include "minigames/common/OnOffSwitch.h"
#include "minigames/common/OneShown.h"
#include "minigames/common/PlayClock.h"
#include "minigames/common/ScoreCounter.h"
#include "minigames/common/ScreenFade.h"
#include "minigames/common/ScreenSwitcher.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/common/StarRating.h"
#include "minigames/frame/GameView.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {

/// Tells which level play began at.
class RecordingChoice : public LevelChoice {
 public:
  // The level is noted before the base class is called, so the real start of play still happens. A
  // value of -1 means that no play has begun.
  void StartPlay(int levelID) override {
    chosen = levelID;
    LevelChoice::StartPlay(levelID);
  }
  int chosen = -1;
};

/// Tells when it has been left.
class LeavingHud : public LevelHud {
 public:
  // Counts the calls instead of setting a flag, since a fade that holds its black can call more
  // than once.
  int left = 0;

 protected:
  void Left() override { ++left; }
};

// The content strings below create both types by these names.
PELLUNA_COMPONENT(RecordingChoice);
PELLUNA_COMPONENT(LeavingHud);

namespace {

class Screens : public testing::Test {
 protected:
  // The settings are pasted into the content text as they are, so they must be valid fields of a
  // ScreenFade. The fixture's black image is replaced on each call: a test that makes two fades
  // has to finish its checks of the first before making the second.
  Weak<ScreenFade> MakeFade(const std::string& settings) {
    const auto root = content.Instantiate("{ScreenFade: {blackoutImage: ./Black, " + settings +
                                          "}, /Black: {active: false, Image: {color: black}}}");
    black = root->FindChild("Black")->GetComponent<Image>();
    return root->GetComponent<ScreenFade>();
  }

  TestContent content;
  Weak<Image> black;
  int calls = 0;
};

// At speed 2 the picture gains 2 of alpha a second: 0.8 after 0.4 s, full black at 0.5 s, and
// clear again at 1 s. The callback runs at the turning point, and the black object is switched off
// at the end so that it no longer covers the screen.
TEST_F(Screens, AFadeCallsOnceAtBlackAndClearsAgain) {
  const auto fade = MakeFade("speed: 2");
  fade->StartBlackout({kNoOwner, [this] { ++calls; }});
  RunSeconds(0.4f);
  EXPECT_EQ(calls, 0);
  EXPECT_NEAR(black->Alpha(), 0.8f, 0.05f);
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  RunSeconds(0.6f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(black->Object()->IsActiveSelf());
  EXPECT_FALSE(fade->IsRunning());
}

TEST_F(Screens, ACoveredScreenClearsFromBlackWithNoCall) {
  const auto fade = MakeFade("speed: 2");
  // Clearing has no effect while the black object is off. Cover switches it on at full alpha
  // without starting a fade, and it waits there until clearing is asked for.
  fade->StartClearing();
  EXPECT_FALSE(fade->IsRunning()) << "nothing to clear";
  fade->Cover();
  EXPECT_EQ(black->Alpha(), 1);
  EXPECT_TRUE(black->Object()->IsActiveSelf());
  RunSeconds(0.3f);
  EXPECT_EQ(black->Alpha(), 1) << "it stays covered until told";
  fade->StartClearing();
  // A quarter of a second at speed 2 takes off half of the alpha, and the remaining half is gone
  // well within the next 0.4 s.
  RunSeconds(0.25f);
  EXPECT_NEAR(black->Alpha(), 0.5f, 0.05f);
  RunSeconds(0.4f);
  EXPECT_FALSE(black->Object()->IsActiveSelf());
  EXPECT_FALSE(fade->IsRunning());
}

TEST_F(Screens, AFadeThatEndsAGameStaysBlackAndOneThatDoesNotFadeBackGoesAtOnce) {
  const auto ending = MakeFade("speed: 4, holdsBlack: true");
  ending->StartBlackout({kNoOwner, [this] { ++calls; }});
  RunSeconds(1);
  // With holdsBlack the callback runs again and again while the screen stays black. Black comes
  // after 0.25 s at speed 4, so the rest of the second gives many calls, and a callback used with
  // such a fade must bear being repeated.
  EXPECT_GT(calls, 10);
  EXPECT_EQ(black->Alpha(), 1);
  EXPECT_TRUE(black->Object()->IsActiveSelf());

  int between = 0;
  // Without fadesBack there is one call at black, and the image goes off with no clearing fade
  // after it.
  MakeFade("speed: 4, fadesBack: false")->StartBlackout({kNoOwner, [&between] { ++between; }});
  RunSeconds(1);
  EXPECT_EQ(between, 1);
  EXPECT_FALSE(black->Object()->IsActiveSelf());
}

TEST_F(Screens, AMenuScreenHidesTheOthersAndFadesBack) {
  const auto root = content.Instantiate(R"({
    /Fade: {ScreenFade: {blackoutImage: ./Black, speed: 10}, /Black: {active: false, Image: }},
    /Sounds: {SoundSheduler: },
    /Main: {active: false},
    /Logo: ,
    /Card: {active: false},
    /Help: {active: false, MenuScreen: {soundSheduler: ../Sounds, blackout: ../Fade, back: ../Main, hides: [../Logo],
                                        shows: [../Card]}}})");
  const auto help = root->FindChild("Help");
  // Switching the screen on applies its two lists at once: Logo goes off and Card comes on. No
  // fade is involved in opening it this way.
  help->SetActive(true);
  EXPECT_FALSE(root->FindChild("Logo")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("Card")->IsActiveSelf());
  // Going back does pass through the fade. At speed 10 black is reached after 0.1 s, so Main is
  // still off right after the call and on by 0.2 s.
  help->GetComponent<MenuScreen>()->Back();
  EXPECT_FALSE(root->FindChild("Main")->IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_TRUE(root->FindChild("Main")->IsActiveSelf());
}

TEST_F(Screens, ALevelChoiceStartsPlayAtItsLevelBehindTheFadeAndSwitchesPlayOffAgain) {
  const auto root = content.Instantiate(R"({
    /Fade: {ScreenFade: {blackoutImage: ./Black, speed: 10}, /Black: {active: false, Image: }},
    /Sounds: {SoundSheduler: },
    /Game: {GameView: {enabled: false}},
    /Board: {active: false}, /Hud: {active: false},
    /Levels: {RecordingChoice: {soundSheduler: ../Sounds, blackout: ../Fade, game: ../Game, plays: [../Hud, ../Board]}}})");
  const auto levels = root->FindChild("Levels")->GetComponent<RecordingChoice>();
  const auto game = root->FindChild("Game")->GetComponent<GameView>();
  // Choose only starts the fade. The level is handed to StartPlay, and the objects listed under
  // plays come on, once the screen is black, which hides the change from the player.
  levels->Choose(10);
  EXPECT_FALSE(root->FindChild("Board")->IsActiveSelf()) << "not before the screen is black";
  RunSeconds(0.2f);
  EXPECT_EQ(levels->chosen, 10);
  EXPECT_TRUE(levels->IsPlaying());
  EXPECT_TRUE(game->IsEnabled());
  EXPECT_TRUE(root->FindChild("Hud")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("Board")->IsActiveSelf());
  // Stopping play disables the GameView component but leaves its object active, while the objects
  // listed under plays are switched off themselves.
  levels->SetPlaying(false);
  EXPECT_FALSE(game->IsEnabled());
  EXPECT_TRUE(game->Object()->IsActiveSelf());
  EXPECT_FALSE(root->FindChild("Board")->IsActiveSelf());
}

TEST_F(Screens, AMenuScreenOpensWhatItsButtonNamesAndAMenuThatPlayComesBackToStopsIt) {
  const auto root = content.Instantiate(R"({
    /Fade: {ScreenFade: {blackoutImage: ./Black, speed: 10}, /Black: {active: false, Image: }},
    /Sounds: {SoundSheduler: },
    /Game: {GameView: {enabled: false}},
    /Board: {active: false}, /Backdrop: , /Settings: {active: false},
    /Levels: {active: false, LevelChoice: {soundSheduler: ../Sounds, blackout: ../Fade, game: ../Game,
                                           plays: [../Board], menus: [../Backdrop], hides: [../Backdrop]}},
    /Main: {active: false, MenuScreen: {soundSheduler: ../Sounds, blackout: ../Fade, hides: [../Settings],
                                        shows: [../Levels], onOpened: ../Levels.StopPlay}},
    /Options: {Image: , Button: {onClick: ../Main.Open(@../Settings)}}})");
  const auto main = root->FindChild("Main");
  const auto levels = root->FindChild("Levels")->GetComponent<LevelChoice>();
  // Opening Main shows Levels, which hides the backdrop as it comes on, and then calls StopPlay.
  // Nothing is being played yet, so the stop must do nothing; otherwise it would bring the
  // backdrop straight back.
  main->SetActive(true);
  EXPECT_FALSE(root->FindChild("Backdrop")->IsActiveSelf()) << "nothing to stop before play";

  // The click reaches Main.Open with Settings as its argument, taken from the button's content,
  // and Settings appears only behind the black.
  root->FindChild("Options")->GetComponent<Button>()->Click();
  EXPECT_FALSE(root->FindChild("Settings")->IsActiveSelf()) << "not before the screen is black";
  RunSeconds(0.2f);
  EXPECT_TRUE(root->FindChild("Settings")->IsActiveSelf());

  levels->SetPlaying(true);
  // Switching Main off and on runs its opening a second time, now with play under way. StopPlay
  // therefore acts: the board goes off and the backdrop, listed under menus, returns. Settings,
  // which the button had opened, is closed by Main's own list.
  main->SetActive(false);
  main->SetActive(true);
  EXPECT_FALSE(levels->IsPlaying());
  EXPECT_FALSE(root->FindChild("Board")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("Backdrop")->IsActiveSelf()) << "brought back by the stop, after the choice hid it";
  EXPECT_FALSE(root->FindChild("Settings")->IsActiveSelf());
  EXPECT_TRUE(levels->Object()->IsActiveSelf());
}

TEST_F(Screens, ASwitchFlipsItsSettingAndShowsIt) {
  const auto root = content.Instantiate(R"({
    /Sounds: {SoundSheduler: },
    /Hints: ,
    /Music: {OnOffSwitch: {flips: Music, soundSheduler: ../Sounds, on: [./On], off: [./Off]}, /On: , /Off: },
    /Tutorial: {OnOffSwitch: {target: ../Hints, on: [./On], off: [./Off]}, /On: , /Off: }})");
  // The switch needs a frame to show the setting it starts with; the content leaves both of its
  // pictures on.
  RunFrames(1);
  const auto sounds = root->FindChild("Sounds")->GetComponent<SoundSheduler>();
  const auto music = root->FindChild("Music");
  EXPECT_TRUE(music->FindChild("On")->IsActiveSelf());
  // A switch that names a setting changes that one alone, so sound stays on when music goes off.
  music->GetComponent<OnOffSwitch>()->Flip();
  EXPECT_FALSE(sounds->musicSetting);
  EXPECT_TRUE(sounds->soundSetting);
  EXPECT_FALSE(music->FindChild("On")->IsActiveSelf());
  EXPECT_TRUE(music->FindChild("Off")->IsActiveSelf());

  // A switch with a target has no setting to change: it turns the target object itself on and off,
  // and its pictures follow.
  root->FindChild("Tutorial")->GetComponent<OnOffSwitch>()->Flip();
  EXPECT_FALSE(root->FindChild("Hints")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("Tutorial")->FindChild("Off")->IsActiveSelf());
}

class CountingButton : public ButtonComponent {
 public:
  // Replaces the base handler, so a click shows up as a number that the test can read.
  void OnClick() override { ++clicks; }
  int clicks = 0;
};

TEST_F(Screens, AButtonComponentTakesTheClicksOfItsButtonUntilItIsDestroyed) {
  const auto button = content.Instantiate("{Image: , Button: }")->GetComponent<Button>();
  const auto counting = button->Object()->AddComponent<CountingButton>();
  const auto quiet = button->Object()->AddComponent<ButtonComponent>();
  RunFrames(1);
  button->Click();
  EXPECT_EQ(counting->clicks, 1);
  // Two components listen to the same button. Destroying one empties the button's whole onClick
  // list, so the other stops hearing clicks too and its count stays at 1 after the second click.
  DestroyNow(quiet);
  button->Click();
  EXPECT_EQ(counting->clicks, 1);
  EXPECT_TRUE(button->onClick.IsEmpty());
}

TEST_F(Screens, AFlasherShowsItsTwoObjectsByTurns) {
  const auto root =
      content.Instantiate("{Flasher: {first: ./A, second: ./B, interval: 0.5}, /A: {active: false}, /B: }");
  // The content starts with A off and B on, the reverse of what is expected, so this first frame
  // shows that the flasher sets both objects itself.
  RunFrames(1);
  EXPECT_TRUE(root->FindChild("A")->IsActiveSelf());
  EXPECT_FALSE(root->FindChild("B")->IsActiveSelf());
  // The turns fall at 0.5 s and 1 s. The checks come at 0.6 s and 1.1 s, clear of the moment of
  // change.
  RunSeconds(0.6f);
  EXPECT_FALSE(root->FindChild("A")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("B")->IsActiveSelf());
  RunSeconds(0.5f);
  EXPECT_TRUE(root->FindChild("A")->IsActiveSelf());
}

TEST_F(Screens, ABannerDropsFromTwoThousandAboveInTwoThirdsOfASecond) {
  const auto banner = content.Instantiate("{position: [0, 10, 0], Banner: }");
  banner->GetComponent<Banner>()->Drop();
  EXPECT_EQ(banner->LocalPosition().y, 2010);
  // The fall is at an even speed, so half of its 0.65 s leaves half of the 2000 units: 10 + 1000 =
  // 1010. The end position is the one the object had before the drop.
  RunSeconds(0.325f);
  EXPECT_NEAR(banner->LocalPosition().y, 1010, 40);
  RunSeconds(0.4f);
  EXPECT_EQ(banner->LocalPosition().y, 10);
  EXPECT_TRUE(banner->IsActiveSelf());

  // This banner takes 0.7 s to come in, rests 0.6 s at its own position and takes 0.7 s to leave.
  // At 1 s it is at rest; at 1.65 s it is 0.35 s into leaving, halfway to 2000; by 2.15 s it has
  // gone and its object is off.
  const auto passing =
      content.Instantiate("{Banner: {from: [-2000, 0, 0], to: [2000, 0, 0], seconds: 0.7, restSeconds: 0.6}}");
  passing->GetComponent<Banner>()->Drop();
  RunSeconds(1);
  EXPECT_EQ(passing->LocalPosition().x, 0);
  RunSeconds(0.65f);
  EXPECT_NEAR(passing->LocalPosition().x, 1000, 100);
  RunSeconds(0.5f);
  EXPECT_FALSE(passing->IsActiveSelf());
}

TEST_F(Screens, ABannerSetInACornerComesToRestThereAndStaysThereWhenTheScreenChanges) {
  const auto canvas = content.Instantiate(R"(
Canvas:
/Card: {active: false, rect: {at: TopLeft, size: [200, 100], offset: [24, -250]}, Banner: }
)");
  const auto card = canvas->FindChild("Card");
  card->GetComponent<Banner>()->Drop();
  RunSeconds(0.325f);
  // Halfway through the drop the card is still about 1000 units above its place, beyond the top of
  // a screen 720 high.
  EXPECT_GT(card->GetComponent<UiRect>()->ScreenArea().y, 720);
  RunSeconds(0.4f);
  for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
    Screen::SetSize(width, height);
    RunFrames(1);
    const Rect at = card->GetComponent<UiRect>()->ScreenArea();
    // The canvas scales with the width, and y is measured from the bottom. At 1024 by 768 the unit
    // is 0.8, so the left edge is at 24 * 0.8 = 19.2 and the top edge at 768 - 250 * 0.8 = 568.
    const float unit = static_cast<float>(width) / 1280;
    EXPECT_NEAR(at.x, 24 * unit, 1) << width;
    EXPECT_NEAR(at.YMax(), height - 250 * unit, 1) << width;
  }
  // The screen size is shared by the whole program, so it is put back for the tests that follow.
  Screen::Reset();
}

TEST_F(Screens, AnInfoPanelShowsItsLinesAndFadesWithTheGamesPictures) {
  const auto root = content.Instantiate(R"({
    InfoPanel: {title: ./Title, message: ./Message/Text, detail: ./Detail/Text, fadeSeconds: 0.5},
    /Title: {active: false, Label: },
    /Message: {active: false, Image: , /Text: {active: false, Label: }},
    /Detail: {active: false, Image: , /Text: {active: false, Label: }},
    /Card: {Image: }})");
  const auto panel = root->GetComponent<InfoPanel>();
  // Showing a line switches on the picture around its label too, which is why Message is checked
  // and not only its Text. The detail stays off until it is given a line.
  panel->Show("Level 1", "Score 100 points in 7 moves");
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_TRUE(root->FindChild("Message")->IsActiveSelf());
  EXPECT_FALSE(root->FindChild("Detail")->IsActiveSelf());
  panel->ShowDetail("Bonus + 40");
  EXPECT_EQ(root->FindChild("Detail")->FindChild("Text")->GetComponent<Label>()->Text(), "Bonus + 40");

  const auto card = root->FindChild("Card")->GetComponent<Image>();
  // The caller's pictures fade along with the panel over 0.5 s, so alpha is half at 0.25 s. Once
  // the fade is over the alpha is set back to 1, leaving the card ready for its next use.
  panel->FadeOut({card}, {kNoOwner, [&] {
                            ++calls;
                            panel->Hide();
                          }});
  RunSeconds(0.25f);
  EXPECT_NEAR(card->Alpha(), 0.5f, 0.1f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.4f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(card->Alpha(), 1);
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_FALSE(root->FindChild("Detail")->IsActiveSelf());
}

TEST_F(Screens, AnInfoPanelShowsTheCardOfAKindFadesItsImagesAndBringsBackWhatAShowingHid) {
  const auto root = content.Instantiate(R"({
    InfoPanel: {title: ./Title, message: ./Message/Text, detail: ./Detail/Text, fadeSeconds: 0.5,
                cards: [./Berries, ./Jars]},
    /Title: {active: false, Label: },
    /Message: {active: false, Image: , /Text: {active: false, Label: }},
    /Detail: {active: false, Image: , /Text: {active: false, Label: }},
    /Berries: {active: false},
    /Jars: {active: false, InfoCard: {images: [./Goal]}, /Goal: {Image: }, /Bird: }})");
  const auto panel = root->GetComponent<InfoPanel>();
  const auto jars = root->FindChild("Jars");
  // The last argument is an index into cards, so 1 picks Jars and leaves Berries off. The result
  // refers to the card object itself, which lets the caller change parts of it.
  EXPECT_EQ(&panel->Show("Level 13", "Out Of Moves", 1), jars.Get());
  EXPECT_TRUE(jars->IsActiveSelf());
  EXPECT_FALSE(root->FindChild("Berries")->IsActiveSelf());
  // A part hidden through the panel is remembered, and Hide switches it on again. Switching the
  // bird off directly would not be undone for the next showing.
  panel->HidePart(jars->FindChild("Bird"));
  EXPECT_FALSE(jars->FindChild("Bird")->IsActiveSelf());

  const auto goal = jars->FindChild("Goal")->GetComponent<Image>();
  // With no list given, the fade takes the images that the shown card names in its InfoCard.
  panel->FadeOut({kNoOwner, [&] { ++calls; }});
  RunSeconds(0.25f);
  EXPECT_NEAR(goal->Alpha(), 0.5f, 0.1f);
  RunSeconds(0.4f);
  EXPECT_EQ(calls, 1);
  panel->Hide();
  EXPECT_FALSE(jars->IsActiveSelf());
  EXPECT_TRUE(jars->FindChild("Bird")->IsActiveSelf()) << "for the next showing";
  panel->Show("Level 14", "Score 700 points in 12 moves", 0);
  EXPECT_TRUE(root->FindChild("Berries")->IsActiveSelf());
}

TEST(PlayClock, ShowsMinutesAndSeconds) {
  // Padding fills the minutes to two digits, while the seconds have two in either form: 245 is 4 *
  // 60 + 5, shown as "04:05".
  const struct {
    int seconds;
    bool padded;
    const char* shown;
  } kCases[] = {{0, false, "0:00"}, {59, false, "0:59"},  {60, false, "1:00"}, {65, false, "1:05"},
                {9, true, "00:09"}, {245, true, "04:05"}, {900, true, "15:00"}};
  for (const auto& each : kCases) EXPECT_EQ(PlayClock::Format(each.seconds, each.padded), each.shown);
}

TEST_F(Screens, AClockRunsWhileItIsStartedAndReadsAMinute) {
  const auto label = content.Instantiate("{Label: , PlayClock: }")->GetComponent<Label>();
  const auto clock = label->Object()->GetComponent<PlayClock>();
  clock->Reset();
  EXPECT_EQ(label->Text(), "0:00");
  // Reset writes the zero but does not start the clock, so two seconds later it still reads
  // "0:00".
  RunSeconds(2);
  EXPECT_EQ(label->Text(), "0:00");
  clock->StartTimer();
  // Parts of a second are cut off and not rounded: 59.5 s reads "0:59", and 60.5 s reads "1:00".
  RunSeconds(59.5f);
  EXPECT_EQ(label->Text(), "0:59");
  RunSeconds(1);
  EXPECT_EQ(label->Text(), "1:00");
  clock->StopTimer();
  RunSeconds(5);
  EXPECT_EQ(label->Text(), "1:00");
}

TEST_F(Screens, AGuidingFingerPressesGlidesRestsAndGoesBack) {
  const auto root = content.Instantiate(R"({
    GuideFinger: {finger: ./Finger, pushed: ./Finger/Down, clear: ./Finger/Up, moveSpeed: 0.05, moveBackSpeed: 0.05,
                  animationCurve: [[0, 0.3], [0.01, 1], [1, 1]], animationCurveBack: [[0, 0.3], [0.01, 1], [1, 1]]},
    /Finger: {active: false, /Down: , /Up: }})");
  const auto guide = root->GetComponent<GuideFinger>();
  const auto finger = root->FindChild("Finger");
  // The finger waits lifted at the first point, presses, and only then moves. At 0.6 s it is down
  // but still; at 1.1 s it is gliding.
  guide->Show({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
  EXPECT_TRUE(finger->IsActiveSelf());
  EXPECT_TRUE(finger->FindChild("Up")->IsActiveSelf());
  RunSeconds(0.6f);
  EXPECT_TRUE(finger->FindChild("Down")->IsActiveSelf());
  EXPECT_FALSE(guide->IsMoving());
  RunSeconds(0.5f);
  EXPECT_TRUE(guide->IsMoving());
  // Exact equality works because the finger lands on the end point itself. The limit of 5 s makes
  // a finger that never arrives fail the test instead of hanging it.
  ASSERT_TRUE(RunUntil([&] { return finger->Position().x == 4; }, 5)) << finger->Position().x;
  RunSeconds(1);
  EXPECT_FALSE(finger->FindChild("Down")->IsActiveSelf());
  // The way back is made with the finger lifted, and the press after it shows that the
  // demonstration repeats.
  ASSERT_TRUE(RunUntil([&] { return finger->Position().x == 0; }, 5));
  RunSeconds(0.6f);
  EXPECT_TRUE(finger->FindChild("Down")->IsActiveSelf());

  guide->Stop();
  // Two seconds are long enough for another press or glide to begin, so this shows that stopping
  // ends the cycle as well as hiding the finger.
  RunSeconds(2);
  EXPECT_FALSE(finger->IsActiveSelf());
  EXPECT_FALSE(guide->IsMoving());
}

TEST_F(Screens, ALessonShowsTheMoveLiftedBesideItsMessageAndStopsWithWhatWasToCome) {
  const auto root = content.Instantiate(R"({
    LessonGuide: {guideFinger: ., message: ./Panel/Text, panel: ./Panel, panelUp: [0, 3, 1], panelDown: [0, -5, 1],
                  lift: [0, 0, -5]},
    GuideFinger: {finger: ./Finger, pushed: ./Finger/Down, clear: ./Finger/Up, moveSpeed: 0.05, moveBackSpeed: 0.05},
    /Finger: {active: false, /Down: , /Up: }, /Panel: {active: false, /Text: {Label: }}})");
  const auto lesson = root->GetComponent<LessonGuide>();
  const auto panel = root->FindChild("Panel");
  // The lift is added to each point, so (2, 0, 0) puts the finger at (2, 0, -5). The last argument
  // chooses where the message goes: true for panelUp, false for panelDown.
  lesson->ShowLesson({{2, 0, 0}, {4, 0, 0}}, "Connect the berries", true);
  EXPECT_EQ(root->FindChild("Finger")->Position(), Vector3(2, 0, -5));
  EXPECT_EQ(panel->Position(), Vector3(0, 3, 1));
  EXPECT_EQ(panel->FindChild("Text")->GetComponent<Label>()->Text(), "Connect the berries");
  // A second lesson may be shown without stopping the first; the panel moves to its new place.
  lesson->ShowLesson({{1, 1, 0}}, "Clear all rot", false);
  EXPECT_EQ(panel->Position(), Vector3(0, -5, 1));

  // The call is due after 1 s. Stopping the lesson drops it, so nothing has happened by 1.5 s.
  lesson->CallAfter(1, [this] { ++calls; });
  lesson->StopLesson();
  RunSeconds(1.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_FALSE(root->FindChild("Finger")->IsActiveSelf());
  EXPECT_FALSE(lesson->HasStarted());
}

TEST_F(Screens, AScreenSwitcherShowsExactlyTheScreensOfAName) {
  const auto root = content.Instantiate(R"({
    ScreenSwitcher: {screens: [./StartScreen, ./IngameScreen, ./Extra/IngameScreen], startScreen: StartScreen},
    /StartScreen: {active: false}, /IngameScreen: , /Extra: {/IngameScreen: }})");
  // The start screen is applied in the first frame, against the content, which has it off and the
  // other two on.
  RunFrames(1);
  EXPECT_TRUE(root->FindChild("StartScreen")->IsActiveSelf());
  EXPECT_FALSE(root->FindChild("IngameScreen")->IsActiveSelf());
  // Screens are matched by the name of their object, so both objects called IngameScreen come on
  // together, although one sits deeper in the tree.
  root->GetComponent<ScreenSwitcher>()->ShowScreen("IngameScreen");
  EXPECT_FALSE(root->FindChild("StartScreen")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("IngameScreen")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("Extra")->FindChild("IngameScreen")->IsActiveSelf());
  root->GetComponent<ScreenSwitcher>()->CloseScreen("IngameScreen");
  EXPECT_FALSE(root->FindChild("IngameScreen")->IsActiveSelf());
}

TEST_F(Screens, OneShownShowsOnlyTheObjectAtItsIndexAndNoneForAnIndexOutside) {
  const auto root = content.Instantiate("{OneShown: {objects: [./A, ./B, ./C]}, /A: , /B: {active: false}, /C: }");
  const auto shown = root->GetComponent<OneShown>();
  const auto active = [&] {
    std::string names;
    for (const char* name : {"A", "B", "C"}) names += root->FindChild(name)->IsActiveSelf() ? name : "";
    return names;
  };
  // Before any call to Show the index is 0, while A and C are both still on from the content. The
  // first Show is what brings the objects down to one.
  EXPECT_EQ(shown->Shown(), 0);
  // An index past either end, such as 3 or -1, switches all three objects off, and Shown then
  // gives -1 instead of the index that was passed.
  for (const auto& [index, names] :
       std::vector<std::pair<int, std::string>>{{1, "B"}, {2, "C"}, {0, "A"}, {3, ""}, {-1, ""}}) {
    shown->Show(index);
    EXPECT_EQ(active(), names) << index;
    EXPECT_EQ(shown->Shown(), names.empty() ? -1 : index);
  }
}

TEST_F(Screens, AScoreCounterShowsTheScoreBareAndTitledAndTheCashItIsWorth) {
  const auto root = content.Instantiate(R"({
    ScoreCounter: {scores: [./Star], titled: [./Side, ./Top], title: "Score: ", cash: [./Cash]},
    /Star: {Label: }, /Side: {Label: }, /Top: {Label: }, /Cash: {Label: }})");
  // The score goes to every label under scores and titled, with the title only before the latter.
  // The second number is the cash, already worked out by the caller.
  root->GetComponent<ScoreCounter>()->Show(1250, 12);
  std::vector<std::string> texts;
  for (const char* name : {"Star", "Side", "Top", "Cash"})
    texts.push_back(root->FindChild(name)->GetComponent<Label>()->Text().Str());
  EXPECT_EQ(texts, (std::vector<std::string>{"1250", "Score: 1250", "Score: 1250", "12"}));
}

TEST_F(Screens, ALevelHudShowsItsCountersAndEndsALevelAtBlackUnlessTheGameHasEnded) {
  const auto root = content.Instantiate(R"({
    LevelHud: {level: ./Level, moves: ./Moves, lives: ./Lives, livesTitle: "Lives ", scores: ., goalKind: ., goalBar: ./Bar,
               timer: ./Clock, levelFade: .},
    ScoreCounter: {titled: [./Score], title: "Score "},
    OneShown: {objects: [./Berries, ./Jars]},
    ScreenFade: {blackoutImage: ./Black, speed: 4, fadesBack: false},
    /Level: {Label: }, /Moves: {Label: }, /Lives: {Label: }, /Score: {Label: }, /Bar: {Image: },
    /Clock: {Label: , PlayClock: },
    /Berries: , /Jars: , /Black: {active: false, Image: }})");
  const auto hud = root->GetComponent<LevelHud>();
  const auto text = [&](const char* name) { return root->FindChild(name)->GetComponent<Label>()->Text().Str(); };
  hud->SetLevel(4);
  hud->SetMoves(7);
  hud->SetLives(2);
  hud->SetScores(120);
  hud->SetGoalKind(1);
  // The goal comes first and the score reached second: 50 of 200 fills a quarter of the bar.
  hud->FillSlider(200, 50);
  // The content sets no title for the level, so "Level " is the HUD's own default, while the moves
  // stand bare.
  EXPECT_EQ((std::vector{text("Level"), text("Moves"), text("Lives"), text("Score")}),
            (std::vector<std::string>{"Level 4", "7", "Lives 2", "Score 120"}));
  EXPECT_FALSE(root->FindChild("Berries")->IsActiveSelf());
  EXPECT_TRUE(root->FindChild("Jars")->IsActiveSelf());
  EXPECT_EQ(root->FindChild("Bar")->GetComponent<Image>()->Fill(), 0.25f);

  hud->StartTimer();
  RunSeconds(2.5f);
  EXPECT_EQ(text("Clock"), "0:02");
  // Switching the HUD off and on starts the clock from zero again, so time does not carry over
  // from one showing to the next.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(text("Clock"), "0:00") << "the clock starts again when the HUD shows";

  hud->levelEnded.Add(kNoOwner, [this] { ++calls; });
  // The event is raised by the fade at black and not by the call itself. At speed 4 that takes
  // 0.25 s, hence no call at 0.1 s and one by 0.4 s.
  hud->EndLevel();
  RunSeconds(0.1f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.3f);
  EXPECT_EQ(calls, 1);
  // The game ends here while the fade is still on its way to black. That alone holds the event
  // back, so the count stays at 1.
  hud->EndLevel();
  hud->SetGameOver();
  RunSeconds(0.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(Screens, ALevelHudStartsPlayOnceItsPanelHasFadedAndLeavesBehindAFadeThatStaysBlack) {
  const auto root = content.Instantiate(R"({
    LeavingHud: {timer: ./Clock, info: ., panelSeconds: 1, leaveFade: .},
    InfoPanel: {title: ./Title, message: ./Message/Text, detail: ./Detail/Text, fadeSeconds: 0.5},
    ScreenFade: {blackoutImage: ./Black, speed: 4},
    /Clock: {Label: , PlayClock: }, /Title: {Label: }, /Message: {Image: , /Text: {Label: }},
    /Detail: {Image: , /Text: {Label: }}, /Black: {active: false, Image: }})");
  const auto hud = root->GetComponent<LeavingHud>();
  const auto clock = root->FindChild("Clock")->GetComponent<PlayClock>();
  root->GetComponent<InfoPanel>()->Show("Level 1", "Score 100 points in 7 moves");
  // The panel stands for 1 s and then fades for 0.5 s, and play begins only after both. At 1.3 s
  // it is still fading with the clock stopped; at 1.7 s it has gone and the clock runs.
  hud->StartAfterPanel();
  RunSeconds(1.3f);
  EXPECT_TRUE(hud->IsPanelShowing()) << "it is fading";
  EXPECT_FALSE(clock->IsRunning());
  RunSeconds(0.4f);
  EXPECT_FALSE(hud->IsPanelShowing());
  EXPECT_TRUE(clock->IsRunning());

  // Leaving stops the clock and marks the game as over at once, before the screen is dark.
  hud->Leave();
  EXPECT_FALSE(clock->IsRunning());
  EXPECT_TRUE(hud->IsGameOver());
  // Black is reached at 0.25 s, and an ordinary fade would be nearly or wholly clear again by now.
  // It stays black here though the content does not ask for that, and Left may run more than once.
  RunSeconds(0.5f);
  EXPECT_GE(hud->left, 1);
  EXPECT_EQ(root->FindChild("Black")->GetComponent<Image>()->Alpha(), 1);

  root->GetComponent<InfoPanel>()->Show("Level 2", "Score 200 points in 8 moves");
  hud->StartAfterPanel();
  // Longer than the 1.5 s the panel would need, so it is the ended game that keeps it standing.
  RunSeconds(2);
  EXPECT_TRUE(hud->IsPanelShowing()) << "a game that is over starts no play";
}

TEST(StarRating, AStarIsHeldForEachThresholdThatTheTimePlayedHasNotReached) {
  // The thresholds are seconds played, while Stars takes the seconds left of 90. With 65 left, 25
  // have been played and all three thresholds lie ahead; with 60 left, 30 have been played, and
  // reaching a threshold exactly already costs its star.
  const StarRating rating({30, 60, 90});
  EXPECT_EQ(rating.StartTime(), 90);
  EXPECT_EQ(rating.Stars(90), 3);
  EXPECT_EQ(rating.Stars(65), 3);
  EXPECT_EQ(rating.Stars(60), 2);
  EXPECT_EQ(rating.Stars(1), 1);
  EXPECT_EQ(rating.Stars(0), 0);
  EXPECT_EQ(rating.EventCount(45), 2);
  EXPECT_EQ(rating.EventCount(10), 3);
  // Without thresholds there are no stars to hold, whatever the time.
  EXPECT_EQ(StarRating({}).Stars(5), 0);
}

}  // namespace
}  // namespace pelluna
