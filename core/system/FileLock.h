#pragma once

#include <string>
#include <string_view>

namespace pelluna {

/// An advisory lock on a file of its own, which the processes that share a profile take around reading and rewriting
/// a file there, so that none of them writes over what another has just written. Held until it goes; a process that
/// dies lets go of it. Throws IoError when the lock file cannot be made.
class FileLock {
 public:
  /// Waits until the lock is held.
  explicit FileLock(std::string_view path);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  int descriptor;
};

}  // namespace pelluna
