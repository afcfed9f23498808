#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/data/Json.h"

namespace pelluna::sandbox {

/// What the world's files say, parsed once for each text that a file has: every sandbox that a process starts reads
/// the same files. A file whose text has changed since is parsed again.
class ParsedFiles {
 public:
  using Parse = std::function<Json(const std::string& text)>;

  /// Throws what `parse` throws, and IoError when the file cannot be read.
  static std::shared_ptr<const Json> Read(const std::string& path, const Parse& parse);
  /// How often a file had to be parsed, for all files.
  static int Parses();
};

}  // namespace pelluna::sandbox
