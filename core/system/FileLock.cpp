/*
 * Takes an exclusive flock on a file that it creates when needed, and holds it through an open
 * descriptor.
 */
#include "core/system/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/diagnostics/Error.h"
#include "core/system/Files.h"

namespace pelluna {

FileLock::FileLock(std::string_view path) {
  Files::CreateFolder(Files::FolderOf(path));
  const std::string name(path);
  descriptor = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) throw IoError("Cannot open {}: {}", name, std::strerror(errno));
  while (flock(descriptor, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // Kept because close may change errno.
    const int error = errno;
    close(descriptor);
    throw IoError("Cannot lock {}: {}", name, std::strerror(error));
  }
}

// Closing releases the lock. The file stays, since a process that waits has that very file open.
FileLock::~FileLock() { close(descriptor); }

}  // namespace pelluna
