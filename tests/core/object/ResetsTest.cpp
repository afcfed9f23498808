#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/object/Resets.h"

namespace pelluna {
namespace {

std::vector<std::string> ran;

// Registered in the opposite order of how they run.
const Reset kProgram(Reset::OnShutdown, [] { ran.push_back("program"); });
const Reset kLogin(Reset::OnLogout, [] { ran.push_back("login"); });
const Reset kScenes(Reset::Scenes, [] { ran.push_back("scenes"); });

// The scenes go first, so that what their objects do as they go still finds the rest; a logout leaves them be.
TEST(Resets, TheScenesGoBeforeTheLoginAndTheLoginBeforeTheProgram) {
  ran.clear();
  Reset::All();
  EXPECT_THAT(ran, testing::ElementsAre("scenes", "login", "program"));
  ran.clear();
  Reset::Logout();
  EXPECT_THAT(ran, testing::ElementsAre("login"));
}

}  // namespace
}  // namespace pelluna
