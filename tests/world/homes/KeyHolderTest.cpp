#include <gtest/gtest.h>

#include "client/session/AuthenticationServices.h"
#include "protocol/util/PlxTextUtils.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

// The key is that of the server in the configuration, not a text of the scene. Once the player has signed in, the
// client names it by its language, and the server still takes the connections that it opens again.
TEST(StringHolder, OnceSignedInTheClientNamesTheServersKeyByItsLanguage) {
  Driver driver({.name = "StringHolder"});
  JourneyStep::Run(driver, "start as ada");
  EXPECT_TRUE(PlxTextUtils::GetConnectionProof().starts_with(
      fmt::format("?key={}&", AuthenticationServices::LanguageID().ToLong())));
  JourneyStep::Run(driver, "sandbox cuts ada");
  JourneyStep::Run(driver, "see \"Reconnecting...\"");
  JourneyStep::Run(driver, "see no \"Reconnecting...\"");
  JourneyStep::Run(driver, "tap \"Help\"");
  JourneyStep::Run(driver, "see \"How do I feed my pet?\"");
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
