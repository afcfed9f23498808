/*
 * Drives promises, deferreds and coroutines by hand through Scheduler::RunFrame, so a test decides
 * when queued work runs. A Deferred is the side that settles, its Promise the side that is
 * watched, and handlers name an owner or kNoOwner. Resolving a deferred runs its handlers at once,
 * while started work, coroutines and ready-made promises wait for a frame. A thrown Error is
 * caught and counted for TakeCaughtFailures; a plain rejection is not.
 */
#include "core/async/Promise.h"

#include <gtest/gtest.h>

#include <string>

#include "core/async/Scheduler.h"
#include "core/object/Resets.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

struct Screen : Counted {
  using Counted::MarkDestroyed;

  int Twice(int number) const { return number * 2; }

  Promise<int> Sum(Promise<int> first, Promise<int> second) {
    const int sum = co_await first + co_await second;
    // Ends as a plain rejection with this code, whereas the Error below also counts as a failure.
    if (sum < 0) throw Rejected(164);
    if (sum == 13) throw Error("unlucky");
    // Touches the object after both awaits, so the object must still be there when the coroutine
    // resumes.
    text = std::to_string(sum);
    co_return sum;
  }

  Promise<int> Constant() { co_return 3; }

  std::string text;
  Weak<Screen> child;
  Deferred<> closed;
};

// A coroutine keeps a copy of a reference, not of what it refers to, which may be gone when it
// resumes.
static_assert(!detail::kSafeCoroutineParameters<Screen&, const std::string&>);
static_assert(!detail::kSafeCoroutineParameters<const std::less<>&>, "as a lambda's closure is passed");

TEST(Promise, SettlesOnceAndRunsHandlersInOrder) {
  std::string order;
  const Deferred<int> deferred;
  const Promise<int> promise = deferred.GetPromise();
  promise.Done(kNoOwner, [&](int value) { order += std::to_string(value); })
      .Fail(kNoOwner, [&] { order += "x"; })
      .Progress(kNoOwner, [&](float) { order += "p"; })
      .Finally(kNoOwner, [&] { order += "f"; });
  deferred.ReportProgress(0.5f);
  deferred.Resolve(1);
  // The promise is settled, so this and the next two calls change nothing.
  deferred.Resolve(2);
  deferred.Reject();
  deferred.ReportProgress(1);
  // Added after settling, so it runs at once with the 1 that was kept.
  promise.Done(kNoOwner, [&](int value) { order += std::to_string(value); });
  EXPECT_EQ(order, "p1f1");
}

TEST(Promise, StartedOnesRunOnTheNextFrameFirstInFirstOut) {
  std::string order;
  StartNow(kNoOwner, [&] {
    order += "a";
    // Queued while the first frame runs, so d waits for the second.
    StartNow(kNoOwner, [&] { order += "d"; });
  });
  Promise<int>::Rejected().Fail(kNoOwner, [&] { order += "b"; });
  New<Screen>()->Constant().Done(kNoOwner, [&] { order += "c"; });
  Delay(1).Done(kNoOwner, [&] { order += "e"; });
  EXPECT_EQ(order, "");
  Scheduler::RunFrame(0);
  EXPECT_EQ(order, "abc");
  Scheduler::RunFrame(0.5f);
  EXPECT_EQ(order, "abcd");
  // The two half steps add up to the delay of 1; the first frame added 0.
  Scheduler::RunFrame(0.5f);
  EXPECT_EQ(order, "abcde");
}

TEST(Promise, ThenFlattensAndPassesRejectionsAndFailuresDown) {
  const auto screen = New<Screen>();
  const Deferred<int> inner;
  const Promise<int> chain =
      NextFrame().Then(screen, [inner] { return inner.GetPromise(); }).Then(screen, &Screen::Twice);
  const Promise<int> refused = Promise<int>::Rejected(43).Then(screen, &Screen::Twice);
  const Promise<> broken = NextFrame().Then(screen, [] { throw Error("broken"); });
  Scheduler::RunFrame();
  // The chain took on inner's promise, so it settles here: 21 goes through Twice and gives 42.
  inner.Resolve(21);
  EXPECT_EQ(chain.Value(), 42);
  EXPECT_EQ(refused.GetReason().Code(), 43);
  EXPECT_EQ(broken.GetReason().Text(), "broken");
  EXPECT_EQ(TakeCaughtFailures(), 1);
}

TEST(Promise, AThrowingHandlerDoesNotSkipFinally) {
  bool finished = false;
  NextFrame().Done(kNoOwner, [] { throw Error("broken"); }).Finally(kNoOwner, [&] { finished = true; });
  Scheduler::RunFrame();
  EXPECT_TRUE(finished);
  EXPECT_EQ(TakeCaughtFailures(), 1);
}

TEST(Promise, AllKeepsOrderAndFailsOnTheFirstRejection) {
  const Deferred<int> first, second, never;
  const auto values = All(std::vector{first.GetPromise(), second.GetPromise()});
  // One rejection is enough, although the other promise has not settled.
  const Promise<> failed = All({never.GetPromise(), Promise<>::Rejected("no")});
  const Promise<> settled = AllSettled({first.GetPromise(), failed});
  const Promise<> none = All({});
  second.Resolve(2);
  first.Resolve(1);
  Scheduler::RunFrame();
  // Values follow the order of the inputs, though second settled first.
  EXPECT_EQ(values.Value(), (std::vector{1, 2}));
  EXPECT_EQ(failed.GetReason().Text(), "no");
  EXPECT_TRUE(settled.IsResolved() && none.IsResolved());
}

TEST(Promise, AContinuationOutlivesItsOwnerAndFailsQuietly) {
  Ref<Screen> screen = New<Screen>();
  // Nothing else holds the child, so this weak reference is dead at once and its use in the
  // handler throws.
  screen->child = New<Screen>();
  bool ran = false;
  NextFrame().Done(screen, [&ran, self = screen.Get()] {
    // Reads the object through a plain pointer, which works because the waiting handler keeps its
    // owner. The flag is set before the next line throws.
    ran = self->text.empty();
    self->child->text = "gone";
  });
  screen->MarkDestroyed();
  screen = nullptr;
  Scheduler::RunFrame();
  EXPECT_TRUE(ran);
}

TEST(Promise, DroppedUnsettledRejectsTheLivingAndFreesTheRest) {
  const int64_t before = Counted::LiveCount();
  {
    const auto living = New<Screen>(), destroyed = New<Screen>();
    // The temporary Deferred ends unsettled, which abandons its promise.
    const Promise<int> dropped = Deferred<int>().GetPromise();
    const Promise<int> sum = living->Sum(dropped, dropped);
    // In the test above a destroyed owner's handler still ran on the next frame; after an
    // abandoned promise it must not.
    destroyed->Sum(dropped, dropped).Fail(destroyed, [] { FAIL(); });
    destroyed->MarkDestroyed();
    Scheduler::RunFrame();
    EXPECT_TRUE(sum.GetReason().IsAbandoned());
    // The deferred lives in the object that owns the handler. A handler that held its owner for
    // good would close a cycle, and the count at the end would be too high.
    destroyed->closed.GetPromise().Done(destroyed, [] { FAIL(); });
  }
  Reset::Logout();
  while (!Scheduler::IsIdle()) Scheduler::RunFrame();
  EXPECT_EQ(Counted::LiveCount(), before);
}

TEST(Promise, ACoroutineKeepsItsObjectAndRejectsItsCaller) {
  const auto sum = [](int first, int second) {
    // Once this returns, nothing but the coroutine can hold the Screen.
    return New<Screen>()->Sum(Promise<int>::Resolved(first), Promise<int>::Resolved(second));
  };
  // The sums 3, -3 and 13 take the three ways out of Sum.
  const Promise<int> fine = sum(1, 2), refused = sum(-5, 2), broken = sum(6, 7);
  const Promise<bool> succeeds = refused.Succeeds();
  Scheduler::RunFrame();
  EXPECT_EQ(fine.Value(), 3);
  EXPECT_TRUE(refused.GetReason().IsCode(164));
  EXPECT_FALSE(succeeds.Value());
  EXPECT_TRUE(broken.IsRejected());
  EXPECT_EQ(TakeCaughtFailures(), 1);
}

}  // namespace
}  // namespace pelluna
