#pragma once

#include <string>
#include <string_view>

#include "content_server/data/db/Db.h"

namespace pelluna::cms {

/// Builds the insert or update of a row that no record class stands for. The names come from definitions.
class RowWriter {
 public:
  /// The table as Sql::Name gives it.
  explicit RowWriter(std::string quotedTable) : table(std::move(quotedTable)) {}

  RowWriter& Set(std::string_view column, DbValue value);
  bool IsEmpty() const { return columns.empty(); }

  /// Without any column, inserts a row of default values.
  DbCommand Insert() const;
  DbCommand Update(Condition condition) const;

 private:
  std::string table;
  FieldNames columns;
  FieldNames values;
  Parameters parameters;
};

}  // namespace pelluna::cms
