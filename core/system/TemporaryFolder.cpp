/*
 * Makes a uniquely named folder under the system's temporary folder and deletes it in the
 * destructor.
 */
#include "core/system/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "core/diagnostics/Error.h"
#include "core/system/Files.h"

namespace pelluna {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "pelluna-XXXXXX") {
  // mkdtemp replaces the X's in `path` itself, which then holds the real name.
  if (!mkdtemp(path.data())) throw IoError("Cannot create {}", path);
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal goes unreported.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::PathOf(std::string_view name) const { return Files::Join(path, name); }

}  // namespace pelluna
