#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

/// Leaves no global state to the next test, and fails a test that left a caught failure unclaimed.
class CleanSlate : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    Reset::All();
    EXPECT_EQ(TakeCaughtFailures(), 0) << LastCaughtFailure();
  }
};

}  // namespace
}  // namespace pelluna

// Tests run at the root of the checkout, so they name their data files from there.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  pelluna::Log::SetLevel(pelluna::Log::Level::Warning);
  testing::UnitTest::GetInstance()->listeners().Append(new pelluna::CleanSlate);
  return RUN_ALL_TESTS();
}
