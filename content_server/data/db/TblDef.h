#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content_server/data/db/DbCommand.h"

namespace pelluna::cms {

/// A column, as the database describes it.
struct ColDef {
  std::string name;
  bool nullable = false;
  DbType type = DbType::Text;
  int len = 0;
  bool blob = false;
  bool varlen = false;
  bool datetime = false;
};

/// A table or view, as the database describes it.
struct TblDef {
  /// As it is written into SQL.
  std::string name;
  std::vector<ColDef> columns;

  /// The column of that name, in any letter case, or null.
  const ColDef* Find(std::string_view column) const;
  /// The same, but throws DbColumnException.
  const ColDef& Require(std::string_view column) const;
};

/// By schema-qualified name.
using TableDefinitions = std::map<std::string, TblDef, std::less<>>;

}  // namespace pelluna::cms
