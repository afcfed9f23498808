/*
 * Gives records their shared loading and saving, and opens the handles they run on. Each database
 * call goes through a DbLease, which uses the caller's handle or opens one on the default
 * database. Members and GetFieldName connect columns to fields, and TryInTransaction wraps several
 * operations into one unit of work.
 */
#include "content_server/data/records/DatabaseObject.h"

#include "content_server/data/db/DbTrans.h"
#include "content_server/data/postgres/PostgresDb.h"
#include "content_server/data/records/CloneDB.h"
#include "content_server/data/records/system/Shard.h"
#include "content_server/data/util/Log.h"

namespace pelluna::cms {

std::unique_ptr<Db> DatabaseObject::GetDb() { return GetCloneDB("default"); }

std::unique_ptr<Db> DatabaseObject::GetDb(ShardNumber shard) {
  return PostgresDb::Open(Shard::ConnectionStringByShard(shard));
}

std::unique_ptr<Db> DatabaseObject::GetCloneDB(std::string_view environment) {
  return PostgresDb::Open(CloneDB::ConnectionString(environment));
}

std::string DatabaseObject::Table() const { return fmt::format("{}.{}", schema, table); }

std::string_view DatabaseObject::GetFieldName(std::string_view column) const {
  if (column != keyColumn) throw Error("Unmapped DB column: {}", column);
  return "id";
}

const MemberList& DatabaseObject::Members() const {
  static const MemberList members = WithId({});
  return members;
}

MemberList DatabaseObject::WithId(MemberList own) {
  // Added to every list, so that a query column named "id" fills the base member.
  own.push_back(Column<&DatabaseObject::id>("id"));
  return own;
}

void DatabaseObject::Get(Db* db) {
  try {
    DbLease(db)->Fetch(*this, BlobData::NoBlobs);
  } catch (const DbNotFoundException&) {
    id = 0;
  }
}

bool DatabaseObject::GetFirst(const DbCommand& query, Db* db) {
  // The lease ends with this statement. The rows stay readable, because a PostgresReader owns its
  // whole result.
  const auto reader = DbLease(db)->Fetch(query);
  if (!reader->Read()) return false;
  Db::PutData(*this, *reader);
  return true;
}

void DatabaseObject::GetAll(const RowList& rows, Db* db) const {
  const DbLease handle(db);
  // Takes the quoted name from the table definitions, so a table they do not contain cannot be
  // read this way.
  Db::PutRows(rows, *handle->Fetch("select * from " + handle->GetTable(Table()).name));
}

void DatabaseObject::Insert(Db* db) { Insert(*DbLease(db), false); }

void DatabaseObject::Insert(ShardNumber shard) {
  // Tested before GetDb, so shard 0 opens no connection. The call goes to the virtual Insert, so a
  // record's override applies.
  if (shard != ShardNumber{0}) Insert(GetDb(shard).get());
}

void DatabaseObject::Update(Db* db) { DbUpdate(*DbLease(db)); }

void DatabaseObject::Update(ShardNumber shard) {
  if (shard != ShardNumber{0}) DbUpdate(*GetDb(shard));
}

void DatabaseObject::DbUpdate(Db& db) {
  if (db.Update(*this, BlobData::NoBlobs) != 1) throw DbNotFoundException("");
}

void DatabaseObject::UpdateOrInsert(Db& db) {
  // Forced, so that the new row gets the key that the update did not find.
  if (db.Update(*this, BlobData::NoBlobs) == 0) Insert(db, true);
}

void DatabaseObject::Delete(Db* db) { DbLease(db)->Delete(*this); }

DbValue GetScalar(const DbCommand& query, Db* db) {
  const auto reader = DbLease(db)->Fetch(query);
  return reader->Read() ? reader->GetValue(0) : DbValue();
}

bool TryInTransaction(const std::function<void(Db&)>& work, std::string* errorDescription) {
  if (errorDescription) errorDescription->clear();
  const std::unique_ptr<Db> db = DatabaseObject::GetDb();
  try {
    // Destroyed before the handler below runs, so the failure is logged after the transaction has
    // ended.
    DbTrans transaction(*db);
    work(*db);
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    Log::G().Write(error);
    if (errorDescription) *errorDescription = error.what();
    return false;
  }
}

}  // namespace pelluna::cms
