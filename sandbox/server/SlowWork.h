#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelluna::sandbox {

/// Work that would hold up every client if the sandbox's thread did it, such as hashing a password. A call that needs
/// it is put off (Postponed) and carried out anew once the result is there.
struct SlowJob {
  std::string key;
  std::function<std::string()> work;
  std::atomic<bool> done = false;
  std::string result;
};

/// Thrown by a handler that waits for slow work. The call's changes are undone, and it runs again later.
struct Postponed {};

/// A few threads that do slow jobs in the order given.
class SlowWork {
 public:
  /// `finished` runs on a worker after each job.
  SlowWork(int threads, std::function<void()> finished);
  ~SlowWork();

  void Start(const std::shared_ptr<SlowJob>& job);

 private:
  void Serve();

  std::function<void()> finished;
  std::mutex mutex;  // guards what follows
  std::condition_variable wakeUp;
  std::deque<std::shared_ptr<SlowJob>> queue;
  bool stopping = false;
  std::vector<std::thread> threads;
};

}  // namespace pelluna::sandbox
