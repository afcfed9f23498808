/*
 * Checks the marks that form fields show for their contents, and the times at which the player is
 * asked for a rating. The form is built from an inline template and judged by both its visible
 * marks and IsValid, while the rating test moves a manual clock whose advances add up from one
 * check to the next.
 */
#include <gtest/gtest.h>

#include "client/account/forms/ValidateFormElement.h"
#include "client/shell/outside/RatingController.h"
#include "core/time/Clock.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

TEST(Forms, RecognisesAddressesAndTelephoneNumbers) {
  for (const char* good : {"a.b@c.de", "'a b'@c.d.ef"}) EXPECT_TRUE(ValidateFormElement::IsEmail(good)) << good;
  // In order: empty, two dots in a row, no dot after the @, a last part of one letter, and a blank
  // outside quotes.
  for (const char* bad : {"", "a..b@c.de", "a@cde", "a@c.d", "a b@c.de"})
    EXPECT_FALSE(ValidateFormElement::IsEmail(bad)) << bad;
  for (const char* good : {"555.123 4567", "+44 (555) 123-4567", "1234567", "1-555-123-4567", "15551234567"})
    EXPECT_TRUE(ValidateFormElement::IsPhoneNumber(good)) << good;
  // Nine digits fit no accepted length, the bracket needs a separator after it, and eleven digits
  // pass only with a leading 1.
  for (const char* bad : {"", "123456789", "(555)123-4567", "25551234567"})
    EXPECT_FALSE(ValidateFormElement::IsPhoneNumber(bad)) << bad;
}

TEST(Forms, FieldsAreJudgedWhenTheyChange) {
  TestContent content;
  const auto form = content.Instantiate(R"(
from: Kit/Screen
/Name: {from: Kit/InputField, UserNameValidator: , ValidateFormElement: {minimumLength: 3}}
/Again: {from: Kit/InputField, ValidateFormElement: {mustMatch: Name}}
/Country: {from: Kit/DropDown, options: [Country, Peru], ValidateFormElement: }
)");
  World::Step();
  // Reads the mark right after the change and checks that IsValid agrees with it; "none" means
  // that neither mark is shown.
  const auto markAfter = [&](const char* name, const char* text) {
    const auto field = form->FindChild(name);
    field->GetComponent<InputField>()->SetText(text);
    const bool passes = field->FindDescendant("Pass")->IsActive();
    EXPECT_EQ(field->GetComponent<ValidateFormElement>()->IsValid(), passes);
    return String(passes ? "pass" : field->FindDescendant("Fail")->IsActive() ? "fail" : "none");
  };
  // The punctuation does not count towards the length: two letters remain here, below the minimum
  // of 3, while the next name comes down to "oak" and passes.
  EXPECT_EQ(markAfter("Name", "a.@'b"), "fail");
  EXPECT_EQ(markAfter("Name", "o'a@k."), "pass");
  // The match is with the cleaned name and minds the case, so only "oak" repeats it.
  EXPECT_EQ(markAfter("Again", "Oak"), "fail");
  EXPECT_EQ(markAfter("Again", "oak"), "pass");
  EXPECT_EQ(markAfter("Again", ""), "none");

  const auto country = form->FindChild("Country");
  // Entry 0 is the list's heading, not a country, so going back to it makes the field invalid
  // again.
  for (const int index : {1, 0}) {
    country->GetComponent<DropDown>()->SetValue(index);
    EXPECT_EQ(country->GetComponent<ValidateFormElement>()->IsValid(), index == 1);
  }
}

TEST(RatingPrompt, ComesAfterFiveDaysThenEveryThreeWeeksUntilRated) {
  ManualClock clock;
  TestContent content;
  const auto isDueAfter = [&](double days) {
    clock.Advance(TimeSpan::FromDays(days));
    return RatingController::IsDue();
  };
  const auto prompt = content.Instantiate(fmt::format("from: {}", RatingController::kTemplate));
  EXPECT_FALSE(isDueAfter(0));
  EXPECT_FALSE(isDueAfter(4.5));
  EXPECT_TRUE(isDueAfter(0.5));
  prompt->GetComponent<RatingController>()->OnLaterClicked();
  // The three weeks count from the click on Later: 20.5 days are too few, and another 0.5 makes
  // 21.
  EXPECT_FALSE(isDueAfter(20.5));
  EXPECT_TRUE(isDueAfter(0.5));
  // Only 0 and 1 are ever written; any other value asks for nothing.
  StoredSettings::SetInt("RateLater", 2);
  EXPECT_FALSE(isDueAfter(100));
  StoredSettings::SetInt("RateLater", 1);
  // The 100 days have already passed on the clock, so the prompt is due at once when the value is
  // 1 again.
  EXPECT_TRUE(isDueAfter(0));
  prompt->GetComponent<RatingController>()->OnRateUsClicked();
  EXPECT_TRUE(prompt->IsMarkedForDestruction());
  EXPECT_FALSE(isDueAfter(100));
}

}  // namespace
}  // namespace pelluna
