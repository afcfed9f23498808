#pragma once

#include <cstdint>
#include <string>

#include "client/shell/assets/AssetType.h"
#include "core/data/Bytes.h"
#include "core/text/String.h"

namespace pelluna {

/// Keeps downloads on the device. A file name is an asset's delivery id. A cache that cannot be written is no error:
/// it just holds nothing.
class ICaching : public Counted {
 public:
  virtual bool Ready() const = 0;
  /// The request for one attempt, not yet sent: for the copy if there is a usable one, else for the server.
  virtual Ref<HttpRequest> LoadFromCacheOrDownload(const String& fileName, AssetType type, int64_t expectedFileSize,
                                                   bool invalidateCache) = 0;
  virtual bool IsVersionCached(const String& fileName) const = 0;
  /// Does nothing when there is a copy already.
  virtual void AddToCache(const String& fileName, ByteView bytes) = 0;
  virtual void RemoveFromCache(const String& fileName) = 0;
  virtual void Release() = 0;
  virtual void ClearCache() = 0;

 protected:
  static String DownloadAddress(const String& fileName);
  /// The server's copy. Its address comes from the server, so it may lead to http and https only.
  static Ref<HttpRequest> Download(const String& fileName);
  /// A delivery id comes from the server, so it is encoded before it names a file.
  static std::string CopyName(const String& fileName);
};

}  // namespace pelluna
