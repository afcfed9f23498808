// Speech to text and back: the recogniser listens for what the voice commands of the speech settings can say.

#include <set>

#include "core/data/Json.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "core/text/Text.h"
#include "protocol/messages/queries/messages/PlxGetSpeechToTextSvc.h"
#include "protocol/messages/queries/messages/PlxGetTextToSpeechSvc.h"
#include "sandbox/server/Handler.h"
#include "sandbox/voice/Voice.h"

namespace pelluna::sandbox {
namespace {

constexpr size_t kLongestText = 500;  // characters that one answer may read aloud

/// Words that chat, questions and the commands' own phrases are made of.
constexpr const char* kEverydayWords[] = {
    "hello",  "hi",    "everyone", "friends", "friend", "how",   "are",   "you",  "good",  "yes",   "no",
    "thanks", "thank", "lets",     "play",    "come",   "here",  "bye",   "see",  "later", "nice",  "fun",
    "cool",   "what",  "is",       "where",   "the",    "a",     "my",    "pet",  "i",     "like",  "love",
    "want",   "to",    "go",       "home",    "do",     "can",   "we",    "game", "games", "today", "find",
    "buy",    "food",  "make",     "grow",    "garden", "house", "party", "join", "me",    "with",  "please"};

/// The names that the settings give to places and games, in lower case.
std::vector<std::string> NamesIn(const Json& commands) {
  std::vector<std::string> names;
  for (const Json& command : commands.Items())
    for (const Json& name : command["destinationNames"].Items())
      names.push_back(Text::ToLower(std::string(name.AsString())));
  return names;
}

bool AllKnown(const std::string& phrase) {
  for (const String& word : Text::Split(phrase, ' ', Text::EmptyParts::Drop))
    if (!voice::Knows(std::string(word))) return false;
  return !phrase.empty();
}

std::string Alternatives(const std::vector<std::string>& phrases) {
  std::string rule;
  for (const std::string& phrase : phrases)
    if (AllKnown(phrase)) rule += (rule.empty() ? "" : " | ") + phrase;
  return rule.empty() ? "<VOID>" : rule;
}

constexpr const char* kSpeechSettings = "site/Speech.json";

/// The speech settings as delivered: the manifest names the file that holds them.
Json SpeechSettings(const Sandbox& sandbox) {
  const std::string& folder = sandbox.GetSettings().deliveredFolder;
  if (folder.empty()) return Json();
  const auto manifest = Files::TryReadText(Files::Join(folder, "manifest.json"));
  const String id = manifest ? Json::Parse(*manifest)[kSpeechSettings]["id"].AsString() : String();
  if (id.IsEmpty()) return Json();
  const auto text = Files::TryReadText(Files::Join(folder, id.View()));
  return text ? Json::Parse(*text) : Json();
}

/// The grammar of the voice commands, with the places and games of the speech settings. It asks the recogniser's
/// dictionary, which loads on first use, so it is slow work.
std::string GrammarOf(const Json& settings) {
  std::vector<std::string> places = NamesIn(settings["goCommands"]);
  places.push_back("home");
  std::vector<std::string> goes;
  for (const std::string& place : places)
    for (const char* lead : {"go to ", "go ", "take me to ", "take me "}) goes.push_back(lead + place);
  std::vector<std::string> games;
  for (const std::string& game : NamesIn(settings["playCommands"])) games.push_back("play " + game);

  std::string everyday;
  for (const char* word : kEverydayWords) everyday += (everyday.empty() ? "" : " | ") + std::string(word);
  return "public <utterance> = <go> | <play> | (say | ask | explain) <word>+;\n"
         "<go> = " +
         Alternatives(goes) +
         ";\n"
         "<play> = " +
         Alternatives(games) +
         ";\n"
         "<word> = " +
         everyday + ";\n";
}

const Handler<PlxGetSpeechToTextSvc> kSpeechToText([](Call& call, auto& request, auto& answer) {
  Require(request.data && !request.data->empty(), PlxAC::INPUT);
  const Bytes& sound = *request.data;
  answer.text = call.sandbox.Slowly("listen", [wave = ToText(sound), settings = SpeechSettings(call.sandbox)] {
    try {
      return voice::Recognise(wave, GrammarOf(settings));
    } catch (const std::runtime_error& error) {
      Log::Warning("Sandbox: heard nothing in a recording: {}", error.what());
      return std::string();
    }
  });
});

const Handler<PlxGetTextToSpeechSvc> kTextToSpeech([](Call& call, auto& request, auto& answer) {
  const String& text = request.text;
  Require(text && !text.IsEmpty() && static_cast<size_t>(text.Length()) <= kLongestText, PlxAC::INPUT);
  answer.data = ToBytes(call.sandbox.Slowly("speak", [line = std::string(text)] { return voice::Speak(line); }));
});

}  // namespace
}  // namespace pelluna::sandbox
