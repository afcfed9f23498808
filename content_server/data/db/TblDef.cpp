/*
 * Searches the columns in order, ignoring case. Find's pointer and Require's reference point into
 * the definition itself, so they hold only while its column list is unchanged.
 */
#include "content_server/data/db/TblDef.h"

#include "content_server/data/db/DbException.h"
#include "core/text/Text.h"

namespace pelluna::cms {

const ColDef* TblDef::Find(std::string_view column) const {
  for (const ColDef& candidate : columns) {
    if (Text::EqualsIgnoreCase(candidate.name, column)) return &candidate;
  }
  return nullptr;
}

const ColDef& TblDef::Require(std::string_view column) const {
  if (const ColDef* found = Find(column)) return *found;
  throw DbColumnException(column, name);
}

}  // namespace pelluna::cms
