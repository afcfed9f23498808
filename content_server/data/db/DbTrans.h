#pragma once

#include "content_server/data/db/Db.h"

namespace pelluna::cms {

/// A transaction for the length of a scope. What was not committed by then is rolled back.
class DbTrans {
 public:
  explicit DbTrans(Db& handle, IsolationLevel level = IsolationLevel::Default) : db(&handle) {
    db->BeginTransaction(level);
  }
  DbTrans(const DbTrans&) = delete;
  DbTrans& operator=(const DbTrans&) = delete;
  ~DbTrans() { Dispose(); }

  void Commit() { Handle().Commit(); }
  void Rollback() { Handle().Rollback(); }

  /// Ends the transaction before the scope does.
  void Dispose() noexcept {
    Db* handle = std::exchange(db, nullptr);
    if (handle && handle->InTransaction()) handle->EndTransaction();
  }

 private:
  Db& Handle() {
    if (!db) throw DbTransException("The transaction has ended");
    return *db;
  }

  Db* db;
};

}  // namespace pelluna::cms
