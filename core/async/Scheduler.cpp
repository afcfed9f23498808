/*
 * Keeps one list of jobs with their remaining seconds; RunFrame counts them down, puts unfinished
 * ones back and then runs the due ones in order.
 */
#include "core/async/Scheduler.h"

#include <utility>
#include <vector>

namespace pelluna {
namespace {

struct Job {
  float secondsLeft;
  CallbackDelegate<> callback;
};

// Never destroyed: a static that ends later may still abandon a promise.
std::vector<Job>& Jobs() {
  static auto* jobs = new std::vector<Job>;
  return *jobs;
}

}  // namespace

void Scheduler::NextFrame(CallbackDelegate<> callback) { After(0, std::move(callback)); }

void Scheduler::After(float seconds, CallbackDelegate<> callback) { Jobs().push_back({seconds, std::move(callback)}); }

void Scheduler::RunFrame(float elapsedSeconds) {
  std::vector<CallbackDelegate<>> due;
  for (Job& job : std::exchange(Jobs(), {})) {
    job.secondsLeft -= elapsedSeconds;
    // A job of 1 second with frames of 0.5 has 0.5 left, then 0, and runs in the second frame.
    if (job.secondsLeft > 0) {
      Jobs().push_back(std::move(job));
    } else {
      due.push_back(std::move(job.callback));
    }
  }
  // Emptying the slot releases each callback before the next one runs.
  for (CallbackDelegate<>& callback : due) std::exchange(callback, nullptr).InvokeGuarded();
}

bool Scheduler::IsIdle() { return Jobs().empty(); }

bool Scheduler::Clear() { return !std::exchange(Jobs(), {}).empty(); }

}  // namespace pelluna
