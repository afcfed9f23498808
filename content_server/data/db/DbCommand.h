#pragma once

#include <string>
#include <vector>

#include "content_server/data/db/DbValue.h"

namespace pelluna::cms {

/// How a parameter is declared to the database. Text takes the type that the statement expects in its place, as a
/// quoted literal would.
enum class DbType { Inferred = 0, Int64 = 1, Int32 = 2, Text = 3, Blob = 4, Bool, Float, Double, DateTime };

/// A value that a statement refers to by name, such as "@objectid".
struct DbParameter {
  std::string name;
  DbValue value = {};
  DbType type = DbType::Inferred;
};

using Parameters = std::vector<DbParameter>;

/// A statement with its values.
struct DbCommand {
  std::string text;
  Parameters parameters = {};
};

/// SQL condition text, written by the program, and the values that it refers to.
struct Condition {
  explicit Condition(std::string where = {}, Parameters parameters = {})
      : where(std::move(where)), parameters(std::move(parameters)) {}

  std::string where;
  Parameters parameters;
};

}  // namespace pelluna::cms
