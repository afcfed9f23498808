#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>

#include "core/time/DateTime.h"

namespace pelluna {

/// An entry of a LxpTimeReleaseCache. It never expires, or at a fixed local time, or a while after its last use.
class LxpCacheKey {
 public:
  void SetAsFinite(DateTime moment);
  void SetAsFinite(TimeSpan sinceLastUse);
  void SetAsInfinite() { SetAsFinite(DateTime::MaxValue()); }
  bool IsInfinite() const { return expiryTime == DateTime::MaxValue(); }
  /// Counts a use, which postpones a sliding expiry.
  void Update();

  std::any value;
  int accessCount = 0;
  DateTime expiryTime = DateTime::MaxValue();

 private:
  TimeSpan timeToLive;
  bool updateExpiry = false;
};

/// Objects by key, of which a thread of its own drops the expired ones once a minute. Any thread may use it between
/// AquireBatchLock and ReleaseBatchLock; without the lock, reading and writing throw InvalidOperationError.
class LxpTimeReleaseCache {
 public:
  static constexpr int kTimerIntervalMs = 60000;

  LxpTimeReleaseCache();

  void AquireBatchLock();
  void ReleaseBatchLock();
  bool HasLock() const { return holder == std::this_thread::get_id(); }

  /// Throws OutOfRangeError for an absent key.
  std::any Get(const std::string& key);
  /// A new entry never expires; one that exists keeps its expiry.
  void AddOrUpdate(const std::string& key, std::any value);
  void AddOrUpdate(const std::string& key, std::any value, DateTime expiry);
  void AddOrUpdate(const std::string& key, std::any value, TimeSpan sinceLastUse);
  // These two take the lock themselves.
  void Remove(const std::string& key);
  bool ContainsKey(const std::string& key) const;

  /// Drops what has expired by then, but gives way to a thread that waits for the lock.
  void RunPurge(DateTime time);

 private:
  void RequireLock() const;
  /// Changes an entry, which is made if need be, and keeps the order of expiry in step.
  void Change(const std::string& key, const std::function<void(LxpCacheKey&)>& change);
  void RunTimer(const std::stop_token& stop);

  std::unordered_map<std::string, LxpCacheKey> indexStorage;
  std::set<std::pair<DateTime, std::string>> sortedStorage;
  mutable std::recursive_mutex cacheLock;
  std::atomic<int> lockWaitCount = 0;
  std::atomic<std::thread::id> holder;
  int lockDepth = 0;
  /// Last, so that it stops before the rest is destroyed.
  std::jthread timer;
};

}  // namespace pelluna
