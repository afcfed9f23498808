#include "content_server/data/db/Db.h"

#include <algorithm>
#include <typeinfo>

#include "content_server/data/db/Sql.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

using Columns = std::vector<const ColDef*>;

bool TakesPart(const ColDef& column, BlobData blobs) {
  return blobs != (column.blob ? BlobData::NoBlobs : BlobData::BlobsOnly);
}

bool IsKey(const IDbObj& row, const ColDef& column) { return column.name == row.KeyColumn(); }

std::string ParameterName(std::string_view column) { return fmt::format("@{}", column); }

const Member& KeyMember(const IDbObj& row) {
  if (const Member* member = row.FindMember(row.KeyColumn())) return *member;
  throw DbNoKeyColException(ClassNameOf(typeid(row)));
}

std::string_view LevelClause(IsolationLevel level) {
  switch (level) {
    case IsolationLevel::Default: return "";
    case IsolationLevel::ReadUncommitted: return " isolation level read uncommitted";
    case IsolationLevel::ReadCommitted: return " isolation level read committed";
    case IsolationLevel::RepeatableRead: return " isolation level repeatable read";
    case IsolationLevel::Serializable: return " isolation level serializable";
  }
  throw DbTransException("Unknown isolation level");
}

std::string_view OuterJoinName(DbJoin type) {
  if (type == DbJoin::Left) return "left";
  return type == DbJoin::Right ? "right" : "full";
}

std::vector<const Member*> MembersForColumns(const IDbObj& row, const DbReader& reader) {
  std::vector<const Member*> members(reader.FieldCount());
  for (int column = 0; column < reader.FieldCount(); ++column) members[column] = row.FindMember(reader.GetName(column));
  return members;
}

void Fill(IDbObj& row, const std::vector<const Member*>& members, const DbReader& reader) {
  for (int column = 0; column < static_cast<int>(members.size()); ++column) {
    if (members[column]) members[column]->set(row, reader.GetValue(column));
  }
}

}  // namespace

const DateTime Db::kDtNull = DateTime::FromTicks(0);
const DateTime Db::kDtSysDate = DateTime::FromTicks(1);

template <typename Action>
auto Db::Translating(std::string_view commandText, Action action) {
  try {
    return action();
  } catch (const std::exception&) {
    std::rethrow_exception(GetException(commandText, std::current_exception()));
  }
}

void Db::Disconnect() noexcept {
  inTransaction = false;
  Close();
}

std::unique_ptr<Db> Db::Clone() const {
  std::unique_ptr<Db> copy = Copy();
  copy->Connect(connectionString);
  copy->tables = tables;
  return copy;
}

const TblDef& Db::GetTable(std::string_view table) const {
  const auto found = tables->find(table);
  if (found == tables->end()) throw DbTableException(table);
  return found->second;
}

DbParameter Db::GetNewParameter(std::string_view table, std::string_view column, DbValue value,
                                std::string_view name) const {
  return {ParameterName(name.empty() ? column : name), std::move(value), GetTable(table).Require(column).type};
}

// Transactions

void Db::BeginTransaction(IsolationLevel level) {
  if (inTransaction) throw DbTransException("Transaction already in place");
  Update(fmt::format("begin{}", LevelClause(level)));
  inTransaction = true;
}

void Db::Commit() {
  if (!inTransaction) throw DbTransException("No transaction to commit");
  Translating("commit", [&] { CommitWork(); });
}

void Db::Rollback() {
  if (!inTransaction) throw DbTransException("No transaction to rollback");
  RollbackWork();
}

void Db::EndTransaction() {
  if (!inTransaction) throw DbTransException("No transaction to end");
  RollbackWork();
  inTransaction = false;
}

void Db::Recoverably(const std::function<void()>& statements) {
  if (!HasOpenWork()) return statements();
  Update("savepoint recoverable");
  try {
    statements();
  } catch (const std::exception&) {
    if (HasOpenWork()) {
      Update("rollback to savepoint recoverable");
      Update("release savepoint recoverable");
    }
    throw;
  }
  Update("release savepoint recoverable");
}

// Values

bool Db::IsWritable(const Member* member, const ColDef& column) const {
  if (!member) return false;
  return member->mark != MemberMark::ReadOnly ||
         std::find(forcedFields.begin(), forcedFields.end(), column.name) != forcedFields.end();
}

DbValue Db::ParameterValue(const IDbObj& row, const ColDef& column) const {
  const Member* member = row.FindMember(column.name);
  if (!IsWritable(member, column)) return {};
  DbValue value = member->get(row);
  const DateTime* time = value.If<DateTime>();
  return column.nullable && time && *time == kDtNull ? DbValue() : value;
}

std::string Db::ValueExpression(const IDbObj& row, const ColDef& column, Parameters& parameters) const {
  if (const Member* member = column.datetime ? row.FindMember(column.name) : nullptr) {
    const DbValue value = member->get(row);
    const DateTime* time = value.If<DateTime>();
    if (time && *time == kDtSysDate) return GetSysDateFunction();
    if (time && *time == kDtNull) return "null";
  }
  parameters.push_back({ParameterName(column.name), ParameterValue(row, column), column.type});
  return parameters.back().name;
}

Condition Db::GenWhere(const IDbObj& row, DbValue keyValue) const {
  const ColDef& key = GetTable(row.Table()).Require(row.KeyColumn());
  const std::string name = ParameterName(key.name);
  return Condition(fmt::format("{} = {}", key.name, name), {{name, std::move(keyValue), key.type}});
}

// Inserts

void Db::Insert(IDbObj& row, BlobData blobs, bool forcedInsert) {
  Columns columns;
  for (const ColDef& column : GetTable(row.Table()).columns) {
    if (row.IsIdentity() && !forcedInsert && IsKey(row, column)) continue;
    if (TakesPart(column, blobs) && IsWritable(row.FindMember(column.name), column)) columns.push_back(&column);
  }
  InsertColumns(row, columns, forcedInsert);
}

void Db::Insert(IDbObj& row, const FieldNames& fields, BlobData blobs) {
  const TblDef& table = GetTable(row.Table());
  Columns columns;
  for (const std::string& field : fields) {
    const ColDef& column = table.Require(field);
    if (TakesPart(column, blobs) && !(row.IsIdentity() && IsKey(row, column))) columns.push_back(&column);
  }
  InsertColumns(row, columns, false);
}

void Db::InsertColumns(IDbObj& row, const Columns& columns, bool forcedInsert) {
  FieldNames names;
  FieldNames values;
  Parameters parameters;
  for (const ColDef* column : columns) {
    names.push_back(Sql::Quote(column->name));
    values.push_back(ValueExpression(row, *column, parameters));
  }
  Insert(row, GenFieldList(names), GenFieldList(values), std::move(parameters), forcedInsert);
}

void Db::Insert(IDbObj& row, std::string_view fieldList, std::string_view valueList, Parameters parameters,
                bool forcedInsert) {
  const TblDef& table = GetTable(row.Table());
  DbCommand command{fmt::format("insert into {} ({}) values ({})", table.name, fieldList, valueList),
                    std::move(parameters)};

  if (!row.KeyColumn().empty() && !row.IsIdentity()) {
    const std::string keyName = ParameterName(row.KeyColumn());
    const auto key =
        std::find_if(command.parameters.begin(), command.parameters.end(),
                     [&](const DbParameter& parameter) { return Text::EqualsIgnoreCase(parameter.name, keyName); });
    if (key == command.parameters.end()) throw DbNoKeyColException(ClassNameOf(typeid(row)));
    const Member& member = KeyMember(row);
    if (!row.SetKeyValue(1)) throw DbInsertMaxTriesException(table.name, 1);
    key->value = member.get(row);
  }

  const bool readsKeyBack = row.IsIdentity() && !forcedInsert;
  if (readsKeyBack) command.text += GetLastInsertIdFunction(row);
  Translating(command.text, [&] {
    const auto reader = Execute(command);
    if (readsKeyBack && reader->Read()) KeyMember(row).set(row, reader->GetValue(0));
  });
}

void Db::Insert(std::string_view table, const FieldNames& fields, const FieldNames& values, Parameters parameters) {
  Update(fmt::format("insert into {} ({}) values ({})", table, GenFieldList(fields), GenFieldList(values)),
         std::move(parameters));
}

// Updates

int Db::Update(const IDbObj& row, BlobData blobs) {
  const ColDef& key = GetTable(row.Table()).Require(row.KeyColumn());
  Condition byKey = GenWhere(row, ParameterValue(row, key));
  byKey.where = fmt::format("{} = {}", Sql::Quote(key.name), ParameterName(key.name));
  return Update(row, std::move(byKey), blobs);
}

int Db::Update(const IDbObj& row, Condition condition, BlobData blobs) {
  Columns columns;
  for (const ColDef& column : GetTable(row.Table()).columns) {
    if (IsKey(row, column) || !TakesPart(column, blobs)) continue;
    const Member* member = row.FindMember(column.name);
    if (member && member->mark != MemberMark::ReadOnly) columns.push_back(&column);
  }
  return UpdateColumns(row, columns, std::move(condition));
}

int Db::Update(const IDbObj& row, const FieldNames& fields, BlobData blobs) {
  const ColDef& key = GetTable(row.Table()).Require(row.KeyColumn());
  return Update(row, fields, GenWhere(row, ParameterValue(row, key)), blobs);
}

int Db::Update(const IDbObj& row, const FieldNames& fields, Condition condition, BlobData blobs) {
  const TblDef& table = GetTable(row.Table());
  Columns columns;
  for (const std::string& field : fields) {
    const ColDef& column = table.Require(field);
    if (!IsKey(row, column) && TakesPart(column, blobs)) columns.push_back(&column);
  }
  return UpdateColumns(row, columns, std::move(condition));
}

int Db::UpdateColumns(const IDbObj& row, const Columns& columns, Condition condition) {
  FieldNames assignments;
  for (const ColDef* column : columns) {
    assignments.push_back(
        fmt::format("{} = {}", Sql::Quote(column->name), ValueExpression(row, *column, condition.parameters)));
  }
  return Update(row, GenFieldList(assignments), std::move(condition));
}

int Db::Update(const IDbObj& row, std::string_view assignments, Condition condition) {
  return Update(fmt::format("update {} set {} where {}", GetTable(row.Table()).name, assignments, condition.where),
                std::move(condition.parameters));
}

int Db::Update(std::string sql, Parameters parameters) {
  return Fetch(std::move(sql), std::move(parameters))->RecordsAffected();
}

// Deletes

int Db::Delete(const IDbObj& row) {
  const Member* key = row.FindMember(row.KeyColumn());
  return Delete(row, key ? key->get(row) : DbValue());
}

int Db::Delete(const IDbObj& prototype, DbValue keyValue) {
  return Delete(prototype, GenWhere(prototype, std::move(keyValue)));
}

int Db::Delete(const IDbObj& prototype, Condition condition) {
  return Delete(GetTable(prototype.Table()).name, std::move(condition));
}

int Db::Delete(std::string_view table, Condition condition) {
  return Update(fmt::format("delete from {} where {}", table, condition.where), std::move(condition.parameters));
}

// Fetches

void Db::Fetch(IDbObj& row, BlobData blobs) { Fetch(row, GenWhere(row, KeyMember(row).get(row)), blobs); }

void Db::Fetch(IDbObj& row, const FieldNames& fields) { Fetch(row, fields, GenWhere(row, KeyMember(row).get(row))); }

void Db::Fetch(IDbObj& row, Condition condition, BlobData blobs) {
  FetchFirst(row, Select(row, GetFieldListFromTable(row, blobs, false), std::move(condition)));
}

void Db::Fetch(IDbObj& row, const FieldNames& fields, Condition condition) {
  FetchFirst(row, Select(row, GenFieldList(fields), std::move(condition)));
}

void Db::Fetch(IDbObj& row, const Join& join, BlobData blobs) {
  if (join.keyValue.IsNull() && join.condition.where.empty()) {
    throw DbParamException("one or both of 'keyvalue' and 'where' must be specified");
  }
  FetchFirst(row, Select(row, join, blobs));
}

std::unique_ptr<DbReader> Db::Fetch(std::string sql, Parameters parameters) {
  return Fetch(DbCommand{std::move(sql), std::move(parameters)});
}

std::unique_ptr<DbReader> Db::Fetch(const DbCommand& query) {
  return Translating(query.text, [&] { return Execute(query); });
}

void Db::FetchFirst(IDbObj& row, const DbCommand& query) {
  Translating(query.text, [&] {
    const auto reader = Execute(query);
    if (!reader->Read()) throw DbNotFoundException(query.text);
    PutData(row, *reader);
  });
}

int Db::FetchMany(const RowList& rows, Condition condition, BlobData blobs) {
  const IDbObj& prototype = rows.Prototype();
  return FetchMany(rows, Select(prototype, GetFieldListFromTable(prototype, blobs, false), std::move(condition)));
}

int Db::FetchMany(const RowList& rows, const FieldNames& fields, Condition condition) {
  return FetchMany(rows, Select(rows.Prototype(), GenFieldList(fields), std::move(condition)));
}

int Db::FetchMany(const RowList& rows, const Join& join, BlobData blobs) {
  return FetchMany(rows, Select(rows.Prototype(), join, blobs));
}

int Db::FetchMany(const RowList& rows, const DbCommand& query) {
  Translating(query.text, [&] { PutRows(rows, *Execute(query)); });
  return rows.Count();
}

void Db::PutRows(const RowList& rows, DbReader& reader) {
  if (!reader.Read()) return;
  const auto members = MembersForColumns(rows.Prototype(), reader);
  do {
    Fill(rows.Append(), members, reader);
  } while (reader.Read());
}

void Db::PutData(IDbObj& row, const DbReader& reader) { Fill(row, MembersForColumns(row, reader), reader); }

DbCommand Db::Select(const IDbObj& row, std::string_view fieldList, Condition condition) const {
  std::string text = fmt::format("select {} from {}", fieldList, GetTable(row.Table()).name);
  if (!condition.where.empty()) text += " where " + condition.where;
  return {std::move(text), std::move(condition.parameters)};
}

DbCommand Db::Select(const IDbObj& row, const Join& join, BlobData blobs) const {
  const std::string& table = GetTable(row.Table()).name;
  std::string fields = join.fields.empty() ? GetFieldListFromTable(row, blobs, true) : GenFieldList(join.fields, table);
  if (!join.joinFields.empty()) fields += ", " + GenFieldList(join.joinFields, join.joinTable);
  DbCommand query{fmt::format("select {} from {}", fields, table), join.condition.parameters};

  FieldNames terms;
  for (const auto& [own, foreign] : join.foreignKeys) {
    terms.push_back(fmt::format("{}.{} = {}.{} ", table, own, join.joinTable, foreign));
  }
  if (join.type == DbJoin::Inner) {
    query.text += ", " + join.joinTable;
  } else {
    if (!join.joinCondition.empty()) terms.push_back(join.joinCondition);
    query.text +=
        fmt::format(" {} outer join {} on {}", OuterJoinName(join.type), join.joinTable, Text::Join(" and ", terms));
    terms.clear();
  }

  if (!join.keyValue.IsNull()) {
    const Condition byKey = GenWhere(row, join.keyValue);
    terms.push_back(fmt::format("{}.{}", table, byKey.where));
    query.parameters.push_back(byKey.parameters.front());
  }
  if (!join.condition.where.empty()) terms.push_back(fmt::format("({})", join.condition.where));
  if (!terms.empty()) query.text += " where " + Text::Join(" and ", terms);
  return query;
}

std::string Db::GetFieldListFromTable(const IDbObj& row, BlobData blobs, bool forJoin) const {
  const TblDef& table = GetTable(row.Table());
  FieldNames fields;
  for (const ColDef& column : table.columns) {
    if (TakesPart(column, blobs)) fields.push_back(Sql::Quote(column.name));
  }
  return GenFieldList(fields, forJoin ? std::string_view(table.name) : std::string_view());
}

std::string Db::GenFieldList(const FieldNames& fields, std::string_view prefix) {
  std::string list;
  for (const std::string& field : fields) {
    if (!list.empty()) list += ", ";
    if (!prefix.empty()) list.append(prefix).append(".");
    list += field;
  }
  return list;
}

}  // namespace pelluna::cms
