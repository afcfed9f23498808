/*
 * Turns lines into recordings and the recordings back into text through a player's calls, with the
 * known commands read from a settings file in a temporary folder.
 */
#include <gtest/gtest.h>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "protocol/messages/queries/messages/PlxGetSpeechToTextSvc.h"
#include "protocol/messages/queries/messages/PlxGetTextToSpeechSvc.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/server/Handler.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

constexpr const char* kSpeechSettings = R"({
  "goCommands": [{"destinationNames": ["the park", "park"], "destinations": [{"type": "Zone", "name": "Town"}]}],
  "playCommands": [{"destinationNames": ["button smash"], "destinations": []}]
})";

struct SpeechTest : testing::Test {
  SpeechTest() { ada.SignIn("ada", kTestPassword); }

  /// A delivery that holds only the speech settings.
  static Settings WithDelivery(const TemporaryFolder& folder) {
    // The manifest's id must equal the name of the file written next, as that is how the settings
    // are found.
    Files::WriteText(folder.PathOf("manifest.json"),
                     R"({"site/Speech.json": {"id": "Speech-1.json", "name": "Speech"}})");
    Files::WriteText(folder.PathOf("Speech-1.json"), kSpeechSettings);
    Settings settings = SmallWorld();
    settings.deliveredFolder = folder.Path();
    return settings;
  }

  // Must come before sandbox, whose initializer writes into this folder; it is also destroyed
  // after it.
  TemporaryFolder delivered;
  Sandbox sandbox{WithDelivery(delivered)};
  ScriptedPlayer ada{sandbox};
};

TEST_F(SpeechTest, HearsWhatItSaysInTheCommandsOfTheSettings) {
  // Two lines use names from the settings, while "go home" uses none and must still be heard.
  for (const char* line : {"go to the park", "play button smash", "go home"}) {
    SCOPED_TRACE(line);
    const Bytes spoken = ada.Call<PlxGetTextToSpeechSvc>(line, PlxOID())->data.value();
    ASSERT_GT(spoken.size(), 44u);
    EXPECT_EQ(ToText(ByteView(spoken).first(4)), "RIFF");
    EXPECT_EQ(ada.Call<PlxGetSpeechToTextSvc>(spoken)->text, line);
  }
}

TEST_F(SpeechTest, HearsNothingInWhatIsNotSpeech) {
  Bytes silence = ada.Call<PlxGetTextToSpeechSvc>("go to the park", PlxOID())->data.value();
  // Clears the samples but keeps the 44-byte header, so this is still a well-formed recording of
  // the same length.
  std::fill(silence.begin() + 44, silence.end(), 0);
  EXPECT_EQ(ada.Call<PlxGetSpeechToTextSvc>(silence)->text, "");
  EXPECT_EQ(ada.Call<PlxGetSpeechToTextSvc>(ToBytes("not a recording"))->text, "");
  // Empty input is refused, unlike a recording in which nothing is heard, which is answered with
  // empty text.
  EXPECT_THROW(ada.Call<PlxGetSpeechToTextSvc>(Bytes()), Refusal);
  EXPECT_THROW(ada.Call<PlxGetTextToSpeechSvc>("", PlxOID()), Refusal);
}

}  // namespace
}  // namespace pelluna::sandbox
