#pragma once

#include "client/shell/assets/ICaching.h"
#include "core/collections/OrderedMap.h"
#include "core/time/DateTime.h"

namespace pelluna {

/// A cache of plain files in the cache folder. Its index has a line for each: the name, a space, and the ticks of the
/// last access. Copies expire when the cache is made, counted up to the time when the one before it was.
class StandaloneCache final : public ICaching {
 public:
  static constexpr int kCacheExpiryDays = 30;

  explicit StandaloneCache(bool useCaching);

  bool Ready() const override { return true; }
  Ref<HttpRequest> LoadFromCacheOrDownload(const String& fileName, AssetType type, int64_t expectedFileSize,
                                           bool invalidateCache) override;
  bool IsVersionCached(const String& fileName) const override;
  void AddToCache(const String& fileName, ByteView bytes) override;
  void RemoveFromCache(const String& fileName) override { RemoveCopy(CopyName(fileName)); }
  void Release() override { accessTimes.Clear(); }
  /// Not supported.
  void ClearCache() override;

 private:
  void UpdateIndex();
  /// At most every five minutes.
  void SaveIndex();
  /// Merges the index on disk into the times in memory. Under the index's lock, as is the write that follows.
  void ReadIndex();
  void WriteIndex() const;
  void AppendLine(const std::string& name, DateTime time) const;
  void RemoveCopy(const std::string& name);
  std::string IndexLock() const;

  std::string cacheFilePath;
  std::string fileCacheIndex;
  DateTime lastAccess;
  bool useCaching;
  OrderedMap<std::string, DateTime> accessTimes;
};

}  // namespace pelluna
