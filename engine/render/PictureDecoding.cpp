#include "engine/render/PictureDecoding.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <string_view>
#include <thread>

#include "core/async/Arrivals.h"
#include "core/async/PendingWork.h"

namespace pelluna {

struct PictureDecoding::Job {
  explicit Job(Bytes file) : file(std::move(file)) {}

  std::optional<Picture> Decode() const {
    try {
      return Picture::DecodeAnew(file);
    } catch (const std::exception&) {
      // Decoded again where it is wanted, which tells what is wrong with it.
      return std::nullopt;
    }
  }

  /// Not changed once queued, so the thread reads it without the lock.
  const Bytes file;
  // The rest under the worker's lock.
  std::optional<PendingWork> pending{std::in_place};
  bool done = false;
  bool dropped = false;
  std::optional<Picture> picture;
};

namespace {

using Job = PictureDecoding::Job;

bool IsPictureFile(std::span<const uint8_t> file) {
  const std::string_view bytes = AsText(file);
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

/// One thread, which decodes in the order asked, and the decodings that have been neither taken nor dropped.
class Worker {
 public:
  // The thread touches nothing but its jobs and the decoder, so it may run on past the program's statics.
  Worker() {
    std::thread([this] { Run(); }).detach();
  }

  void Add(const std::shared_ptr<Job>& job) {
    {
      const std::lock_guard lock(mutex);
      queue.push_back(job);
      kept.push_back(job);
    }
    wake.notify_one();
  }

  void Drop(const std::shared_ptr<Job>& job) {
    const std::lock_guard lock(mutex);
    job->dropped = true;
    std::erase(kept, job);
  }

  bool IsDone(const Job& job) {
    const std::lock_guard lock(mutex);
    return job.done;
  }

  void Await(const Job& job) {
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return job.done; });
  }

  std::atomic<bool> awaitEach = false;

  std::optional<Picture> Take(std::span<const uint8_t> file) {
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find_if(kept, [&](const std::shared_ptr<Job>& job) {
      return job->done && job->picture && std::ranges::equal(job->file, file);
    });
    if (found == kept.end()) return std::nullopt;
    std::optional<Picture> picture = std::move((*found)->picture);
    (*found)->picture.reset();
    kept.erase(found);
    return picture;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return !queue.empty(); });
      const std::shared_ptr<Job> job = std::move(queue.front());
      queue.pop_front();
      if (!job->dropped) {
        lock.unlock();
        std::optional<Picture> picture = job->Decode();
        lock.lock();
        job->picture = std::move(picture);
      }
      job->done = true;
      job->pending.reset();
      lock.unlock();
      finished.notify_all();
      Arrivals::Note();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable finished;
  std::deque<std::shared_ptr<Job>> queue;
  std::list<std::shared_ptr<Job>> kept;
};

Worker& TheWorker() {
  static Worker* worker = new Worker;
  return *worker;
}

}  // namespace

PictureDecoding::PictureDecoding(Bytes file) : job(std::make_shared<Job>(std::move(file))) {
  if (IsPictureFile(job->file)) {
    TheWorker().Add(job);
    if (TheWorker().awaitEach) TheWorker().Await(*job);
  } else {
    job->done = true;
    job->pending.reset();
  }
}

PictureDecoding::~PictureDecoding() { TheWorker().Drop(job); }

bool PictureDecoding::IsDone() const { return TheWorker().IsDone(*job); }

void PictureDecoding::SetAwaitEach(bool value) { TheWorker().awaitEach = value; }

std::optional<Picture> PictureDecoding::TakeDecoded(std::span<const uint8_t> file) { return TheWorker().Take(file); }

}  // namespace pelluna
