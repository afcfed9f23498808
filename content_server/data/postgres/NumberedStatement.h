#pragma once

#include <string>
#include <vector>

#include "content_server/data/db/DbCommand.h"

namespace pelluna::cms {

/// A command in the form that PostgreSQL takes: "$1", "$2" ... in the place of "@name". Literals, quoted names and
/// comments are left alone, and so is an "@" that names no parameter, since it is also an operator.
struct NumberedStatement {
  /// Throws DbParamException when one name stands for two different values.
  explicit NumberedStatement(const DbCommand& command);

  std::string text;
  /// The command's parameters that the text uses, by number.
  std::vector<const DbParameter*> parameters;
};

}  // namespace pelluna::cms
