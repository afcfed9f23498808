#include "tools/driver/TrafficBoard.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/driver/JourneyError.h"

namespace pelluna {
namespace {

constexpr int kLooksAtABusyBoard = 1'000'000;
constexpr int kLowestDescriptor = 10;

}  // namespace

/// A sequence lock: the sequence is odd while a post is being written, and a reader that saw it change reads again.
/// Processes share it through the mapping, so every field is an atomic that takes no lock.
struct TrafficBoard::Table {
  struct Entry {
    std::atomic<int64_t> peerPort;
    std::atomic<uint64_t> messages;
    std::atomic<uint64_t> read;
  };
  static_assert(std::atomic<uint64_t>::is_always_lock_free && std::atomic<int64_t>::is_always_lock_free);

  std::atomic<uint64_t> sequence;
  std::atomic<uint64_t> count;
  Entry entries[kMostConnections];
};

TrafficBoard::TrafficBoard() : writes(true) {
  const int made = ::memfd_create("journey traffic", MFD_CLOEXEC);
  // Above the descriptors that a new client's standard streams and pipes are given, so that handing it these on does
  // not close one of them first.
  descriptor = made < 0 ? -1 : ::fcntl(made, F_DUPFD_CLOEXEC, kLowestDescriptor);
  if (made >= 0) ::close(made);
  if (descriptor < 0) throw JourneyError("no memory to share with another client");
  if (::ftruncate(descriptor, sizeof(Table)) != 0) {
    ::close(descriptor);
    throw JourneyError("no memory to share with another client");
  }
  void* mapped = ::mmap(nullptr, sizeof(Table), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
  if (mapped == MAP_FAILED) {
    ::close(descriptor);
    throw JourneyError("no memory to share with another client");
  }
  // The new memory reads as zero, which is an empty board.
  table = static_cast<Table*>(mapped);
}

TrafficBoard::TrafficBoard(int given) {
  struct stat status{};
  if (::fstat(given, &status) != 0 || status.st_size < static_cast<off_t>(sizeof(Table))) return;
  void* mapped = ::mmap(nullptr, sizeof(Table), PROT_READ, MAP_SHARED, given, 0);
  if (mapped == MAP_FAILED) return;
  descriptor = given;
  table = static_cast<Table*>(mapped);
}

TrafficBoard::~TrafficBoard() {
  if (table) ::munmap(table, sizeof(Table));
  if (descriptor >= 0) ::close(descriptor);
}

void TrafficBoard::Post(const std::vector<sandbox::Sandbox::Sent>& sent) {
  if (!table || !writes) return;
  const size_t count = std::min(sent.size(), kMostConnections);
  table->sequence.fetch_add(1);
  for (size_t index = 0; index < count; ++index) {
    table->entries[index].peerPort.store(sent[index].peerPort);
    table->entries[index].messages.store(sent[index].messages);
    table->entries[index].read.store(sent[index].read);
  }
  table->count.store(count);
  table->sequence.fetch_add(1);
}

std::vector<sandbox::Sandbox::Sent> TrafficBoard::Read() const {
  std::vector<sandbox::Sandbox::Sent> sent;
  if (!table) return sent;
  // A poster that died while posting leaves the sequence odd: after so many looks the board reads as empty.
  for (int look = 0; look < kLooksAtABusyBoard; ++look) {
    const uint64_t before = table->sequence.load();
    if (before % 2 != 0) {
      std::this_thread::yield();
      continue;
    }
    const size_t count = std::min<uint64_t>(table->count.load(), kMostConnections);
    sent.resize(count);
    for (size_t index = 0; index < count; ++index) {
      sent[index] = {static_cast<int>(table->entries[index].peerPort.load()), table->entries[index].messages.load(),
                     table->entries[index].read.load()};
    }
    if (table->sequence.load() == before) return sent;
  }
  sent.clear();
  return sent;
}

}  // namespace pelluna
