/*
 * Walks the columns from the left and compares names without regard to case, so the leftmost of
 * two equal names wins.
 */
#include "content_server/data/db/DbReader.h"

#include "content_server/data/db/DbException.h"
#include "core/text/Text.h"

namespace pelluna::cms {

int DbReader::GetOrdinal(std::string_view name) const {
  for (int column = 0; column < FieldCount(); ++column) {
    if (Text::EqualsIgnoreCase(GetName(column), name)) return column;
  }
  throw DbException(fmt::format("The result has no column named '{}'", name));
}

}  // namespace pelluna::cms
