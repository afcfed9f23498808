/*
 * Declares the PostgreSQL implementation of the database handle, which borrows its connection from
 * a pool. The public part connects and describes the database, while the private overrides are
 * reached through the base class.
 */
#pragma once

#include <memory>

#include "content_server/data/db/Db.h"
#include "content_server/data/postgres/ConnectionPool.h"

namespace pelluna::cms {

/// The handle for PostgreSQL.
class PostgresDb final : public Db {
 public:
  // Called here because a base destructor can no longer reach this class's Close, nor its pool and
  // connection.
  ~PostgresDb() override { Disconnect(); }

  /// A connected handle with the table definitions, which are read once for each connection string.
  static std::unique_ptr<Db> Open(std::string_view connectionString);

  void Connect(std::string_view connectionString) override;
  void InitSchema(bool includeViews) override;
  DateTime GetSysDate() override;
  std::string GetSysDateFunction() const override { return "localtimestamp"; }
  std::string SqlDateTimeString(DateTime time) const override;

 private:
  // The copy is not connected and has no table definitions yet.
  std::unique_ptr<Db> Copy() const override { return std::make_unique<PostgresDb>(); }
  void Close() noexcept override;
  std::unique_ptr<DbReader> Execute(const DbCommand& command) override;
  void CommitWork() override;
  void RollbackWork() noexcept override;
  bool HasOpenWork() const override;
  std::string GetLastInsertIdFunction(const IDbObj& row) const override;
  bool IsDupPrimeKey(const std::exception& failure) const override;
  std::exception_ptr GetException(std::string_view commandText, std::exception_ptr failure) const override;

  std::shared_ptr<ConnectionPool> pool;
  Connection connection;
};

}  // namespace pelluna::cms
