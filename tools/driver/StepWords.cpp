/*
 * Splits a line into words once, in the constructor, and then hands them out through a cursor that
 * moves forward only. Each word remembers whether it was quoted, so that keywords match bare words
 * alone and Rest can put the quotes back.
 */
#include "tools/driver/StepWords.h"

#include <algorithm>

#include "core/text/Parse.h"
#include "tools/driver/JourneyError.h"

namespace pelluna {
namespace {

constexpr std::string_view kSpaces = " \t\r";

/// Takes the text up to the closing quote off `line`, which begins at the opening one.
std::string TakeQuoted(std::string_view& line) {
  std::string text;
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      // Leaves the line right behind the closing quote, so `"a"b` gives two words even without a
      // space.
      line.remove_prefix(i + 1);
      return text;
    }
    // A backslash takes the next character as it is: `\"` gives a quote, and `\n` the letter n.
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    text += line[i];
  }
  throw JourneyError("a quote is not closed");
}

}  // namespace

StepWords::StepWords(std::string_view line) {
  while (line.find_first_not_of(kSpaces) != line.npos) {
    line.remove_prefix(line.find_first_not_of(kSpaces));
    if (line.starts_with('"')) {
      words.push_back({TakeQuoted(line), true});
      continue;
    }
    std::string_view word = line.substr(0, line.find_first_of(kSpaces));
    // A first word such as "#note" makes the whole line a comment, while a later "#2" stays a
    // word, as Target::Read needs it for ordinals.
    if (word == "#" || (words.empty() && word.starts_with('#'))) break;
    words.push_back({std::string(word), false});
    line.remove_prefix(word.size());
  }
}

const StepWords::Word& StepWords::Peek() const {
  if (AtEnd()) throw JourneyError("the step needs more words");
  return words[next];
}

StepWords::Word StepWords::Next() {
  Word word = Peek();
  ++next;
  return word;
}

// Quoted digits are taken too, and the word is consumed even when it turns out not to be a number.
int StepWords::Int() {
  std::string text = Text();
  std::optional<int> number = Parse::TryInt(text);
  if (!number) throw JourneyError("expected a whole number, found \"{}\"", text);
  return *number;
}

float StepWords::Number() {
  std::string text = Text();
  // The test counts as 1 or 0, so "2s" is cut to "2" and "2.5" stays whole.
  std::optional<float> number = Parse::TryFloat(text.substr(0, text.size() - text.ends_with('s')));
  if (!number) throw JourneyError("expected a number, found \"{}\"", text);
  return *number;
}

// Splits the keywords by the same rules as a line and compares them from a trial position. The
// cursor moves only once all have matched, so after a refusal the caller can try other keywords.
bool StepWords::Accept(std::string_view keywords) {
  size_t position = next;
  for (const Word& keyword : StepWords(keywords).words) {
    if (position == words.size() || words[position].quoted || words[position].text != keyword.text) {
      return false;
    }
    ++position;
  }
  next = position;
  return true;
}

void StepWords::Expect(std::string_view keywords) {
  if (!Accept(keywords)) throw JourneyError("expected \"{}\"", keywords);
}

std::string StepWords::Rest() {
  std::string line;
  for (; !AtEnd(); ++next) {
    if (!line.empty()) line += ' ';
    if (!words[next].quoted) {
      line += words[next].text;
      continue;
    }
    line += '"';
    for (char each : words[next].text) {
      // Escapes what TakeQuoted would unescape, so that reading the result again gives the same
      // text.
      if (each == '"' || each == '\\') line += '\\';
      line += each;
    }
    line += '"';
  }
  return line;
}

void StepWords::ExpectEnd() const {
  if (!AtEnd()) throw JourneyError("\"{}\" is one word too many", words[next].text);
}

}  // namespace pelluna
