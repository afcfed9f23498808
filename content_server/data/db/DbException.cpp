#include "content_server/data/db/DbException.h"

namespace pelluna::cms {

DbTableException::DbTableException(std::string_view table)
    : DbException(fmt::format("No table definition available for table name '{}'", table)) {}

DbColumnException::DbColumnException(std::string_view column, std::string_view table)
    : DbException(fmt::format("No column definition available for column name '{}' in table '{}'", column, table)) {}

DbNotFoundException::DbNotFoundException(std::string_view command)
    : DbException(fmt::format("Record not found - '{}'", command)) {}

DbNoKeyColException::DbNoKeyColException(std::string_view className)
    : DbException(fmt::format("No key column information available from class '{}'", className)) {}

DbInsertMaxTriesException::DbInsertMaxTriesException(std::string_view table, int attempts)
    : DbException(fmt::format("Unable to insert into table '{}' after {} attempts", table, attempts)) {}

DbCmdException::DbCmdException(std::string_view command, std::exception_ptr failure)
    : DbException(fmt::format("Unable to execute the following command: {} because of the following: {}'", command,
                              MessageOf(failure)),
                  failure) {}

DbDupKeyException::DbDupKeyException(std::string_view command, std::exception_ptr failure)
    : DbException(fmt::format("Duplicate key failure on the following command: {}", command), failure) {}

DbConstraintException::DbConstraintException(std::string_view command, std::exception_ptr failure)
    : DbException(fmt::format("Constraint conflict on the following command: {}", command), failure) {}

}  // namespace pelluna::cms
