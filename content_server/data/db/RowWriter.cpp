/*
 * Gathers quoted names and parameter names in two parallel lists, which Insert and Update join
 * into a statement.
 */
#include "content_server/data/db/RowWriter.h"

#include "content_server/data/db/Sql.h"

namespace pelluna::cms {

RowWriter& RowWriter::Set(std::string_view column, DbValue value) {
  columns.push_back(Sql::Name(column));
  values.push_back(Sql::Bind(parameters, std::move(value)));
  return *this;
}

DbCommand RowWriter::Insert() const {
  if (IsEmpty()) return {fmt::format("insert into {} default values", table)};
  return {fmt::format("insert into {} ({}) values ({})", table, Db::GenFieldList(columns), Db::GenFieldList(values)),
          parameters};
}

// Needs at least one column, since SQL takes no empty set list. Set numbers its parameters from
// @p0, so the condition must use other names for its own values.
DbCommand RowWriter::Update(Condition condition) const {
  FieldNames assignments;
  for (size_t i = 0; i < columns.size(); ++i) assignments.push_back(fmt::format("{} = {}", columns[i], values[i]));
  condition.parameters.insert(condition.parameters.end(), parameters.begin(), parameters.end());
  return {fmt::format("update {} set {} where {}", table, Db::GenFieldList(assignments), condition.where),
          std::move(condition.parameters)};
}

}  // namespace pelluna::cms
