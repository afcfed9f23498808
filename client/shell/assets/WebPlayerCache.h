#pragma once

#include <memory>

#include "client/shell/assets/ICaching.h"

namespace pelluna {

/// The cache that the game uses. It keeps bundles in the data folder, and drops those that were used longest ago when
/// it grows too large. Copies are written to the disk on a thread of the cache's own, in the order given, so that a
/// frame in which many downloads end does not wait for the disk; a copy counts as held from the moment it is given, and
/// whatever reads or removes it waits for its writing first.
class WebPlayerCache final : public ICaching {
 public:
  static constexpr int64_t kMaximumSpace = int64_t{1} << 30;
  static constexpr int kExpiryDays = 30;

  explicit WebPlayerCache(bool useCaching, int64_t maximumSpace = kMaximumSpace);
  /// Waits for the copies that are still being written.
  ~WebPlayerCache() override;

  bool Ready() const override { return true; }
  Ref<HttpRequest> LoadFromCacheOrDownload(const String& fileName, AssetType type, int64_t expectedFileSize,
                                           bool invalidateCache) override;
  bool IsVersionCached(const String& fileName) const override;
  void AddToCache(const String& fileName, ByteView bytes) override;
  void RemoveFromCache(const String& fileName) override;
  void Release() override;
  void ClearCache() override;

  /// The bytes that the copies take up, those still being written included; a copy that failed to reach the disk
  /// takes up none.
  int64_t SpaceOccupied();

  /// Returns once every copy given so far is on the disk, or has failed to get there.
  void AwaitWrites() const;

 private:
  class Writer;

  std::string PathOf(const String& fileName) const;
  /// Drops what has expired, and then the oldest copies until `needed` more bytes fit.
  void MakeRoom(int64_t needed);

  bool useCaching;
  int64_t maximumSpace;
  int64_t spaceOccupied = 0;
  std::string folder;
  std::unique_ptr<Writer> writer;
};

}  // namespace pelluna
