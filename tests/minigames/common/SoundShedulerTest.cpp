/*
 * Runs the sound scheduler against small scenes built from text and checks what its audio sources
 * do as frames pass. The first tests add a scheduler to a scene whose sources carry the clips Coin
 * and Pop, then play, stop and fade them by name. The later ones use a fixture that builds the
 * scheduler with given settings, and check how stored switches, scene switches, buttons and the
 * listener volume act together. Stored settings and the listener volume are reached through static
 * calls, so they can outlive a scene. Replaced global allocation functions let one test count
 * allocations.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/diagnostics/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/graphics/Image.h"
#include "minigames/common/ScreenSound.h"
#include "minigames/common/SoundButton.h"
#include "minigames/common/SoundSheduler.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace {

/// Allocations made by this test program, so that a test can tell that some work makes none.
std::atomic<long> allocations{0};

}  // namespace

// Replacing the global form counts allocations made inside the code under test too. malloc may
// return null for a size of zero, which would look like a failure here, so at least one byte is
// asked for. Relaxed order is enough because the count guards no other memory.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

// Forwards to the single form, so an array is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
// The nothrow forms report failure by returning null, so they go straight to malloc and not
// through the form that throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size > 0 ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size > 0 ? size : 1); }
// Memory from the replaced forms of new comes from malloc, so the forms of delete must be replaced
// with them and end in free. The sized ones have no use for the size.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace pelluna {

namespace {

// A new fade of the same sound takes the place of the running one, while a fade of another sound
// is refused until the running one has ended. Neither the replaced nor the refused fade makes its
// finishing call.
TEST(SoundSheduler, OneFadeRunsAtATime) {
  TestContent content;
  const auto root = content.Instantiate("{/A: {AudioSource: Sounds/Coin}, /B: {AudioSource: Sounds/Pop}}");
  const auto sounds = root->AddComponent<SoundSheduler>();
  // Names are matched by case: the clip is Coin, so this finds nothing.
  EXPECT_FALSE(sounds->PlaySound("coin"));
  const auto coin = sounds->PlayMusic("Coin", 0);
  const auto pop = sounds->PlayMusic("Pop", 1);
  std::string finished;

  sounds->LerpVolume(coin, 0, 0.5f, 1, {kNoOwner, [&] { finished += "replaced "; }});
  sounds->LerpVolume(coin, 0, 1, 1, {kNoOwner, [&] { finished += "coin "; }});
  // Coin is still fading, so this is refused and Pop keeps its volume of 1.
  sounds->LerpVolume(pop, 1, 0, 1, {kNoOwner, [&] { finished += "dropped "; }});
  RunSeconds(1.5f);
  EXPECT_EQ(coin->Volume(), 1);
  EXPECT_EQ(pop->Volume(), 1);

  // The fade of Coin ended during the 1.5 seconds above, so this one does start. Stopping its
  // sound then cancels it, and "stopped " is never added.
  sounds->LerpVolume(pop, 1, 0, 1, {kNoOwner, [&] { finished += "stopped "; }});
  sounds->StopSound("Pop");
  RunSeconds(1.5f);
  EXPECT_EQ(finished, "coin ");
  EXPECT_TRUE(coin->IsPlaying());
  EXPECT_FALSE(pop->IsPlaying());
}

// Sounds are found by their clip's name, in the order of the hierarchy, among the sources that were on at the start.
TEST(SoundSheduler, FindsTheFirstSourceOfAClipAndStopsEveryOne) {
  TestContent content;
  const auto root = content.Instantiate(
      "{/A: {AudioSource: Sounds/Coin}, /B: {/C: {AudioSource: Sounds/Coin}}, /Off: {active: false, AudioSource: "
      "Sounds/Pop}}");
  const auto sounds = root->AddComponent<SoundSheduler>();
  const auto first = root->FindChild("A")->GetComponent<AudioSource>();
  const auto second = root->FindChild("B/C")->GetComponent<AudioSource>();
  // Turned on after the scheduler was added, so its clip Pop is still not found below.
  root->FindChild("Off")->SetActive(true);

  EXPECT_EQ(sounds->PlaySound("Coin", 0.5f), first);
  EXPECT_FALSE(second->IsPlaying());
  EXPECT_FALSE(sounds->PlaySound("Pop"));
  // Started directly, because PlaySound picks the first source of a clip. The stop that follows
  // must reach both.
  second->Play();
  sounds->StopSound("Coin");
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_FALSE(second->IsPlaying());

  // A loop played again as a sound starts over at the new volume, and still loops.
  sounds->PlayMusic("Coin", 0.5f);
  RunSeconds(0.5f);
  // Read before the sound is played again, since that puts the position back to 0. No frame runs
  // between the replay and the checks, so the position can be compared exactly.
  const float played = first->Position();
  sounds->PlaySound("Coin", 1);
  EXPECT_GT(played, 0);
  EXPECT_EQ(first->Position(), 0);
  EXPECT_EQ(first->Volume(), 1);
  EXPECT_TRUE(first->Loop());
}

// Source A holds the clip Coin, source B the clip Pop.
TEST(SoundSheduler, AFadeEndsAFrameAfterItsLastVolumeAndOnlyItsOwnSoundOrAllCancelIt) {
  TestContent content;
  const auto root = content.Instantiate("{/A: {AudioSource: Sounds/Coin}, /B: {AudioSource: Sounds/Pop}}");
  const auto sounds = root->AddComponent<SoundSheduler>();
  const auto a = sounds->PlayMusic("Coin", 0);
  const auto b = sounds->PlayMusic("Pop", 1);
  std::string finished;
  RunFrames(1);

  // With no length the fade is at its end at once, and reports it on the next frame.
  sounds->LerpVolume(a, 0, 1, 0, {kNoOwner, [&] { finished += "a "; }});
  // The last volume is set inside the call, but the finishing call waits for a frame.
  EXPECT_EQ(a->Volume(), 1);
  EXPECT_EQ(finished, "");
  RunFrames(1);
  EXPECT_EQ(finished, "a ");

  // The first step is taken inside the call. A stop of another sound leaves the fade to go on.
  sounds->LerpVolume(a, 0, 1, 1, {kNoOwner, [&] {
                                    // The finishing call runs while its fade still counts as
                                    // running. A fade of another sound begun here is therefore
                                    // refused, though one of the same sound would be accepted.
                                    finished += "a ";
                                    // Still fading: this is dropped.
                                    sounds->LerpVolume(b, 1, 0, 0, {kNoOwner, [&] { finished += "b "; }});
                                  }});
  EXPECT_GT(a->Volume(), 0);
  sounds->StopSound("Pop");
  RunSeconds(1.5f);
  EXPECT_EQ(finished, "a a ");
  EXPECT_EQ(a->Volume(), 1);

  // Once it has ended another sound may fade; stopping everything ends that without its call.
  b->SetVolume(1);
  // Pop was stopped above and is not playing; a fade moves the volume of its source all the same.
  sounds->LerpVolume(b, 1, 0, 1, {kNoOwner, [&] { finished += "b "; }});
  RunSeconds(0.5f);
  EXPECT_LT(b->Volume(), 1);
  sounds->StopAllSounds();
  RunSeconds(1);
  EXPECT_EQ(finished, "a a ");
  EXPECT_FALSE(a->IsPlaying());
  // The second that has passed would have brought the fade to 0, so a volume in between shows that
  // it was cut off where it stood.
  const float stoppedAt = b->Volume();
  EXPECT_GT(stoppedAt, 0);
  EXPECT_LT(stoppedAt, 1);
}

// Games play sounds all the time: finding, playing and stopping them by name allocates nothing.
TEST(SoundSheduler, PlaysAndStopsByNameWithoutAllocating) {
  TestContent content;
  const auto root = content.Instantiate("{/A: {AudioSource: Sounds/Coin}, /B: {/C: {AudioSource: Sounds/Pop}}}");
  const auto sounds = root->AddComponent<SoundSheduler>();
  // Made before the count is read, since building a string may allocate.
  const String coin = "Coin", pop = "Pop", none = "None";
  // Each sound is played once beforehand, so that work done on a first play falls outside the
  // count.
  sounds->PlayMusic(pop);
  sounds->PlayMusic(coin);
  const long before = allocations.load();
  for (int i = 0; i < 10; ++i) {
    sounds->PlaySound(coin, 0.5f);
    sounds->PlayMusic(pop);
    // A name that no source bears must cost no allocation either.
    sounds->PlaySound(none);
    EXPECT_TRUE(sounds->IsSoundPlaying(pop));
    sounds->StopSound(coin);
    sounds->StopAllSounds();
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

// A fade that starts another of its own sound when it ends, as a fade in followed by a fade out.
TEST(SoundSheduler, AFadeMayFollowItselfFromItsEnd) {
  TestContent content;
  const auto root = content.Instantiate("{/A: {AudioSource: Sounds/Coin}}");
  const auto sounds = root->AddComponent<SoundSheduler>();
  const auto a = sounds->PlayMusic("Coin", 0);
  std::string finished;
  // The inner fade starts from the finishing call of the outer one and is accepted because it is
  // for the same sound. The lambdas refer to locals of the test, which is fine as both run within
  // RunSeconds below.
  sounds->LerpVolume(a, 0, 1, 0.5f, {kNoOwner, [&] {
                                       finished += "in ";
                                       sounds->LerpVolume(a, 1, 0, 0.5f, {kNoOwner, [&] { finished += "out "; }});
                                     }});
  // Two fades of half a second, each with a frame to report its end, fit well within 2 seconds.
  RunSeconds(2);
  EXPECT_EQ(finished, "in out ");
  EXPECT_EQ(a->Volume(), 0);
}

TEST(ScreenSound, EachShowingOfItsScreenStartsOneSoundAndStopsAnother) {
  TestContent content;
  // The screen starts inactive, so the first SetActive(true) below is its first showing.
  const auto root = content.Instantiate(R"({
    SoundSheduler: , /A: {AudioSource: Sounds/Coin}, /B: {AudioSource: Sounds/Pop},
    /Screen: {active: false, ScreenSound: {soundSheduler: .., plays: Coin, stops: Pop}}})");
  const auto sounds = root->GetComponent<SoundSheduler>();
  const auto screen = root->FindChild("Screen");
  // The second round shows that the component acts at each activation and not just at the first.
  // Both sounds are put back to the opposite state before each showing.
  for (int shown = 0; shown < 2; ++shown) {
    sounds->StopSound("Coin");
    sounds->PlayMusic("Pop");
    screen->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(sounds->IsSoundPlaying("Coin")) << shown;
    EXPECT_FALSE(sounds->IsSoundPlaying("Pop")) << shown;
    screen->SetActive(false);
  }
}

// Builds a scene with one scheduler, whose settings each test gives as text, and keeps handles to
// the parts that the tests look at.
class SoundSettings : public testing::Test {
 protected:
  // Stored values do not go away with the scene, so a switch that one test turned off would still
  // be off in the next.
  ~SoundSettings() override { StoredSettings::DeleteAll(); }

  // Puts the text between the braces of the scheduler, so an empty string leaves its defaults. It
  // may be called again within a test: the old scene is destroyed first, so that two schedulers
  // never stand side by side, and the handles are then taken from the new one.
  void Make(const std::string& settings) {
    DestroyNow(root);
    root = content.Instantiate("{SoundSheduler: {" + settings +
                               "}, /A: {AudioSource: Sounds/Coin}, /B: {AudioSource: Sounds/Pop}}");
    sounds = root->GetComponent<SoundSheduler>();
    coin = root->FindChild("A")->GetComponent<AudioSource>();
  }

  TestContent content;
  Weak<SceneObject> root;
  Weak<SoundSheduler> sounds;
  Weak<AudioSource> coin;
};

TEST_F(SoundSettings, DecideWhichStoredSwitchSilencesWhat) {
  // The columns effect and music tell whether PlaySound and PlayMusic leave their source playing.
  // With Single both follow soundsEnabled and musicEnabled has no say; with SoundsAndMusic each
  // follows its own key. With startsWhenOff the music starts although its key is off.
  const struct {
    const char* settings;
    const char* keyOff;
    bool effect, music;
  } cases[] = {
      {"switches: None", "soundsEnabled", true, true},
      {"switches: Single", "soundsEnabled", false, false},
      {"switches: Single", "musicEnabled", true, true},
      {"switches: SoundsAndMusic", "soundsEnabled", false, true},
      {"switches: SoundsAndMusic", "musicEnabled", true, false},
      {"switches: SoundsAndMusic, startsWhenOff: true", "musicEnabled", true, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.settings) + " without " + each.keyOff);
    // Cleared in each round, so that just the one key of the case is off.
    StoredSettings::DeleteAll();
    // The value 2 counts as off here, as 0 does in the test of sounds that another game switched
    // off.
    StoredSettings::SetInt(each.keyOff, 2);
    Make(each.settings);
    // The result is used without a check: a silenced sound still returns its source, unlike a name
    // that is not found.
    EXPECT_EQ(sounds->PlaySound("Pop")->IsPlaying(), each.effect);
    EXPECT_EQ(sounds->PlayMusic("Coin")->IsPlaying(), each.music);
  }
}

TEST_F(SoundSettings, MusicFadesWithItsButtonAndComesBackUnlessItWasStopped) {
  Make("switches: SoundsAndMusic, keepsLoops: false, loopFadeSeconds: 2, namedByObject: true");
  const auto button = content.Instantiate("{Image: , SoundButton: {flips: Music, image: ., onSprite: Kit/Icons/Left}}");
  const auto click = [&](float seconds) {
    button->GetComponent<SoundButton>()->OnClick();
    RunSeconds(seconds);
  };
  // With namedByObject a sound goes by the name of its object, so the clip's name finds nothing
  // and "A" does.
  EXPECT_FALSE(sounds->PlayMusic("Coin"));
  sounds->PlayMusic("A");
  // The first click turns the music off. One second of a fade of 2 seconds leaves the volume near
  // 1 - 1/2 = 0.5; the tolerance allows for whole frames.
  click(1);
  EXPECT_NEAR(coin->Volume(), 0.5f, 0.02f);
  EXPECT_FALSE(button->GetComponent<Image>()->GetSprite());
  EXPECT_TRUE(SoundSheduler::SoundsEnabled());
  // Turns the music on again and runs longer than the old fade had left, so a fade still at work
  // would show in the volume.
  click(2);
  EXPECT_EQ(coin->Volume(), 1) << "the fade that was running must not silence it again";
  EXPECT_TRUE(button->GetComponent<Image>()->GetSprite());

  // Stopped by name while the music is on. The next two clicks turn the music off and on, and must
  // not bring this loop back.
  sounds->StopSound("A");
  click(0.9f);
  click(1);
  EXPECT_EQ(coin->Volume(), 0);
  // With keepsLoops false a source that looped as music no longer loops when played as a sound. In
  // the earlier test without settings it kept its loop.
  EXPECT_FALSE(sounds->PlaySound("A")->Loop());
}

TEST_F(SoundSettings, TellsWhetherASoundOfThatNamePlays) {
  Make("");
  EXPECT_FALSE(sounds->IsSoundPlaying("Coin"));
  sounds->PlaySound("Coin");
  EXPECT_TRUE(sounds->IsSoundPlaying("Coin"));
  EXPECT_FALSE(sounds->IsSoundPlaying("Pop"));
  EXPECT_FALSE(sounds->IsSoundPlaying("Nothing"));
  sounds->StopSound("Coin");
  EXPECT_FALSE(sounds->IsSoundPlaying("Coin"));
}

TEST_F(SoundSettings, TheThemeWaitsForTheGameAndThenRepeatsWhileSoundsAreOn) {
  Make("switches: Single, theme: Coin, waitsForGame: true");
  // Until StartGame is called, PlaySound returns nothing.
  EXPECT_FALSE(sounds->PlaySound("Pop"));
  sounds->StartGame();
  // Switched off before a frame has run, so the theme must stay silent although the game has
  // started. Switching on again is enough to start it, with no second StartGame.
  sounds->SetSoundsState(false);
  RunSeconds(0.05f);
  EXPECT_FALSE(coin->IsPlaying());
  sounds->SetSoundsState(true);
  RunSeconds(0.05f);
  EXPECT_TRUE(coin->IsPlaying());
}

// A game's theme is its music: with its own switch off it stays silent, also when a new board plays it again.
TEST_F(SoundSettings, TheThemeFollowsTheMusicSwitchAndAFadedLoopStaysSilentWhenPlayedAgain) {
  Make("switches: SoundsAndMusic, keepsLoops: false, loopFadeSeconds: 2, theme: Coin, waitsForGame: true");
  sounds->SetMusicState(false);
  sounds->StartGame();
  RunSeconds(0.2f);
  EXPECT_FALSE(coin->IsPlaying());
  sounds->SetMusicState(true);
  RunSeconds(0.2f);
  EXPECT_TRUE(coin->IsPlaying());

  // Played as music, the theme becomes a loop that fades out when its switch goes off. The 2.5
  // seconds below outlast the fade of 2.
  sounds->PlayMusic("Coin");
  sounds->SetMusicState(false);
  RunSeconds(2.5f);
  sounds->StopSound("Coin");
  sounds->PlayMusic("Coin");
  RunSeconds(0.2f);
  // Silence may come either way: the source is stopped, or it plays at volume 0.
  EXPECT_TRUE(!coin->IsPlaying() || coin->Volume() == 0) << "volume " << coin->Volume();
  // The fade left the volume at 0, so switching on must restore the volume as well as the playing.
  sounds->SetMusicState(true);
  RunSeconds(0.2f);
  EXPECT_TRUE(coin->IsPlaying());
  EXPECT_EQ(coin->Volume(), 1);
}

// Each frame of a fade down writes one diagnostic line; a fade up is never above its target, so it gets there at once.
TEST_F(SoundSettings, AFadeMovesByTheFrameShareOfItsTimeAndLogsEachStepDown) {
  Make("");
  std::vector<std::pair<Log::Level, std::string>> steps;
  // Keeps just the lines of the fade, so that other logging does not upset the count of steps.
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (line.find("startV") != std::string_view::npos) steps.emplace_back(level, line);
  });
  RunFrames(1);
  coin->SetVolume(1);
  sounds->StartRoutine(sounds->FadeSound(0.5f, coin, 2));
  // The first step is taken at once, then one each frame.
  RunFrames(30);
  // Each step takes off the frame's share of the fade time, whatever the distance to the target.
  // With frames of 1/60 second, 31 steps take off 31/120 and leave about 0.742.
  EXPECT_NEAR(coin->Volume(), 1 - 31 * Time::Delta() / 2, 1e-4f);
  ASSERT_EQ(steps.size(), 31u);
  const float frame = Time::Delta();
  EXPECT_EQ(steps.front().first, Log::Level::Debug);
  // Compared from "startV" on, as the line may have other text before it. The value after eq is
  // the step: the frame time divided by the 2 seconds of the fade.
  EXPECT_EQ(steps.front().second.substr(steps.front().second.find("startV")),
            fmt::format("startV 1 dt {} fadeTime 2 eq {}", frame, frame / 2));
  RunSeconds(1);
  EXPECT_EQ(coin->Volume(), 0.5f) << "the last tenth is skipped";

  steps.clear();
  sounds->StartRoutine(sounds->FadeSound(1, coin, 2));
  RunFrames(1);
  EXPECT_EQ(coin->Volume(), 1);
  EXPECT_TRUE(steps.empty());
}

// A second stop of a loop that is fading starts a second fade beside the first, and the two lower it together.
TEST_F(SoundSettings, EachStopOfALoopFadesItBesideTheFadesUnderWay) {
  Make("switches: SoundsAndMusic, keepsLoops: false, loopFadeSeconds: 2");
  sounds->PlayMusic("Coin");
  RunFrames(1);
  // With these settings a stopped loop fades out over 2 seconds and is not cut off.
  sounds->StopSound("Coin");
  RunFrames(10);
  const float step = Time::Delta() / 2;
  // One step inside StopSound and ten in the frames make 11.
  EXPECT_NEAR(coin->Volume(), 1 - 11 * step, 1e-4f);
  sounds->StopSound("Coin", true);
  RunFrames(10);
  // By now the first fade has taken 21 steps and the second 11. With frames of 1/60 second that is
  // 32/120 off, or about 0.733 left.
  EXPECT_NEAR(coin->Volume(), 1 - (21 + 11) * step, 1e-4f);
  EXPECT_TRUE(coin->IsPlaying());
  // Ten more frames follow, so a fade that had survived would have pulled the volume below 1
  // again.
  sounds->PlayMusic("Coin");
  RunFrames(10);
  EXPECT_EQ(coin->Volume(), 1) << "playing it again ends every fade of it";
}

TEST_F(SoundSettings, TheListenerCanBeSilencedUntilTheMasterSwitchSpeaksAgain) {
  Make("drivesListener: true");
  RunFrames(1);
  // Sets the listener's volume at once, but the scheduler writes its own on the next frame: 1
  // while its master switch, the field music, is on.
  SoundSheduler::TurnOffSound();
  EXPECT_EQ(AudioMixer::ListenerVolume(), 0);
  RunFrames(1);
  EXPECT_EQ(AudioMixer::ListenerVolume(), 1);
  // The same the other way round: with the master switch off, TurnOnSound lasts until the next
  // frame sets 0.
  sounds->music = false;
  RunFrames(1);
  SoundSheduler::TurnOnSound();
  EXPECT_EQ(AudioMixer::ListenerVolume(), 1);
  RunFrames(1);
  EXPECT_EQ(AudioMixer::ListenerVolume(), 0);
}

TEST_F(SoundSettings, TheMasterButtonMutesWhatPlaysUntilItIsPressedAgain) {
  Make("switches: Single, drivesListener: true");
  const auto button =
      content.Instantiate("{Image: , SoundButton: {flips: Master, image: ., onSprite: Kit/Icons/Left}}");
  RunFrames(1);
  sounds->PlayMusic("Coin");
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "pressed again" : "pressed");
    button->GetComponent<SoundButton>()->OnClick();
    RunFrames(1);
    EXPECT_EQ(AudioMixer::ListenerVolume(), on ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(button->GetComponent<Image>()->GetSprite()), on);
    // The button mutes the listener and leaves the source playing, so the second press has nothing
    // to restart.
    EXPECT_TRUE(coin->IsPlaying());
    EXPECT_TRUE(SoundSheduler::SoundsEnabled()) << "the stored switch is another game's too";
  }
}

TEST_F(SoundSettings, TheMasterButtonBringsBackTheSoundsThatAnotherGameSwitchedOff) {
  Make("switches: Single, drivesListener: true");
  StoredSettings::SetInt("soundsEnabled", 0);
  StoredSettings::SetInt("musicEnabled", 0);
  const auto button =
      content.Instantiate("{Image: , SoundButton: {flips: Master, image: ., onSprite: Kit/Icons/Left}}");
  // The button bears its sprite while it stands for on and none while it stands for off.
  const auto shown = [&] { return static_cast<bool>(button->GetComponent<Image>()->GetSprite()); };
  RunFrames(1);
  sounds->PlayMusic("Coin");
  EXPECT_FALSE(coin->IsPlaying());
  EXPECT_FALSE(shown()) << "silent, so it shows off";

  // While the stored switches are off, a press turns them on and does not flip the master switch
  // to off.
  button->GetComponent<SoundButton>()->OnClick();
  RunFrames(1);
  EXPECT_TRUE(SoundSheduler::SoundsEnabled());
  EXPECT_TRUE(SoundSheduler::MusicEnabled()) << "as the game that switched both off leaves them";
  EXPECT_TRUE(coin->IsPlaying()) << "the loop that the stored switch kept silent";
  EXPECT_EQ(AudioMixer::ListenerVolume(), 1);
  EXPECT_TRUE(shown());

  // With the stored switches on, a press mutes through the listener and leaves them as they are.
  button->GetComponent<SoundButton>()->OnClick();
  RunFrames(1);
  EXPECT_EQ(AudioMixer::ListenerVolume(), 0);
  EXPECT_TRUE(SoundSheduler::SoundsEnabled());
  EXPECT_FALSE(shown());
}

TEST_F(SoundSettings, TheSwitchesAreOnAgainWhenTheSceneStarts) {
  Make("theme: Coin");
  // Set before the first frame, in which the scene starts and turns them on again.
  sounds->music = sounds->musicSetting = sounds->soundSetting = false;
  RunFrames(1);
  EXPECT_TRUE(sounds->music && sounds->musicSetting && sounds->soundSetting);
}

TEST_F(SoundSettings, TheSwitchesOfASceneEndWithIt) {
  Make("theme: Coin, drivesListener: true");
  RunFrames(1);
  // Done after the first frame, since the start would turn the switches on again.
  sounds->music = sounds->musicSetting = false;
  // Coin is the theme and follows the music switches, so it is refused. Pop is an ordinary sound
  // and still plays.
  EXPECT_FALSE(sounds->PlaySound("Coin"));
  EXPECT_TRUE(sounds->PlaySound("Pop"));
  RunSeconds(0.05f);
  EXPECT_EQ(AudioMixer::ListenerVolume(), 0);
  // The listener's volume is not part of the scene, so it must go back to 1 here or the next scene
  // would begin muted.
  DestroyNow(root);
  EXPECT_EQ(AudioMixer::ListenerVolume(), 1);
}

}  // namespace

}  // namespace pelluna
