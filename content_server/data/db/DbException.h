#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "content_server/data/util/ContentError.h"

namespace pelluna::cms {

/// Base of the errors of the mapping library.
class DbException : public ContentError {
 public:
  using ContentError::ContentError;
};

class DbTableException : public DbException {
 public:
  explicit DbTableException(std::string_view table);
};

class DbColumnException : public DbException {
 public:
  DbColumnException(std::string_view column, std::string_view table);
};

/// A fetch of one row found none.
class DbNotFoundException : public DbException {
 public:
  explicit DbNotFoundException(std::string_view command);
};

class DbNoKeyColException : public DbException {
 public:
  explicit DbNoKeyColException(std::string_view className);
};

/// A row object could not give itself a key.
class DbInsertMaxTriesException : public DbException {
 public:
  DbInsertMaxTriesException(std::string_view table, int attempts);
};

/// A statement failed, for another reason than the two below.
class DbCmdException : public DbException {
 public:
  DbCmdException(std::string_view command, std::exception_ptr failure);
};

class DbDupKeyException : public DbException {
 public:
  DbDupKeyException(std::string_view command, std::exception_ptr failure);
};

class DbConstraintException : public DbException {
 public:
  DbConstraintException(std::string_view command, std::exception_ptr failure);
};

class DbTransException : public DbException {
 public:
  using DbException::DbException;
};

class DbParamException : public DbException {
 public:
  using DbException::DbException;
};

}  // namespace pelluna::cms
