#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_server/data/db/DbCommand.h"
#include "content_server/data/db/DbException.h"
#include "content_server/data/db/DbReader.h"
#include "content_server/data/db/IDbObj.h"
#include "content_server/data/db/ObjectCache.h"
#include "content_server/data/db/TblDef.h"

namespace pelluna::cms {

/// Which columns an operation takes.
enum class BlobData { NoBlobs, BlobsOnly, AllData };

enum class DbJoin { Inner, Left, Right, Full };

enum class IsolationLevel {
  Default = -1,
  ReadUncommitted = 0x100,
  ReadCommitted = 0x1000,
  RepeatableRead = 0x10000,
  Serializable = 0x100000
};

using FieldNames = std::vector<std::string>;

/// A fetch from a row object's table joined with a second one.
struct Join {
  /// Null: any key.
  DbValue keyValue = {};
  /// Empty: every column of the row object's table.
  FieldNames fields = {};
  std::string joinTable;
  FieldNames joinFields = {};
  /// Pairs of own column and column of the joined table.
  std::vector<std::pair<std::string, std::string>> foreignKeys;
  /// Added to the "on" clause of an outer join.
  std::string joinCondition = {};
  DbJoin type = DbJoin::Inner;
  Condition condition = Condition();
};

/// The list that a fetch of many rows appends to. Any vector of row objects converts to it.
class RowList {
 public:
  template <typename T>
  RowList(std::vector<T>& rows)
      : Prototype([]() -> const IDbObj& {
          static const T prototype;
          return prototype;
        }),
        Append([&rows]() -> IDbObj& { return rows.emplace_back(); }),
        Count([&rows] { return static_cast<int>(rows.size()); }) {}

  const std::function<const IDbObj&()> Prototype;
  const std::function<IDbObj&()> Append;
  const std::function<int()> Count;
};

/// A database handle: one connection, at most one transaction, and the mapping between row objects and SQL.
/// Used by one thread at a time. Statement and condition texts come from the program; every value is a parameter.
class Db {
 public:
  /// "No date": written as NULL.
  static const DateTime kDtNull;
  /// "Now": written as the database's current time.
  static const DateTime kDtSysDate;

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  virtual ~Db() = default;

  virtual void Connect(std::string_view connectionString) = 0;
  /// Reads the table definitions.
  virtual void InitSchema(bool includeViews) = 0;
  /// Rolls back an open transaction and gives the connection up. Destroying the handle does the same.
  void Disconnect() noexcept;
  /// Another handle on the same database. It shares the table definitions and nothing else.
  std::unique_ptr<Db> Clone() const;

  ICache& GetCache() { return cache; }
  /// Columns whose read-only mark an insert ignores.
  void SetForcedFields(FieldNames fields) { forcedFields = std::move(fields); }
  /// Throws DbTableException when there is no such table.
  const TblDef& GetTable(std::string_view table) const;

  // Transactions. DbTrans makes these calls in the right order.
  void BeginTransaction(IsolationLevel level = IsolationLevel::Default);
  void Commit();
  void Rollback();
  void EndTransaction();
  bool InTransaction() const { return inTransaction; }
  /// Runs statements whose failure the caller means to survive. The error still reaches the caller, but an open
  /// transaction stays usable.
  void Recoverably(const std::function<void()>& statements);

  /// A forced insert writes an identity key like any other column; otherwise the new key is read back.
  void Insert(IDbObj& row, BlobData blobs, bool forcedInsert = false);
  void Insert(IDbObj& row, const FieldNames& fields, BlobData blobs);
  void Insert(IDbObj& row, std::string_view fieldList, std::string_view valueList, Parameters parameters,
              bool forcedInsert);
  void Insert(std::string_view table, const FieldNames& fields, const FieldNames& values, Parameters parameters);

  // Updates and deletes return the number of rows affected. Without a condition they go by the key.
  int Update(const IDbObj& row, BlobData blobs);
  int Update(const IDbObj& row, Condition condition, BlobData blobs);
  int Update(const IDbObj& row, const FieldNames& fields, BlobData blobs);
  int Update(const IDbObj& row, const FieldNames& fields, Condition condition, BlobData blobs);
  int Update(const IDbObj& row, std::string_view assignments, Condition condition);
  /// Runs any statement.
  int Update(std::string sql, Parameters parameters = {});
  int Update(const DbCommand& command) { return Fetch(command)->RecordsAffected(); }

  int Delete(const IDbObj& row);
  int Delete(const IDbObj& prototype, DbValue keyValue);
  int Delete(const IDbObj& prototype, Condition condition);
  int Delete(std::string_view table, Condition condition);

  // Fetches of one row throw DbNotFoundException when there is none. A select list is written as it is given.
  void Fetch(IDbObj& row, BlobData blobs);
  void Fetch(IDbObj& row, const FieldNames& fields);
  void Fetch(IDbObj& row, Condition condition, BlobData blobs);
  void Fetch(IDbObj& row, const FieldNames& fields, Condition condition);
  void Fetch(IDbObj& row, const Join& join, BlobData blobs);
  /// Runs any query.
  std::unique_ptr<DbReader> Fetch(std::string sql, Parameters parameters = {});
  std::unique_ptr<DbReader> Fetch(const DbCommand& query);

  // Fetches of many rows append, and return the length of the list.
  int FetchMany(const RowList& rows, Condition condition, BlobData blobs);
  int FetchMany(const RowList& rows, const FieldNames& fields, Condition condition);
  int FetchMany(const RowList& rows, const Join& join, BlobData blobs);
  int FetchMany(const RowList& rows, const DbCommand& query);

  /// Fills an object from the reader's current row.
  static void PutData(IDbObj& row, const DbReader& reader);
  /// Appends an object for each row that the reader has left.
  static void PutRows(const RowList& rows, DbReader& reader);
  std::string GetFieldListFromTable(const IDbObj& row, BlobData blobs, bool forJoin) const;
  static std::string GenFieldList(const FieldNames& fields, std::string_view prefix = {});

  /// A parameter of the type of a column, named after the column unless a name is given.
  DbParameter GetNewParameter(std::string_view table, std::string_view column, DbValue value,
                              std::string_view name = {}) const;
  virtual DateTime GetSysDate() = 0;
  virtual std::string GetSysDateFunction() const = 0;
  virtual std::string SqlDateTimeString(DateTime time) const = 0;

 protected:
  /// An unconnected handle of the same provider.
  virtual std::unique_ptr<Db> Copy() const = 0;
  /// Gives the connection up, rolling back what it has not committed.
  virtual void Close() noexcept = 0;
  virtual std::unique_ptr<DbReader> Execute(const DbCommand& command) = 0;
  /// Throws unless the work was really committed.
  virtual void CommitWork() = 0;
  /// Does nothing when no work is open. When the connection is lost, so is the work.
  virtual void RollbackWork() noexcept = 0;
  virtual bool HasOpenWork() const = 0;
  /// Appended to an insert, makes it return the generated key.
  virtual std::string GetLastInsertIdFunction(const IDbObj& row) const = 0;
  virtual bool IsDupPrimeKey(const std::exception& failure) const = 0;
  /// The DbException to throw for a command's failure. One that already is a DbException comes back unchanged.
  virtual std::exception_ptr GetException(std::string_view commandText, std::exception_ptr failure) const = 0;

  std::string connectionString;
  std::shared_ptr<const TableDefinitions> tables = std::make_shared<TableDefinitions>();

 private:
  /// Runs an action, and translates its failure as that of the command.
  template <typename Action>
  auto Translating(std::string_view commandText, Action action);

  bool IsWritable(const Member* member, const ColDef& column) const;
  DbValue ParameterValue(const IDbObj& row, const ColDef& column) const;
  /// The expression that writes a column: a parameter, which is added to the list, or one of the special dates.
  std::string ValueExpression(const IDbObj& row, const ColDef& column, Parameters& parameters) const;
  void InsertColumns(IDbObj& row, const std::vector<const ColDef*>& columns, bool forcedInsert);
  int UpdateColumns(const IDbObj& row, const std::vector<const ColDef*>& columns, Condition condition);
  Condition GenWhere(const IDbObj& row, DbValue keyValue) const;
  DbCommand Select(const IDbObj& row, std::string_view fieldList, Condition condition) const;
  DbCommand Select(const IDbObj& row, const Join& join, BlobData blobs) const;
  void FetchFirst(IDbObj& row, const DbCommand& query);

  bool inTransaction = false;
  FieldNames forcedFields;
  ObjectCache cache;
};

}  // namespace pelluna::cms
