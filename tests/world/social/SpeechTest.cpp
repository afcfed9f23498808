/*
 * Checks speech from three sides: the voice button that turns words into a destination or a spoken
 * answer, the sound file made from a recording, and the dialog that records, sends and reports.
 * The service fixture's server answers the requests and keeps them, so tests read what was spoken
 * or sent from there. Microphone, mixer and narration flags are shared by the whole program, so
 * the fixtures set them before a test or put them back after it. Time passes only as tests run
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/account/guidance/DestinationController.h"
#include "client/session/settings/STTSettings.h"
#include "client/shell/help/HelpSystem.h"
#include "client/shell/help/SpeechViewer.h"
#include "client/shell/sound/AudioMixerController.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Microphone.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/InputField.h"
#include "protocol/messages/queries/messages/PlxGetSpeechToTextSvc.h"
#include "protocol/messages/queries/messages/PlxGetTextToSpeechSvc.h"
#include "protocol/messages/queries/messages/PlxGetWebContentByKeywordsSvc.h"
#include "tests/client/support/ServiceFixture.h"
#include "world/social/speech/STTSystem.h"

namespace pelluna {
namespace {

// Counts 60 frames to a second and drops any fraction of a frame, so 0.02 seconds runs one frame.
void Advance(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }

// Several names may lead to the one destination, and their order matters: the read-out test hears
// "The Park" but not "park", the second name of the same command.
Ref<STTCommand> Command(std::initializer_list<const char*> names, const char* destination) {
  const auto command = New<STTCommand>();
  for (const char* name : names) command->destinationNames.Add(name);
  command->destinations = List<Ref<Destination>>::Create();
  command->destinations.Add(New<Destination>());
  command->destinations[0]->type = Destination::TYPE_GENERIC;
  command->destinations[0]->name = destination;
  return command;
}

/// A voice button whose session speaks, with a place written in capitals and a game.
class VoiceCommandTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    const auto settings = New<STTSettings>();
    settings->locked = false;
    settings->supportedPlatforms.Add("Linux");
    settings->goCommands = {Command({"The Park", "park"}, "Park"), Command({"home"}, "HomeSign")};
    settings->playCommands = {Command({"maze run"}, "Maze")};
    BaseController::GetSession()->SetSTTSettings(settings);
    server->On<PlxGetTextToSpeechSvc>();
    button = Spawn<STTSystem>("Talk");
    // These flags are static and outlive the button. Left set by an earlier test, they would keep
    // the choices from being read out in this one.
    STTSystem::goToDestinationsNarrated = STTSystem::playDestinationsNarrated = false;
  }

  /// What was said aloud since the last look, and where guided navigation leads.
  std::vector<std::string> Said() {
    // The server's list covers the whole test, so the lines already returned are skipped by their
    // count in heard. After a first look at two lines, a third request makes the next look return
    // just that one.
    std::vector<std::string> lines;
    for (const auto& request : server->Sent<PlxGetTextToSpeechSvc>()) lines.push_back(request->text.Str());
    lines.erase(lines.begin(), lines.begin() + std::min(heard, lines.size()));
    heard += lines.size();
    return lines;
  }
  // Gives an empty name when there is no guide or its path has no steps. The guide is then
  // destroyed and the scene settled, so that a phrase that leads nowhere cannot be credited with
  // the route of the phrase before it.
  std::string LedTo() {
    const auto guide = FindInScene<DestinationController>();
    const std::string name = guide && !guide->GetPath().IsEmpty() ? guide->GetPath()[0]->name.Str() : "";
    if (guide) Destroy(guide);
    Settle();
    return name;
  }

  Weak<STTSystem> button;
  size_t heard = 0;
};

TEST_F(VoiceCommandTest, FindsThePlaceOrGameThatTheWordsName) {
  struct Case {
    const char* text;
    const char* place;
  };
  // "go" works with or without "to", but "take me" needs it: "take me park" leads nowhere.
  for (const Case& spoken : {Case{"go to the park", "Park"}, Case{"take me to the park", "Park"},
                             Case{"go park", "Park"}, Case{"take me park", ""}, Case{"take me to home", "HomeSign"},
                             Case{"play maze run", "Maze"}, Case{"go to the moon", ""}}) {
    SCOPED_TRACE(spoken.text);
    button->Process(spoken.text);
    Settle();
    EXPECT_EQ(LedTo(), spoken.place);
  }
}

TEST_F(VoiceCommandTest, AnswersAloudWhatItCannotDo) {
  struct Case {
    const char* text;
    std::vector<std::string> said;
  };
  for (const Case& spoken : {Case{"go", {STTSystem::kTooShort}}, Case{"play", {STTSystem::kTooShort}},
                             Case{"go to", {STTSystem::kNoLocation}}, Case{"take me", {STTSystem::kNoLocation}},
                             Case{"take me park", {STTSystem::kNoLocation}},
                             Case{"error no microphones are available", {"error no microphones are available"}}}) {
    SCOPED_TRACE(spoken.text);
    button->Process(spoken.text);
    Settle();
    EXPECT_EQ(Said(), spoken.said);
    EXPECT_EQ(LedTo(), "");
  }
}

TEST_F(VoiceCommandTest, ReadsTheChoicesOutOnlyTheFirstTime) {
  button->Process("go to the moon");
  // A third of a second is enough for the refusal but not for the read-out, which follows in the
  // next ten seconds.
  RunFrames(20);
  EXPECT_EQ(Said(), std::vector<std::string>{"I don't know that location. Please try again."});
  Advance(10);
  EXPECT_EQ(Said(), (std::vector<std::string>{"Here are the possible destinations", "The Park", "home"}));

  button->Process("go to the moon");
  Advance(10);
  EXPECT_EQ(Said(), std::vector<std::string>{"I don't know that location. Please try again."});
  // The games have a list of their own.
  button->Process("play chess");
  Advance(10);
  // Three lines are the refusal, a heading and the single game set up; the narrated places have
  // not used up the games' turn.
  EXPECT_EQ(Said().size(), 3u);
}

TEST_F(VoiceCommandTest, AnotherTapSilencesAReadOut) {
  button->Process("go to the moon");
  Advance(4);
  // The refusal and the heading are out by now. Without the cancel, the two place names would
  // follow within the next ten seconds, as the test above shows.
  EXPECT_EQ(Said().size(), 2u);
  button->CancelSpeech();
  Advance(10);
  EXPECT_TRUE(Said().empty());
}

TEST(VoiceCommandWords, JoinTheRestInLowerCase) {
  // The number is the index of the first word kept, so 2 skips "take" and "me"; an index just past
  // the last word gives an empty text.
  EXPECT_EQ(STTSystem::JoinReminder({"take", "me", "To", "The", "PARK"}, 2).Str(), "to the park");
  EXPECT_EQ(STTSystem::JoinReminder({"go"}, 1).Str(), "");
}

/// A mono clip of that many frames at 16000 Hz, silent but for `loud` frames at `level` from `from` on.
Ref<AudioClip> Clip(int frames, int from, int loud, float level) {
  AudioClip::SampleList samples(frames, 0.0f);
  // The sign alternates with the index: even samples are -level and odd ones +level. A loud part
  // that would run past the end of the clip stops there.
  for (int i = from; i < std::min(frames, from + loud); ++i) samples[i] = (i % 2 ? level : -level);
  return AudioClip::FromSamples(samples, 16000);
}

// The low byte comes first, and the cast restores the sign: the bytes 01 C0 make 0xC001, which
// reads as -16383.
int Read16(const Bytes& file, size_t at) { return static_cast<int16_t>(file[at] | file[at + 1] << 8); }
uint32_t Read32(const Bytes& file, size_t at) {
  // The top byte is widened to unsigned before its shift, as a value of 128 or more would
  // otherwise reach the sign bit of an int.
  return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
}

TEST(SpeechFile, HoldsTheRecordingFromItsFirstLoudSampleOn) {
  const Bytes file = SpeechViewer::Convert(*Clip(9000, 1000, 8000, 0.5f), 9000, 0.01f);
  EXPECT_EQ(ToText(ByteView(file).first(4)), "RIFF");
  // The 1000 silent frames are cut, which leaves 8000 samples of two bytes after a header of 44.
  // The size at byte 4 leaves out the first eight bytes, hence 16036.
  EXPECT_EQ(file.size(), 16044u);
  EXPECT_EQ(Read32(file, 4), 16036u);
  EXPECT_EQ(Read16(file, 22), 1);
  EXPECT_EQ(Read32(file, 24), 16000u);
  // Bytes per second: 16000 samples of one channel at two bytes each.
  EXPECT_EQ(Read32(file, 28), 32000u);
  EXPECT_EQ(Read16(file, 32), 2);
  EXPECT_EQ(Read16(file, 34), 16);
  EXPECT_EQ(Read32(file, 40), 16000u);
  EXPECT_EQ(Read16(file, 44), -16383);  // 0.5, cut toward zero
  EXPECT_EQ(Read16(file, 46), 16383);

  // Nothing loud: nothing is cut. A full-scale sample keeps its sign.
  const Bytes quiet = SpeechViewer::Convert(*Clip(100, 0, 0, 0), 100, 0.01f);
  EXPECT_EQ(Read32(quiet, 40), 200u);
  EXPECT_EQ(Read16(SpeechViewer::Convert(*Clip(2, 0, 2, 1.0f), 2, 0.01f), 44), -32767);
}

/// The speech dialog against a microphone that hears a short loud sound.
class SpeechViewerTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    Microphone::UseStandIn(Clip(16000, 4000, 8000, 0.5f));
    // A level other than 1 shows that the dialog gives back the level it found, not merely full
    // volume.
    AudioMixerController::SetMixerValue("Master", 0.8f);
  }
  void TearDown() override {
    Microphone::StopStandIn();
    Microphone::SetPermitted(true);
    AudioMixerController::SetMixerValue("Master", 1);
  }

  Weak<SpeechViewer> Open() {
    const auto viewer = Spawn<SpeechViewer>("Speech");
    // Failures arrive through this event as well: a refused microphone gives a text that begins
    // with "error", and an answer that never comes gives a none string.
    viewer->OnSpeechSuccess.Add(kNoOwner, [this](const String& text) { outcomes.push_back(text); });
    return viewer;
  }

  std::vector<String> outcomes;
};

TEST_F(SpeechViewerTest, SendsWhatWasSaidOnceThePlayerFallsQuiet) {
  server->On<PlxGetSpeechToTextSvc>(&PlxGetSpeechToTextSvc::PlxResponse::text, String("go to the park"));
  const auto viewer = Open();
  RunFrames(2);
  EXPECT_LT(AudioMixerController::GetMixerValue("Master"), 0.1f);
  ASSERT_TRUE(Microphone::IsRecording(""));
  Advance(6);
  ASSERT_EQ(server->Sent<PlxGetSpeechToTextSvc>().Count(), 1);
  const Bytes& file = *server->Sent<PlxGetSpeechToTextSvc>()[0]->data;
  // Quiet is judged from the first step past two seconds (46 steps of 700 samples), and the fourth quiet window
  // ends it; the quiet before the sound is cut.
  EXPECT_EQ(Read32(file, 40) / 2, 46u * 700 + 3 * 700 - 4000);
  EXPECT_EQ(outcomes.at(0).Str(), "go to the park");
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_NEAR(AudioMixerController::GetMixerValue("Master"), 0.8f, 1e-4);
}

TEST_F(SpeechViewerTest, ReportsARefusalAndAnAnswerThatTakesTooLong) {
  Microphone::SetPermitted(false);
  Open();
  RunFrames(5);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].Str(), "error There is no user authorization for microphone usage!");
  EXPECT_NEAR(AudioMixerController::GetMixerValue("Master"), 0.8f, 1e-4);

  Microphone::SetPermitted(true);
  // The refusal is dropped so that the single outcome expected below belongs to the second dialog.
  outcomes.clear();
  server->RefuseNext<PlxGetSpeechToTextSvc>(1);
  server->On<PlxGetSpeechToTextSvc>();
  Open();
  Advance(8);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].IsNone());
}

// The help screen begins a question that it heard with a capital letter, whatever letter that is.
TEST_F(SpeechViewerTest, TheHelpScreenCapitalisesAHeardQuestionByItsFirstLetter) {
  // In UTF-8 the first letter takes two bytes, so raising the first byte alone would not give the
  // capital.
  server->On<PlxGetSpeechToTextSvc>(&PlxGetSpeechToTextSvc::PlxResponse::text, String("émile lost his hat"));
  server->On<PlxGetWebContentByKeywordsSvc>();
  if (!Resources::Mounted()) Resources::MountBuilt(ApplicationOptions::BuiltContentFolder());
  const Weak<SceneObject> screen = Instantiate(Resources::Load<Template>("UI/Controls/HelpUI"));
  RunFrames(2);
  screen->FindInChildren<HelpSystem>()->OnDictate();
  Advance(8);
  const auto question = screen->FindChild("Panel/Body/Asking/Search");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->GetComponent<InputField>()->Text(), "Émile lost his hat");
  Destroy(screen);
}

TEST_F(SpeechViewerTest, ClosingWhileItListensGivesTheSoundBackAndStopsTheMicrophone) {
  const auto viewer = Open();
  RunFrames(10);
  ASSERT_TRUE(Microphone::IsRecording(""));
  viewer->OnCancel();
  RunFrames(2);
  // The handle is weak, so it turns false once the dialog is destroyed.
  EXPECT_FALSE(viewer);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_NEAR(AudioMixerController::GetMixerValue("Master"), 0.8f, 1e-4);
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace pelluna
