#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelluna {

/// The words of one line of a journey, read from left to right. Whatever does not fit throws
/// JourneyError.
class StepWords {
 public:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  /// Splits at spaces outside double quotes. A word that is just "#" begins a comment.
  explicit StepWords(std::string_view line);

  bool AtEnd() const { return next == words.size(); }
  const Word& Peek() const;
  Word Next();
  std::string Text() { return Next().text; }
  int Int();
  /// Also takes a number of seconds written "2s".
  float Number();

  /// Consumes these unquoted words if they come next.
  bool Accept(std::string_view keywords);
  void Expect(std::string_view keywords);
  void ExpectEnd() const;
  /// The words left, written again as a line would hold them, and consumed.
  std::string Rest();

 private:
  std::vector<Word> words;
  size_t next = 0;
};

}  // namespace pelluna
