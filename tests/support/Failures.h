#pragma once

namespace pelluna {

/// A test fails when a failure was caught and logged during it. One that expects some claims them:
/// `EXPECT_EQ(TakeCaughtFailures(), 1);`
int TakeCaughtFailures();

}  // namespace pelluna
