#pragma once

#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/help/SpeechViewer.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class AudioSource;
struct STTCommand;

/// The voice-control button of the world screen: it records a spoken request and carries it out, going somewhere,
/// starting a game, putting a line into chat or asking the help screen, and answers aloud.
class STTSystem : public LoadControl, public ISpeaksAnswers {
 public:
  static void Describe(Type<STTSystem>& type);

  static constexpr const char* kTooShort = "Your request is too short. Please be more specific!";
  static constexpr const char* kNoLocation = "You didn't mention a location. Please try again.";
  static constexpr const char* kNoGame = "You didn't mention a game. Please try again.";
  static constexpr const char* kUnknownLocation = "I don't know that location. Please try again.";
  static constexpr const char* kAtHome = "You are currently in your home!";
  static constexpr const char* kChatNotAllowed = "Chat is not allowed for this account.";
  static constexpr const char* kHelpQuestion = "What are the recognized words to start my request";

  void OnClick() override;
  void CancelSpeech() override;
  /// Reads any text aloud, when the session has speech.
  void SayError(const String& text);
  void OnClipDownloaded(const Ref<AudioClip>& clip);

  void Process(const String& text);
  void GoToDestination(const List<String>& words);
  void PlayAGame(const List<String>& words);
  void Chat(const List<String>& words);
  void Help(const List<String>& words);
  void GoHome();
  Routine TellDestinations(List<Ref<STTCommand>> commands, bool narrate);

  /// The words from `start` on, in lower case, joined with single blanks.
  static String JoinReminder(const List<String>& words, int start);

  /// For each run: whether the lists of places and of games have been read out once.
  static bool goToDestinationsNarrated;
  static bool playDestinationsNarrated;

 private:
  void STTSystem_OnSpeechSuccess(const String& text);
  /// Starts guided navigation along the first command with that name; false when none has it.
  bool Navigate(const List<Ref<STTCommand>>& commands, const String& spoken);
  void NotFound(const List<Ref<STTCommand>>& commands, bool& narrated);

  Weak<AudioSource> playText;
  RoutineHandle tellCoroutine;
};

}  // namespace pelluna
