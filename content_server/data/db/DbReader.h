#pragma once

#include <string>
#include <string_view>

#include "content_server/data/db/DbValue.h"

namespace pelluna::cms {

/// The result of a statement. It has arrived whole, so the handle may run other statements while it is being read.
class DbReader {
 public:
  virtual ~DbReader() = default;

  /// Moves to the next row, the first time to the first. False when there is none.
  virtual bool Read() = 0;

  virtual int RecordsAffected() const = 0;
  virtual int FieldCount() const = 0;
  virtual std::string_view GetName(int column) const = 0;
  virtual DbValue GetValue(int column) const = 0;
  /// Empty for NULL, "True" or "False" for a boolean, else the database's own text, which it reads back unchanged.
  virtual std::string GetText(int column) const = 0;

  /// The first column of that name, in any letter case. Throws when there is none.
  int GetOrdinal(std::string_view name) const;
};

}  // namespace pelluna::cms
