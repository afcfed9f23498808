#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/data/Bytes.h"

struct sqlite3;

namespace pelluna::sandbox {

/// One SQLite table of byte strings by name and owner, which this process alone has open. Failures throw IoError.
class Database {
 public:
  /// An empty path is a database in memory.
  explicit Database(const std::string& path);

  std::optional<Bytes> Read(const std::string& name, int64_t owner);
  void Write(const std::string& name, int64_t owner, ByteView bytes);
  void DeleteOwner(int64_t owner);
  void InTransaction(const std::function<void()>& changes);

 private:
  /// Gives the first column of the first row, if there is one. ?1, ?2 and ?3 are the other arguments.
  std::optional<Bytes> Run(const char* sql, int64_t owner = 0, const std::string& name = {}, ByteView bytes = {});

  std::string path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace pelluna::sandbox
