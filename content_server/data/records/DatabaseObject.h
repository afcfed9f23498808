#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content_server/data/db/Db.h"

namespace pelluna::cms {

/// A type of its own, so that an id is never taken for a shard.
enum class ShardNumber : int32_t {};

/// Base of every record. Records are plain values, built for one request and used by one thread.
///
/// Throughout the records, an operation that takes a `Db*` runs on that handle and leaves it open; given null, or when
/// it takes no handle at all, it runs on one of the default database.
class DatabaseObject : public IDbObj {
 public:
  // Connected handles, which the caller owns.
  /// The default database: the environment "default".
  static std::unique_ptr<Db> GetDb();
  static std::unique_ptr<Db> GetDb(ShardNumber shard);
  static std::unique_ptr<Db> GetCloneDB(std::string_view environment);

  std::string Table() const override;
  std::string_view Schema() const { return schema; }
  std::string_view KeyColumn() const override { return keyColumn; }
  bool IsIdentity() const override { return isIdentity; }
  /// The key column is held in `id`. Any other column without a member is an error.
  std::string_view GetFieldName(std::string_view column) const override;
  bool SetKeyValue(int attemptNumber) override { return true; }
  const MemberList& Members() const override;

  bool IsNull() const { return id == 0; }

  /// Reads the row with this record's key. When there is none, `id` becomes 0.
  virtual void Get(Db* db = nullptr);
  void Get(ShardNumber shard) { Get(GetDb(shard).get()); }
  /// Appends every row of this record's table.
  void GetAll(const RowList& rows, Db* db = nullptr) const;
  void GetAll(const RowList& rows, ShardNumber shard) const { GetAll(rows, GetDb(shard).get()); }

  virtual void Insert(Db* db = nullptr);
  /// A forced insert keeps the key that the record has.
  void Insert(Db& db, bool forcedInsert) { db.Insert(*this, BlobData::NoBlobs, forcedInsert); }
  /// Throws DbNotFoundException unless exactly one row changes.
  virtual void Update(Db* db = nullptr);
  void Delete(Db* db = nullptr);

  // Shard 0 is not inserted into or updated.
  void Insert(ShardNumber shard);
  void Update(ShardNumber shard);
  void Delete(ShardNumber shard) { Delete(GetDb(shard).get()); }

  /// The row's key, unless the record has a member named after its key column. 0 when there is no row.
  int64_t id = 0;

 protected:
  /// The names must outlive the record.
  DatabaseObject(std::string_view schema, std::string_view table, std::string_view keyColumn, bool isIdentity = true)
      : schema(schema), table(table), keyColumn(keyColumn), isIdentity(isIdentity) {}

  /// A record's member list: its own, and `id`.
  static MemberList WithId(MemberList own);

  virtual void DbUpdate(Db& db);
  /// Updates the row with this record's key, or inserts one with that key.
  void UpdateOrInsert(Db& db);

  /// Fills the record from the query's first row. False, with nothing changed, when there is none.
  bool GetFirst(const DbCommand& query, Db* db = nullptr);

 private:
  std::string_view schema;
  std::string_view table;
  std::string_view keyColumn;
  bool isIdentity;
};

/// The caller's handle or, when that is null, one of the default database for the length of a scope.
class DbLease {
 public:
  explicit DbLease(Db* given = nullptr)
      : owned(given ? nullptr : DatabaseObject::GetDb()), db(given ? given : owned.get()) {}

  Db* Get() const { return db; }
  Db* operator->() const { return db; }
  Db& operator*() const { return *db; }

 private:
  std::unique_ptr<Db> owned;
  Db* db;
};

/// The first column of a query's first row; null when there is no row.
DbValue GetScalar(const DbCommand& query, Db* db = nullptr);

/// A record for each row of a query.
template <typename Record>
std::vector<Record> GetMany(const DbCommand& query, Db* db = nullptr) {
  std::vector<Record> records;
  Db::PutRows(records, *DbLease(db)->Fetch(query));
  return records;
}

/// Does the work in a transaction of the default database. A failure is logged, rolled back and answered with false;
/// only that of opening the database is thrown.
bool TryInTransaction(const std::function<void(Db&)>& work, std::string* errorDescription = nullptr);

}  // namespace pelluna::cms
