#include "tools/driver/StepWords.h"

#include <gtest/gtest.h>

namespace pelluna {
namespace {

// What one client hands another must read back as the same words.
TEST(StepWordsTest, TheRestOfALineReadsBackAsTheSameWords) {
  StepWords words(R"(as ben: tap "Say \"hi\" \\ now" in Dialog # not sent)");
  words.Expect("as");
  EXPECT_EQ(words.Text(), "ben:");
  const std::string rest = words.Rest();
  EXPECT_TRUE(words.AtEnd());
  StepWords again(rest);
  for (const auto& [text, quoted] :
       std::vector<StepWords::Word>{{"tap", false}, {R"(Say "hi" \ now)", true}, {"in", false}, {"Dialog", false}}) {
    const StepWords::Word word = again.Next();
    EXPECT_EQ(word.text, text);
    EXPECT_EQ(word.quoted, quoted);
  }
  EXPECT_TRUE(again.AtEnd());
}

}  // namespace
}  // namespace pelluna
