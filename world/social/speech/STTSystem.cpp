/*
 * Speech arrives from the viewer inside the dialog, is lower-cased and split into words, and the
 * first word picks the handler. Handlers for places and games rejoin the remaining words and
 * compare them with the session's command names; chat and help pass the remainder on as text.
 * Spoken answers go through SayError, which requests audio and plays it once the clip arrives, so
 * callers never wait for it. A failed lookup starts a routine that spaces its answers with timed
 * pauses, and its handle is kept so that the next click can stop it.
 */
#include "world/social/speech/STTSystem.h"

#include "client/account/guidance/DestinationController.h"
#include "client/services/reference/SpeechServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/STTSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/help/HelpSystem.h"
#include "client/shell/loaders/HomeLoader.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/text/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentSearch.h"
#include "world/social/chat/ChatController.h"
#include "world/social/keyboard/ChatKeyboard.h"

namespace pelluna {
namespace {

constexpr const char* kAnalytics = "SpeechToText";
constexpr const char* kHelpScreen = "UI/Controls/HelpUI";
constexpr float kBeforeList = 3;
constexpr float kBetweenNames = 1.5f;

// The flags are static and outlive any one component, so shutdown puts them back and the next run
// reads the lists out again.
const Reset kReset(Reset::OnShutdown, [] {
  STTSystem::goToDestinationsNarrated = false;
  STTSystem::playDestinationsNarrated = false;
});

void Report(const char* name) { AnalyticsUtility::OnClick(name, kAnalytics); }

void OpenHelp(const String& question) {
  const auto screen = LoadControl::Instantiate(kHelpScreen, false);
  if (const auto help = screen ? screen->FindInChildren<HelpSystem>() : nullptr) help->SetTextFromSpeech(question);
}

}  // namespace

bool STTSystem::goToDestinationsNarrated = false;
bool STTSystem::playDestinationsNarrated = false;

PELLUNA_COMPONENT(STTSystem);

void STTSystem::Describe(Type<STTSystem>& type) { type.Field("playText", &STTSystem::playText); }

void STTSystem::OnClick() {
  CancelSpeech();
  // When the instructions take over the click, this call ends here; the callback passed along
  // re-enters OnClick later.
  if (SpeechInstructions::DisplaySpeechInstructions({this, [this] { OnClick(); }})) return;
  LoadControl::OnClick();
  // The dialog is looked up only after the base click has run, and the subscription made here
  // lasts for one result: the handler removes it.
  if (const auto viewer = dialog ? dialog->FindInChildren<SpeechViewer>() : nullptr)
    viewer->OnSpeechSuccess.Add(this, &STTSystem::STTSystem_OnSpeechSuccess);
}

void STTSystem::STTSystem_OnSpeechSuccess(const String& text) {
  Log::Info("STTSystem_OnSpeechSuccess : {}", text);
  if (dialog) {
    if (const auto viewer = dialog->FindInChildren<SpeechViewer>())
      viewer->OnSpeechSuccess.Remove(this, &STTSystem::STTSystem_OnSpeechSuccess);
    Destroy(dialog);
  }
  dialog = nullptr;
  if (text.IsEmpty()) {
    SayError(kTooShort);
    return;
  }
  // Process and the handlers compare against lower-case literals, so the text has to be lowered
  // before it gets there.
  Process(Text::ToLower(text.View()));
}

void STTSystem::CancelSpeech() {
  if (tellCoroutine) StopRoutine(tellCoroutine);
  tellCoroutine = {};
  if (playText && playText->Clip() && playText->IsPlaying()) playText->Stop();
}

void STTSystem::SayError(const String& text) {
  const auto session = GetSession();
  if (!session || !session->SttEnabled()) return;
  New<SpeechServices>()->GetSpeech(text).Done(this, [this](const Bytes& sound) {
    StartRoutine(DownloadManager::GetClipFromBytes(sound, {this, &STTSystem::OnClipDownloaded}));
  });
}

void STTSystem::OnClipDownloaded(const Ref<AudioClip>& clip) {
  if (!clip || !playText) return;
  playText->SetClip(clip);
  playText->Play();
}

void STTSystem::Process(const String& text) {
  Log::Info("Speech to text = {}", text);
  const List<String> words = Text::Split(text.View(), ' ', Text::EmptyParts::Drop);
  // Handlers read words[1] without a check of their own, and this guard makes that valid. Empty
  // parts are dropped, so extra blanks don't count as words.
  if (words.Count() < 2) {
    SayError(kTooShort);
    return;
  }
  const std::string_view first = words[0].View();
  if (first == "take" || first == "go") {
    GoToDestination(words);
  } else if (first == "explain" || first == "ask") {
    Help(words);
  } else if (first == "play") {
    PlayAGame(words);
  } else if (first == "say") {
    Chat(words);
  } else if (first == "error") {
    SayError(text);
  } else {
    Report("Help");
    OpenHelp(kHelpQuestion);
  }
}

void STTSystem::GoToDestination(const List<String>& words) {
  int start = 1;
  const std::string_view second = words[1].View();
  if (second == "to") {
    if (words.Count() < 3) return SayError(kNoLocation);
    if (words[2].View() == "home") return GoHome();
    start = 2;
  } else if (second == "me") {
    if (words.Count() < 3) return SayError(kNoLocation);
    if (words[2].View() == "home") return GoHome();
    if (words.Count() < 4) return SayError(kNoLocation);
    // Skips the filler words: "take me to the arena" gives start 3 and looks up "the arena", while
    // "go to the arena" has start 2.
    start = words[2].View() == "to" ? 3 : 2;
  } else if (second == "home") {
    return GoHome();
  }
  const auto settings = GetSession() ? GetSession()->SttSettings() : nullptr;
  // Without settings the list is empty, so the lookup fails and the not-found answer is given.
  const List<Ref<STTCommand>> commands = settings ? settings->goCommands : List<Ref<STTCommand>>();
  if (!Navigate(commands, JoinReminder(words, start))) NotFound(commands, goToDestinationsNarrated);
}

void STTSystem::PlayAGame(const List<String>& words) {
  if (words.Count() < 2) return SayError(kNoGame);
  const auto settings = GetSession() ? GetSession()->SttSettings() : nullptr;
  const List<Ref<STTCommand>> commands = settings ? settings->playCommands : List<Ref<STTCommand>>();
  if (!Navigate(commands, JoinReminder(words, 1))) NotFound(commands, playDestinationsNarrated);
}

// Only the configured name is lowered here, so `spoken` must already be lower case, as
// JoinReminder leaves it. The whole phrase must match, and if two commands share a name the
// earlier one wins.
bool STTSystem::Navigate(const List<Ref<STTCommand>>& commands, const String& spoken) {
  for (const auto& command : commands) {
    if (!command) continue;
    for (const String& name : command->destinationNames) {
      if (Text::ToLower(name.View()) != spoken.View()) continue;
      Report("Navigate");
      DestinationController::AddNewDestination(command->destinations, false);
      return true;
    }
  }
  return false;
}

void STTSystem::NotFound(const List<Ref<STTCommand>>& commands, bool& narrated) {
  Report("DestinationNotFound");
  // The flag is read before it is set below, so only the first miss for each list gets the full
  // reading.
  tellCoroutine = StartRoutine(TellDestinations(commands, !narrated));
  narrated = true;
}

void STTSystem::GoHome() {
  if (GetSession() && GetSession()->IAmHome()) return SayError(kAtHome);
  Report("Navigate");
  HomeLoader::GoHome();
}

void STTSystem::Chat(const List<String>& words) {
  const auto session = GetSession();
  if (!session || !session->PlayerInfoTO() || !session->IsChatAllowed()) {
    Report("ChatNotAllowed");
    SayError(kChatNotAllowed);
    return;
  }
  Report("Chat");
  const auto chat = FindInScene<ChatController>();
  if (!chat) return;
  chat->ShowChatDock();
  if (const auto keyboard = chat->Keyboard()) keyboard->SetInputField(JoinReminder(words, 1));
}

void STTSystem::Help(const List<String>& words) {
  Report("Help");
  OpenHelp(JoinReminder(words, 1));
}

// Takes the list by value so that it stays alive across the pauses. SayError returns at once, so
// the pauses alone space the answers: the error at 0 s, the introduction at 3 s, the first name at
// 6 s, the second at 7.5 s.
Routine STTSystem::TellDestinations(List<Ref<STTCommand>> commands, bool narrate) {
  SayError(kUnknownLocation);
  if (narrate) {
    co_await Seconds(kBeforeList);
    SayError("Here are the possible destinations");
    co_await Seconds(kBeforeList);
    for (const auto& command : commands) {
      if (command && !command->destinationNames.IsEmpty()) SayError(command->destinationNames[0]);
      co_await Seconds(kBetweenNames);
    }
  }
  tellCoroutine = {};
}

String STTSystem::JoinReminder(const List<String>& words, int start) {
  std::string joined;
  // A negative start counts as 0, and one past the end yields an empty string.
  for (int i = std::max(start, 0); i < words.Count(); ++i) {
    if (!joined.empty()) joined += ' ';
    joined += Text::ToLower(words[i].View());
  }
  return joined;
}

}  // namespace pelluna
