/*
 * Runs queued jobs on a fixed set of threads. Start adds a job under the mutex and wakes one
 * worker, which does the work outside the lock.
 */
#include "sandbox/server/SlowWork.h"

#include "core/async/Arrivals.h"

namespace pelluna::sandbox {

SlowWork::SlowWork(int count, std::function<void()> finished) : finished(std::move(finished)) {
  for (int i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
}

SlowWork::~SlowWork() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  wakeUp.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void SlowWork::Start(const std::shared_ptr<SlowJob>& job) {
  {
    const std::lock_guard lock(mutex);
    queue.push_back(job);
  }
  wakeUp.notify_one();
}

void SlowWork::Serve() {
  while (true) {
    std::shared_ptr<SlowJob> job;
    {
      std::unique_lock lock(mutex);
      wakeUp.wait(lock, [this] { return stopping || !queue.empty(); });
      // Jobs still queued are dropped, while one already running is finished before the
      // destructor's join returns.
      if (stopping) return;
      job = std::move(queue.front());
      queue.pop_front();
    }
    try {
      job->result = job->work();
    } catch (...) {
      job->result.clear();  // which the caller takes for a failure
    }
    // Set after the result, so that a thread that sees it set can read the result without a lock.
    job->done = true;
    if (finished) finished();
    Arrivals::Note();
  }
}

}  // namespace pelluna::sandbox
