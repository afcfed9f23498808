/*
 * Turns a parsed recipe into a Score and refuses values outside their ranges. ReadSoundRecipe
 * reads the settings of the whole sound, then builds a Track for each entry, whose constructor
 * lays out all its notes along a running time. Only when all tracks are built is the score's
 * length known, which AddTrack needs to fill a loop. The limits on notes and time are checked
 * while notes are added and once more on the finished score.
 */
#include "engine/audio/synthesis/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna {
namespace {

// Recipes are also delivered by servers, so the work that one can ask for is bounded.
constexpr float kLongest = 180;
// Counts the notes' lengths and releases added up, even where they overlap, because rendering
// takes time for each of them.
constexpr float kMostNoteSeconds = 3600;
constexpr size_t kMostNotes = 20'000;

constexpr float kConcertPitch = 440;

float Transposed(float hertz, float semitones) { return hertz * std::exp2(semitones / 12); }

float Within(const ContentValue& value, float number, float lowest, float highest) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(number >= lowest && number <= highest))
    value.Fail(fmt::format("expected a number from {} to {}", lowest, highest));
  return number;
}

// The fallback is returned without a range check; only a number from the recipe is tested.
float Number(const ContentValue& map, std::string_view key, float fallback, float lowest, float highest) {
  const ContentValue* entry = map.Find(key);
  return entry ? Within(*entry, entry->AsFloat(), lowest, highest) : fallback;
}

/// "C4" is middle C; "F#5" and "Bb3" are sharp and flat; "x" is a drum's hit; a number is hertz.
float ReadPitch(const ContentValue& place, std::string_view name) {
  if (name == "x") return kConcertPitch;
  if (const auto hertz = Parse::TryFloat(name)) return Within(place, *hertz, 10, 15000);
  // A letter's place in the string is its distance from C in semitones, so A is 9. The dots stand
  // for the black keys and must not match as a name.
  const size_t step = name.empty() || name[0] == '.' ? name.npos : std::string_view("C.D.EF.G.A.B").find(name[0]);
  const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  // The order matters: an empty name has no step, so the test ends before it reads the last
  // character.
  if (step == name.npos || name.size() != (accidental ? 3 : 2) || !Text::IsDigit(name.back())) {
    place.Fail(fmt::format("\"{}\" is not a note such as C4, F#5 or Bb3", name));
  }
  // Counted from A4: C4 is 9 semitones below, about 261.6 Hz, and F#5 is 5 - 9 + 1 + 12 = 9 above,
  // about 740 Hz.
  return Transposed(kConcertPitch,
                    static_cast<float>(static_cast<int>(step) - 9 + accidental + (name.back() - '4') * 12));
}

/// The notes of one instrument, and how long they take.
class Track {
 public:
  Track(const ContentValue& track, float beatSeconds) : source(track) {
    const ContentValue* speech = track.Find("say");
    const std::string name = track.Get<std::string>("instrument", speech                ? "voice"
                                                                  : track.Find("notes") ? "marimba"
                                                                                        : "sine");
    model.instrument = Instrument::Find(name);
    if (!model.instrument) track["instrument"].Fail("the instruments are " + Instrument::Names());
    model.volume = Number(track, "volume", 1, 0, 1.5f);
    model.attack = Number(track, "attack", model.instrument->attack, 0.001f, kLongest);
    model.vibrato = Number(track, "vibrato", model.instrument->vibrato, 0, 12);
    transpose = Number(track, "transpose", 0, -48, 48);
    // From here on, `end` is the running time at which the next note starts.
    end = Number(track, "at", 0, 0, kLongest);

    // A fraction is cut off, so 2.7 plays twice. Each round carries on from where the last one
    // ended.
    const auto repeats = static_cast<int>(Number(track, "repeat", 1, 1, 256));
    for (int i = 0; i < repeats; ++i) {
      if (speech) {
        AddSpeech(speech->AsText());
      } else if (const ContentValue* tune = track.Find("notes")) {
        // At a tempo of 120 a beat lasts 0.5 s, so the default step is 0.25 s.
        AddTune(*tune, beatSeconds * Number(track, "step", 0.5f, 0.01f, 64));
      } else {
        AddGlide(track["pitch"]);
      }
    }
  }

  std::vector<Score::Note> notes;
  float end = 0;

 private:
  // Leaves `end` alone, so that the notes of a chord share one start; the callers advance it.
  // Rests do not pass through here, which is why ReadSoundRecipe checks the total length again.
  void Add(std::vector<float> pitches, float length) {
    if (notes.size() >= kMostNotes || end + length > kLongest) source.Fail("the sound is too long");
    Score::Note& note = notes.emplace_back(model);
    for (float& pitch : pitches) pitch = Transposed(pitch, transpose);
    note.pitches = std::move(pitches);
    note.start = end;
    note.length = length;
  }

  /// Words such as "C4", "C4+E4:2" and "-"; bar lines are for the reader.
  void AddTune(const ContentValue& tune, float stepSeconds) {
    for (const std::string_view word : Text::SplitAny(tune.AsText(), " \n|", Text::EmptyParts::Drop)) {
      const size_t colon = word.find(':');
      // A count that can't be read becomes 0, which the range check below then refuses.
      const float steps = colon == word.npos ? 1 : Parse::TryFloat(word.substr(colon + 1)).value_or(0);
      const float length = Within(tune, steps, 0.05f, 256) * stepSeconds;
      for (const String& name : Text::Split(word.substr(0, colon), '+')) {
        // Sounds for 92% of its time, which sets repeated notes apart. With steps of 0.25 s,
        // "C4+E4:2" starts two notes of 0.46 s together and moves on by 0.5 s.
        if (name != "-") Add({ReadPitch(tune, name)}, length * 0.92f);
      }
      end += length;
    }
  }

  void AddGlide(const ContentValue& pitch) {
    std::vector<float> pitches;
    for (const ContentValue& point : pitch.IsList() ? pitch.AsList() : std::vector{pitch}) {
      pitches.push_back(ReadPitch(point, point.AsText()));
    }
    // Score's Frequency relies on there being at least one pitch.
    if (pitches.empty()) pitch.Fail("expected a pitch");
    const float length = Number(source, "length", 0.15f, 0.005f, kLongest);
    // Has to be set before Add, which copies the model into the new note.
    model.fades = !source.Get("hold", false);
    Add(std::move(pitches), length);
    end += length + Number(source, "gap", 0, 0, kLongest);
  }

  /// Babble on a pentatonic scale that takes about as long as reading the text aloud.
  void AddSpeech(std::string_view text) {
    constexpr float kScale[] = {0, 2, 4, 7, 9};
    constexpr float kSyllable = 0.16f;
    const ContentValue* pitch = source.Find("pitch");
    const float base = pitch ? ReadPitch(*pitch, pitch->AsText()) : 330;
    for (const String& word : Text::SplitAny(text, " \n", Text::EmptyParts::Drop)) {
      for (int letter = 0; letter < word.Size(); letter += 3) {
        // The character picks the degree, so the same word always babbles alike. The cast keeps
        // bytes above 127 from giving a negative index.
        const float hertz = Transposed(base, kScale[static_cast<uint8_t>(word.View()[letter]) % std::size(kScale)]);
        Add({hertz, Transposed(hertz, word.EndsWith("?") ? 4 : -1)}, kSyllable * 0.7f);
        end += kSyllable;
      }
      // "hello" has two syllables, from "h" and the second "l", and takes 2 * 0.16 + 0.04 = 0.36
      // s. Punctuation lengthens the pause.
      end += word.View().find_first_of(".,!?") == std::string_view::npos ? 0.04f : 0.25f;
    }
  }

  // Read only while the constructor runs.
  const ContentValue& source;
  // The settings that all notes of the track share; Add fills in pitches, start and length.
  Score::Note model;
  float transpose = 0;
};

/// In a loop, a shorter track repeats until the longest has ended.
void AddTrack(Score& score, const Track& track, const ContentValue& recipe) {
  // Sums of floats may fall just short of the loop's end; without this slack a track could start
  // one more round there.
  constexpr float kRounding = 0.005f;
  float offset = 0;
  do {
    for (Score::Note note : track.notes) {
      note.start += offset;
      // The first round is kept whole; later ones lose the notes that would start past the end. In
      // a loop of 4 s, a track of 1.5 s starts at 0, 1.5 and 3 s, and the last round keeps only
      // its first second.
      if (offset == 0 || note.start < score.length - kRounding) score.notes.push_back(std::move(note));
    }
    // Checked in each round, so a very short track cannot pile up notes without limit.
    if (score.notes.size() > kMostNotes) recipe.Fail("the sound has too many notes");
    offset += track.end;
  } while (score.loops && !track.notes.empty() && offset < score.length - kRounding);
}

}  // namespace

Score ReadSoundRecipe(const ContentValue& recipe) {
  Score score;
  score.loops = recipe.Get("loop", false);
  score.volume = Number(recipe, "volume", 1, 0, 1.5f);
  score.echo = Number(recipe, "echo", 0, 0, 1);
  const float beatSeconds = 60 / Number(recipe, "tempo", 120, 20, 2000);

  std::vector<Track> tracks;
  if (const ContentValue* list = recipe.Find("tracks")) {
    recipe.AllowKeys({"tracks", "loop", "volume", "echo", "tempo"});
    for (const ContentValue& track : list->AsList()) {
      track.AllowKeys({"instrument", "notes", "step", "pitch", "length", "gap", "hold", "say", "at", "repeat",
                       "transpose", "attack", "vibrato", "volume"});
      tracks.emplace_back(track, beatSeconds);
    }
  } else {
    // The recipe is its own single track here, so it may have the keys of both. Its volume is read
    // twice, but the track's share cancels out when Render scales the peak.
    recipe.AllowKeys({"instrument", "notes", "step", "pitch", "length", "gap", "hold", "say", "at", "repeat",
                      "transpose", "attack", "vibrato", "volume", "loop", "echo", "tempo"});
    tracks.emplace_back(recipe, beatSeconds);
  }

  // All lengths come first, since AddTrack repeats up to the longest.
  for (const Track& track : tracks) score.length = std::max(score.length, track.end);
  for (const Track& track : tracks) AddTrack(score, track, recipe);
  float noteSeconds = 0;
  for (const Score::Note& note : score.notes) noteSeconds += note.length + note.instrument->release;
  if (score.length > kLongest || noteSeconds > kMostNoteSeconds) recipe.Fail("the sound is too long");
  return score;
}

}  // namespace pelluna
