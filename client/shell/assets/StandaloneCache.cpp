/*
 * Serves assets from a folder of copies and records in an index file when each was last used. The
 * constructor merges the index into accessTimes and drops copies that have gone unused too long.
 * Later uses update accessTimes first and reach the index by an appended line or an occasional
 * full rewrite. Index reads and writes happen under a file lock, because several running games may
 * share the folder.
 */
#include "client/shell/assets/StandaloneCache.h"

#include "core/diagnostics/Log.h"
#include "core/system/FileLock.h"
#include "core/system/Files.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Profile.h"
#include "engine/platform/StoredSettings.h"

namespace pelluna {
namespace {

constexpr const char* kLastAccessSetting = "LastAccess";
constexpr int kMinutesBetweenRewrites = 5;

std::string IndexLine(const std::string& name, DateTime time) { return fmt::format("{} {}\n", name, time.Ticks()); }

}  // namespace

StandaloneCache::StandaloneCache(bool useCaching) : useCaching(useCaching) {
  try {
    cacheFilePath = Profile::CacheFolder() + "/Cache/";
    fileCacheIndex = cacheFilePath + "Index.txt";
    // Read before the setting is overwritten, so this is the time of the previous start, or now if
    // there is none. Expiry is measured against it, so time during which the game was not started
    // does not age the copies.
    lastAccess = DateTime::TryParse(StoredSettings::GetString(kLastAccessSetting).View()).value_or(Clock::Now());
    StoredSettings::SetString(kLastAccessSetting, Clock::Now().ToString());
    // The lock file lies in this folder, so the folder must exist before UpdateIndex.
    Files::CreateFolder(cacheFilePath);
    UpdateIndex();
    Log::Info("Cache path: {}", cacheFilePath);
  } catch (const Error& error) {
    Log::Info("Cache is not usable with error: {}", error.what());
    Log::Info("Cache is disabled");
    // The parameter hides the member of the same name, so "this" is needed to switch the cache
    // off.
    this->useCaching = false;
  }
}

Ref<HttpRequest> StandaloneCache::LoadFromCacheOrDownload(const String& fileName, AssetType, int64_t expectedFileSize,
                                                          bool invalidateCache) {
  if (!useCaching || !IsVersionCached(fileName)) return Download(fileName);

  const std::string name = CopyName(fileName);
  const int64_t size = Files::Size(cacheFilePath + name);
  // An expected size of zero or less is not compared. With 2048 expected, a copy of 1000 bytes is
  // deleted and downloaded again; an empty copy never counts as usable.
  if (invalidateCache || size == 0 || (expectedFileSize > 0 && expectedFileSize != size)) {
    RemoveCopy(name);
    Log::Info(" File corruption detected, redownload: {} expected file size = {}", DownloadAddress(fileName),
              expectedFileSize);
    return Download(fileName);
  }
  // Looked up before Set, which would make every name known. A copy without an entry, perhaps
  // added by another running game, needs its line at once; for a known one only the time changes,
  // which can wait for a rewrite.
  const bool known = accessTimes.Contains(name);
  accessTimes.Set(name, Clock::Now());
  known ? SaveIndex() : AppendLine(name, Clock::Now());
  return HttpRequest::Get(HttpRequest::FileAddress(cacheFilePath + name));
}

bool StandaloneCache::IsVersionCached(const String& fileName) const {
  return Files::Exists(cacheFilePath + CopyName(fileName));
}

void StandaloneCache::AddToCache(const String& fileName, ByteView bytes) {
  if (!useCaching || IsVersionCached(fileName)) return;
  const std::string name = CopyName(fileName);
  // The copy is written before its entry, so a failed write leaves no entry behind. A failure is
  // only logged, and the asset is simply not cached.
  try {
    Files::WriteBytes(cacheFilePath + name, bytes);
    accessTimes.Set(name, Clock::Now());
    AppendLine(name, Clock::Now());
  } catch (const IoError& error) {
    Log::Warning("{}", error.what());
  }
}

void StandaloneCache::ClearCache() { throw NotImplementedError(); }

void StandaloneCache::UpdateIndex() {
  // Held from reading to writing, so that a line appended by another game in between is not lost.
  // ReadIndex and WriteIndex take no lock themselves and rely on their callers for it.
  const FileLock lock(IndexLock());
  ReadIndex();
  for (const std::string& name : accessTimes.Keys()) {
    if (lastAccess - accessTimes.At(name) > TimeSpan::FromDays(kCacheExpiryDays)) RemoveCopy(name);
  }
  WriteIndex();
}

void StandaloneCache::SaveIndex() {
  // After a rewrite at 12:00, uses up to and including 12:05 stay in memory only, and the first
  // one later writes them all. From here on lastAccess is the time of the last rewrite.
  if (Clock::Now() <= lastAccess.AddMinutes(kMinutesBetweenRewrites)) return;
  const FileLock lock(IndexLock());
  ReadIndex();
  WriteIndex();
  lastAccess = Clock::Now();
}

void StandaloneCache::ReadIndex() {
  // Another copy of the game on the same profile may have added copies, used them or removed them since this one last
  // read the index. The later of two times of access holds, and a line goes with its copy.
  for (const String& line : Text::Lines(Files::TryReadText(fileCacheIndex).value_or(""))) {
    // A line is a name, a blank and the ticks; the name is encoded, so it contains no blank of its
    // own.
    const List<String> pieces = Text::Split(line.View(), ' ');
    const auto ticks = pieces.Count() > 1 ? Parse::TryInt64(pieces[1].View()) : std::nullopt;
    // A damaged line is passed over, and the rest of the index holds.
    if (!ticks || *ticks < 0 || *ticks > DateTime::kMaxTicks || !Files::IsPlainName(pieces[0].View())) continue;
    const std::string& name = pieces[0].Str();
    const DateTime time = DateTime::FromTicks(*ticks);
    // This also settles repeated lines for one name, which appending can produce: of ticks 500 and
    // 800, 800 remains in either order.
    if (!accessTimes.Contains(name) || accessTimes.At(name) < time) accessTimes.Set(name, time);
  }
  for (const std::string& name : accessTimes.Keys()) {
    if (!Files::Exists(cacheFilePath + name)) accessTimes.Remove(name);
  }
}

void StandaloneCache::WriteIndex() const {
  std::string index;
  for (const auto& [name, time] : accessTimes) index += IndexLine(name, time);
  Files::WriteText(fileCacheIndex, index);
}

void StandaloneCache::AppendLine(const std::string& name, DateTime time) const {
  // Under the lock, so that the line cannot go to an index that another copy of the game is replacing.
  const FileLock lock(IndexLock());
  Files::AppendText(fileCacheIndex, IndexLine(name, time));
}

std::string StandaloneCache::IndexLock() const { return cacheFilePath + "Index.lock"; }

// Leaves the index file alone. A line that remains there is dropped by the next ReadIndex if the
// copy is still absent.
void StandaloneCache::RemoveCopy(const std::string& name) {
  Files::Delete(cacheFilePath + name);
  accessTimes.Remove(name);
}

}  // namespace pelluna
