#include "client/shell/assets/WebPlayerCache.h"

#include <algorithm>
#include <filesystem>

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
  Log::Info("cache path = {}", folder);
  Log::Info("Cache max size = {}", maximumSpace);
  Log::Info("Cache expiration delay = {}", kExpiryDays * 24 * 3600);
  Log::Info("Cache spaceFree = {}", maximumSpace - spaceOccupied);
  Log::Info("Cache spaceOccupied = {}", spaceOccupied);
}

Ref<HttpRequest> WebPlayerCache::LoadFromCacheOrDownload(const String& fileName, AssetType type, int64_t, bool) {
  if (!type.IsBundled() || !IsVersionCached(fileName)) return Download(fileName);
  MarkUsed(PathOf(fileName));
  return HttpRequest::Get(HttpRequest::FileAddress(PathOf(fileName)));
}

bool WebPlayerCache::IsVersionCached(const String& fileName) const {
  return useCaching && Files::Exists(PathOf(fileName));
}

void WebPlayerCache::AddToCache(const String& fileName, ByteView bytes) {
  const auto size = static_cast<int64_t>(bytes.size());
  if (!useCaching || size > maximumSpace || IsVersionCached(fileName)) return;
  TryOnDisk([&] {
    if (spaceOccupied + size > maximumSpace) MakeRoom(size);
    Files::WriteBytes(PathOf(fileName), bytes);
    spaceOccupied += size;
  });
}

void WebPlayerCache::RemoveFromCache(const String& fileName) {
  const bool removed = IsVersionCached(fileName) && TryOnDisk([&] { Files::Delete(PathOf(fileName)); });
  Log::Info("Removing {} = {}", fileName, removed ? "True" : "False");
}

void WebPlayerCache::Release() {
  Log::Info("Disposing cache");
  useCaching = false;
}

void WebPlayerCache::ClearCache() {
  if (!useCaching) return;
  TryOnDisk([this] {
    for (const std::string& path : Files::FilesIn(folder)) Files::Delete(path);
    spaceOccupied = 0;
  });
}

std::string WebPlayerCache::PathOf(const String& fileName) const { return Files::Join(folder, CopyName(fileName)); }

void WebPlayerCache::MakeRoom(int64_t needed) {
  struct Copy {
    FileTime lastUse;
    std::string path;
    int64_t size;
    auto operator<=>(const Copy&) const = default;
  };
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
