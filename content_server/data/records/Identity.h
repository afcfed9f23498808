#pragma once

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

/// A record without a table, for queries that select one column, named "id".
class Identity : public DatabaseObject {
 public:
  Identity() : DatabaseObject("", "", "id") {}

  using DatabaseObject::Get;
  void Get(const DbCommand& query) { GetFirst(query); }
};

}  // namespace pelluna::cms
