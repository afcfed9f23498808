/*
 * Stores values by key in indexStorage and, for those that can expire, a pair of expiry time and
 * key in sortedStorage, whose front is therefore the next to go. Reads and writes run under the
 * batch lock and pass through Change, which keeps both in step. The timer thread purges from the
 * front, and until it does an expired entry can still be read.
 */
#include "client/shell/assets/LxpTimeReleaseCache.h"

#include <condition_variable>

#include "core/diagnostics/Error.h"
#include "core/time/Clock.h"

namespace pelluna {

void LxpCacheKey::SetAsFinite(DateTime moment) {
  updateExpiry = false;
  expiryTime = moment;
}

// With ten minutes, an entry stored at 12:00 expires at 12:10; a Get at 12:07 moves that to 12:17.
void LxpCacheKey::SetAsFinite(TimeSpan sinceLastUse) {
  timeToLive = sinceLastUse;
  updateExpiry = true;
  expiryTime = Clock::Now() + timeToLive;
}

void LxpCacheKey::Update() {
  ++accessCount;
  if (updateExpiry) expiryTime = Clock::Now() + timeToLive;
}

LxpTimeReleaseCache::LxpTimeReleaseCache() : timer([this](const std::stop_token& stop) { RunTimer(stop); }) {}

void LxpTimeReleaseCache::RunTimer(const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any sleeper;
  std::unique_lock lock(mutex);
  // The wait returns false after a full interval, which leads to a purge, and true as soon as a
  // stop is requested, which ends the loop.
  const auto isStopped = [&] { return stop.stop_requested(); };
  while (!sleeper.wait_for(lock, stop, std::chrono::milliseconds(kTimerIntervalMs), isStopped)) RunPurge(Clock::Now());
}

void LxpTimeReleaseCache::AquireBatchLock() {
  // Counted before blocking, so that a running purge sees the waiting thread and stops early.
  ++lockWaitCount;
  cacheLock.lock();
  --lockWaitCount;
  ++lockDepth;
  holder = std::this_thread::get_id();
}

void LxpTimeReleaseCache::ReleaseBatchLock() {
  RequireLock();
  // The lock can be taken repeatedly by one thread, so the holder is cleared at the last release
  // only, and before unlocking, or it could wipe out the next holder's id.
  if (--lockDepth == 0) holder = std::thread::id();
  cacheLock.unlock();
}

void LxpTimeReleaseCache::RequireLock() const {
  if (!HasLock()) throw InvalidOperationError("Please AquireBatchLock() first");
}

std::any LxpTimeReleaseCache::Get(const std::string& key) {
  RequireLock();
  // Tested first because Change would create the missing entry.
  if (!indexStorage.contains(key)) throw OutOfRangeError("Nothing is cached as '{}'", key);
  Change(key, &LxpCacheKey::Update);
  return indexStorage.at(key).value;
}

void LxpTimeReleaseCache::AddOrUpdate(const std::string& key, std::any value) {
  Change(key, [&](LxpCacheKey& entry) { entry.value = std::move(value); });
}

void LxpTimeReleaseCache::AddOrUpdate(const std::string& key, std::any value, DateTime expiry) {
  AddOrUpdate(key, std::move(value));
  Change(key, [&](LxpCacheKey& entry) { entry.SetAsFinite(expiry); });
}

void LxpTimeReleaseCache::AddOrUpdate(const std::string& key, std::any value, TimeSpan sinceLastUse) {
  AddOrUpdate(key, std::move(value));
  Change(key, [&](LxpCacheKey& entry) { entry.SetAsFinite(sinceLastUse); });
}

void LxpTimeReleaseCache::Change(const std::string& key, const std::function<void(LxpCacheKey&)>& change) {
  RequireLock();
  LxpCacheKey& entry = indexStorage[key];
  // The pair is found by its old expiry, so it must go before the change.
  sortedStorage.erase({entry.expiryTime, key});
  change(entry);
  if (!entry.IsInfinite()) sortedStorage.emplace(entry.expiryTime, key);
}

void LxpTimeReleaseCache::Remove(const std::string& key) {
  const std::lock_guard lock(cacheLock);
  if (const auto entry = indexStorage.extract(key)) sortedStorage.erase({entry.mapped().expiryTime, key});
}

bool LxpTimeReleaseCache::ContainsKey(const std::string& key) const {
  const std::lock_guard lock(cacheLock);
  return indexStorage.contains(key);
}

void LxpTimeReleaseCache::RunPurge(DateTime time) {
  const std::lock_guard lock(cacheLock);
  while (lockWaitCount == 0 && !sortedStorage.empty() && sortedStorage.begin()->first <= time) {
    // The key is read from the sorted pair, so that pair is erased last.
    indexStorage.erase(sortedStorage.begin()->second);
    sortedStorage.erase(sortedStorage.begin());
  }
}

}  // namespace pelluna
