#pragma once

#include "client/shell/assets/ICaching.h"

namespace pelluna {

/// The cache that the game uses. It keeps bundles in the data folder, and drops those that were used longest ago when
/// it grows too large.
class WebPlayerCache final : public ICaching {
 public:
  static constexpr int64_t kMaximumSpace = int64_t{1} << 30;
  static constexpr int kExpiryDays = 30;

  explicit WebPlayerCache(bool useCaching, int64_t maximumSpace = kMaximumSpace);

  bool Ready() const override { return true; }
  Ref<HttpRequest> LoadFromCacheOrDownload(const String& fileName, AssetType type, int64_t expectedFileSize,
                                           bool invalidateCache) override;
  bool IsVersionCached(const String& fileName) const override;
  void AddToCache(const String& fileName, ByteView bytes) override;
  void RemoveFromCache(const String& fileName) override;
  void Release() override;
  void ClearCache() override;

 private:
  std::string PathOf(const String& fileName) const;
  /// Drops what has expired, and then the oldest copies until `needed` more bytes fit.
  void MakeRoom(int64_t needed);

  bool useCaching;
  int64_t maximumSpace;
  int64_t spaceOccupied = 0;
  std::string folder;
};

}  // namespace pelluna
