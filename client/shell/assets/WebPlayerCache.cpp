#include "client/shell/assets/WebPlayerCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Profile.h"

namespace pelluna {
namespace {

constexpr const char* kFolderName = "AppCache";

// A copy's time of modification is the time of its last use.
using FileTime = std::filesystem::file_time_type;

FileTime LastUse(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::last_write_time(path, ignored);
}

/// Nought for a copy that is gone: another window on the same profile may have just made room.
int64_t SizeOf(const std::string& path) {
  std::error_code gone;
  const uintmax_t size = std::filesystem::file_size(path, gone);
  return gone ? 0 : static_cast<int64_t>(size);
}

void MarkUsed(const std::string& path) {
  std::error_code ignored;
  std::filesystem::last_write_time(path, FileTime::clock::now(), ignored);
}

template <class Work>
bool TryOnDisk(Work work) {
  try {
    work();
    return true;
  } catch (const IoError& error) {
    Log::Warning("{}", error.what());
    return false;
  }
}

}  // namespace

/// Writes the copies one after another, each whole under a draft's name and then renamed, so that a crash leaves no
/// torn copy. A copy stays in the queue while it is written.
class WebPlayerCache::Writer {
 public:
  Writer() : thread([this] { Run(); }) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  /// Writes what is left first.
  ~Writer() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    thread.join();
  }

  void Add(std::string path, Bytes bytes) {
    {
      const std::lock_guard lock(mutex);
      queue.push_back({std::move(path), std::move(bytes)});
    }
    changed.notify_all();
  }

  /// The bytes of the copies that failed to reach the disk since this was last asked, which no longer take up room.
  int64_t TakeLost() { return lost.exchange(0); }

  bool IsWriting(const std::string& path) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(queue, [&](const Copy& copy) { return copy.path == path; });
  }

  void Await() const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
  }

 private:
  struct Copy {
    std::string path;
    Bytes bytes;
  };

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return stopping || !queue.empty(); });
      if (queue.empty()) return;
      // Those added meanwhile go to the back, which leaves this one where it is.
      const Copy& copy = queue.front();
      lock.unlock();
      if (!TryOnDisk([&] { Files::WriteBytes(copy.path, copy.bytes); }))
        lost += static_cast<int64_t>(copy.bytes.size());
      lock.lock();
      queue.pop_front();
      changed.notify_all();
    }
  }

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::deque<Copy> queue;
  std::atomic<int64_t> lost = 0;
  bool stopping = false;
  std::thread thread;
};

WebPlayerCache::WebPlayerCache(bool useCaching, int64_t maximumSpace)
    : useCaching(useCaching), maximumSpace(maximumSpace) {
  TryOnDisk([] {
    const std::string former = Files::Join(Profile::CacheFolder(), kFolderName);
    if (Files::IsFolder(former)) Files::DeleteFolder(former);
  });
  const bool usable = TryOnDisk([this] {
    folder = Files::Join(Profile::DataFolder(), kFolderName);
    Files::CreateFolder(folder);
    MakeRoom(0);
  });
  if (!usable) {
    Log::Error("Cannot instantiate caching!");
    this->useCaching = false;
    return;
  }
  writer = std::make_unique<Writer>();
  Log::Info("cache path = {}", folder);
  Log::Info("Cache max size = {}", maximumSpace);
  Log::Info("Cache expiration delay = {}", kExpiryDays * 24 * 3600);
  Log::Info("Cache spaceFree = {}", maximumSpace - spaceOccupied);
  Log::Info("Cache spaceOccupied = {}", spaceOccupied);
}

WebPlayerCache::~WebPlayerCache() = default;

Ref<HttpRequest> WebPlayerCache::LoadFromCacheOrDownload(const String& fileName, AssetType type, int64_t, bool) {
  if (!type.IsBundled() || !IsVersionCached(fileName)) return Download(fileName);
  const std::string path = PathOf(fileName);
  if (writer->IsWriting(path)) AwaitWrites();
  // Its writing may have failed.
  if (!Files::Exists(path)) return Download(fileName);
  MarkUsed(path);
  return HttpRequest::Get(HttpRequest::FileAddress(path));
}

bool WebPlayerCache::IsVersionCached(const String& fileName) const {
  if (!useCaching) return false;
  const std::string path = PathOf(fileName);
  return writer->IsWriting(path) || Files::Exists(path);
}

void WebPlayerCache::AddToCache(const String& fileName, ByteView bytes) {
  const auto size = static_cast<int64_t>(bytes.size());
  if (!useCaching || size > maximumSpace || IsVersionCached(fileName)) return;
  TryOnDisk([&] {
    if (SpaceOccupied() + size > maximumSpace) MakeRoom(size);
    writer->Add(PathOf(fileName), Bytes(bytes.begin(), bytes.end()));
    spaceOccupied += size;
  });
}

void WebPlayerCache::RemoveFromCache(const String& fileName) {
  if (useCaching && writer->IsWriting(PathOf(fileName))) AwaitWrites();
  const std::string path = PathOf(fileName);
  const int64_t size = useCaching ? SizeOf(path) : 0;
  const bool removed = IsVersionCached(fileName) && TryOnDisk([&] { Files::Delete(path); });
  if (removed) spaceOccupied -= size;
  Log::Info("Removing {} = {}", fileName, removed ? "True" : "False");
}

void WebPlayerCache::Release() {
  Log::Info("Disposing cache");
  useCaching = false;
}

void WebPlayerCache::ClearCache() {
  if (!useCaching) return;
  AwaitWrites();
  TryOnDisk([this] {
    for (const std::string& path : Files::FilesIn(folder)) Files::Delete(path);
    writer->TakeLost();
    spaceOccupied = 0;
  });
}

int64_t WebPlayerCache::SpaceOccupied() {
  if (writer) spaceOccupied -= writer->TakeLost();
  return spaceOccupied;
}

void WebPlayerCache::AwaitWrites() const {
  if (writer) writer->Await();
}

std::string WebPlayerCache::PathOf(const String& fileName) const { return Files::Join(folder, CopyName(fileName)); }

void WebPlayerCache::MakeRoom(int64_t needed) {
  struct Copy {
    FileTime lastUse;
    std::string path;
    int64_t size;
    auto operator<=>(const Copy&) const = default;
  };
  // Counts and orders the copies still being written as well, and none that failed.
  AwaitWrites();
  if (writer) writer->TakeLost();
  const FileTime expired = FileTime::clock::now() - std::chrono::days(kExpiryDays);
  std::vector<Copy> copies;
  spaceOccupied = 0;
  for (const std::string& path : Files::FilesIn(folder)) {
    // A name that begins with a dot is no copy's but the draft of one that another window on the profile is writing,
    // and may have been writing for a while on a busy machine: taking it away would lose that copy. Only a draft that a
    // window left behind when it was killed grows old enough to expire.
    if (Files::NameOf(path).starts_with('.')) {
      if (LastUse(path) < expired) Files::Delete(path);
      continue;
    }
    copies.push_back({LastUse(path), path, SizeOf(path)});
    spaceOccupied += copies.back().size;
  }
  std::sort(copies.begin(), copies.end());
  for (const Copy& copy : copies) {
    if (copy.lastUse >= expired && spaceOccupied + needed <= maximumSpace) break;
    spaceOccupied -= copy.size;
    Files::Delete(copy.path);
  }
}

}  // namespace pelluna
