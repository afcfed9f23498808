/*
 * Implements the PostgreSQL handle on top of libpq. Open takes a pooled connection and attaches
 * the table definitions, which it caches by connection string. Execute sends a command with its
 * parameters as text, and Checked turns a failure into a PostgresError with the SQL state, from
 * which GetException chooses an exception of the database layer. A good result moves into a
 * PostgresReader, which converts cells from text by their column type and owns the whole result,
 * so reading no longer needs the connection. Close rolls back open work before the connection
 * returns to its pool.
 */
#include "content_server/data/postgres/PostgresDb.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <mutex>

#include "content_server/data/db/Sql.h"
#include "content_server/data/postgres/NumberedStatement.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

// Built-in types, whose numbers never change.
constexpr Oid kUnspecified = 0, kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700,
              kFloat8 = 701, kDate = 1082, kTimestamp = 1114, kTimestampWithZone = 1184;

// Types without a case, such as numeric or uuid, are read as Text in the server's notation. The
// reader and InitSchema share this mapping, so a change affects both the values and the table
// definitions.
DbType TypeOfColumn(Oid type) {
  switch (type) {
    case kBool: return DbType::Bool;
    case kBytea: return DbType::Blob;
    case kInt8: return DbType::Int64;
    case kInt2:
    case kInt4: return DbType::Int32;
    case kFloat4: return DbType::Float;
    case kFloat8: return DbType::Double;
    case kDate:
    case kTimestamp:
    case kTimestampWithZone: return DbType::DateTime;
    default: return DbType::Text;
  }
}

DbType TypeOfValue(const DbValue& value) {
  if (value.If<int64_t>()) return DbType::Int64;
  if (value.If<bool>()) return DbType::Bool;
  if (value.If<float>()) return DbType::Float;
  if (value.If<double>()) return DbType::Double;
  if (value.If<DateTime>()) return DbType::DateTime;
  return value.If<Bytes>() ? DbType::Blob : DbType::Text;
}

// Text gets type 0, which lets the server deduce the type from the context. A text parameter can
// then be compared with a uuid or numeric column, which a declared text type would prevent.
Oid DeclaredType(const DbParameter& parameter) {
  switch (parameter.type == DbType::Inferred ? TypeOfValue(parameter.value) : parameter.type) {
    case DbType::Int64: return kInt8;
    case DbType::Int32: return kInt4;
    case DbType::Blob: return kBytea;
    case DbType::Bool: return kBool;
    case DbType::Float: return kFloat4;
    case DbType::Double: return kFloat8;
    case DbType::DateTime: return kTimestamp;
    default: return kUnspecified;
  }
}

/// What the server or the client library reported, with the five-character SQL state if there is one.
class PostgresError : public ContentError {
 public:
  // libpq gives a null state when the failure did not come from the server; it is kept as an empty
  // string, which matches no state tested below.
  PostgresError(std::string_view message, const char* state)
      : ContentError(Text::Trim(message)), state(state ? state : "") {}

  std::string state;
};

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Owns the result before testing it, so that it is cleared when this throws. A null result counts
// as a fatal error in libpq and has no primary message; the connection's message is used then.
Result Checked(PGconn* connection, PGresult* received) {
  Result result(received, &PQclear);
  const ExecStatusType status = PQresultStatus(received);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  // The primary message alone: the details may quote whole rows.
  const char* message = PQresultErrorField(received, PG_DIAG_MESSAGE_PRIMARY);
  throw PostgresError(message ? message : PQerrorMessage(connection), PQresultErrorField(received, PG_DIAG_SQLSTATE));
}

class PostgresReader final : public DbReader {
 public:
  explicit PostgresReader(Result result) : result(std::move(result)) {}

  bool Read() override { return ++row < PQntuples(result.get()); }
  // For a command without a row count libpq gives an empty string, which becomes 0.
  int RecordsAffected() const override { return std::atoi(PQcmdTuples(result.get())); }
  int FieldCount() const override { return PQnfields(result.get()); }

  // The view points into the result and is valid only as long as the reader.
  std::string_view GetName(int column) const override {
    const char* name = PQfname(result.get(), column);
    if (!name) throw DbException("The result has no such column");
    return name;
  }

  DbValue GetValue(int column) const override {
    // Cell must come first: libpq reports a cell outside the result as null, so a wrong column
    // would otherwise pass for an SQL null.
    const std::string_view text = Cell(column);
    if (PQgetisnull(result.get(), row, column)) return {};
    switch (TypeOfColumn(PQftype(result.get(), column))) {
      case DbType::Bool: return text == "t";
      case DbType::Int32:
      case DbType::Int64: return Number<int64_t>(text);
      case DbType::Float: return Number<float>(text);
      case DbType::Double: return Number<double>(text);
      case DbType::DateTime: return ParseTimestamp(text);
      case DbType::Blob: return Unescaped(text);
      default: return text;
    }
  }

  std::string GetText(int column) const override {
    // The server sends "t" or "f" for a bool, so that goes through DbValue to get the same text as
    // elsewhere. An SQL null of another type gives an empty string.
    return PQftype(result.get(), column) == kBool ? GetValue(column).ToText() : std::string(Cell(column));
  }

 private:
  std::string_view Cell(int column) const {
    const char* text = PQgetvalue(result.get(), row, column);
    if (!text) throw DbException("The result has no such row or column");
    return {text, static_cast<size_t>(PQgetlength(result.get(), row, column))};
  }

  template <typename T>
  static T Number(std::string_view text) {
    // Stays 0 when the text does not start with a number or the number does not fit.
    T number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
  }

  /// "2024-05-01", "2024-05-01 12:00:00.25" or that with a zone, which is the connection's own and is dropped.
  static DateTime ParseTimestamp(std::string_view text) {
    // Also refuses "infinity", which has 8 characters, and years above 9999, whose fifth character
    // is a digit.
    if (text.size() < 10 || text[4] != '-' || text.ends_with("BC"))
      throw FormatError("The date {} is out of range", text);
    // A plain date ends at position 10, so its hour, minute and second are 0. The test also keeps
    // substr from throwing on a start beyond the end.
    const auto field = [&](size_t at, size_t length) {
      return at < text.size() ? Number<int>(text.substr(at, length)) : 0;
    };
    int64_t ticks = DateTime(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)).Ticks();
    if (text.size() > 19 && text[19] == '.') {
      int64_t unit = TimeSpan::kTicksPerSecond;
      // Each digit is worth a tenth of the one before: ".25" adds 2 tenths and 5 hundredths of a
      // second. A zone ends the loop.
      for (size_t at = 20; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        ticks += (text[at] - '0') * (unit /= 10);
    }
    return DateTime::FromTicks(ticks);
  }

  static Bytes Unescaped(std::string_view text) {
    size_t length = 0;
    // libpq allocates these bytes, so they must be released with PQfreemem. The input has to end
    // in a zero byte, as the values of PQgetvalue do.
    const std::unique_ptr<uint8_t, decltype(&PQfreemem)> bytes(
        PQunescapeBytea(reinterpret_cast<const uint8_t*>(text.data()), &length), &PQfreemem);
    if (!bytes) throw std::bad_alloc();
    return Bytes(bytes.get(), bytes.get() + length);
  }

  Result result;
  // Starts before the first row, so Read must return true before a cell is read.
  int row = -1;
};

}  // namespace

std::unique_ptr<Db> PostgresDb::Open(std::string_view connectionString) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const TableDefinitions>, std::less<>> schemas;

  auto db = std::make_unique<PostgresDb>();
  db->Connect(connectionString);
  std::unique_lock lock(mutex);
  if (const auto known = schemas.find(connectionString); known != schemas.end()) {
    db->tables = known->second;
  } else {
    // The schema is read without the lock, so that other threads can open handles meanwhile. Two
    // threads may both read the same schema; emplace keeps the first set, and the second handle
    // uses its own. If reading throws, nothing is stored and the next Open tries again.
    lock.unlock();
    db->InitSchema(true);
    lock.lock();
    schemas.emplace(connectionString, db->tables);
  }
  return db;
}

void PostgresDb::Connect(std::string_view text) {
  // Must precede the change of pool, because Close gives the connection to whichever pool is set.
  Disconnect();
  pool = ConnectionPool::For(text);
  connection = pool->Take();
  connectionString = text;
}

void PostgresDb::Close() noexcept {
  if (!connection) return;
  // Otherwise the next user of the pooled connection would continue this transaction.
  RollbackWork();
  pool->Give(std::move(connection));
}

void PostgresDb::InitSchema(bool includeViews) {
  // The first column is the plain name used as key, the second the quoted one for SQL: cms.Order
  // and cms."Order". The type number is cast to bigint because TypeOfColumn has no case for oid.
  // Sorting by attnum keeps the columns in table order.
  const auto columns = Fetch(
      "select n.nspname || '.' || c.relname, format('%I.%I', n.nspname, c.relname), a.attname, not a.attnotnull, "
      "a.atttypid::bigint, a.attlen, greatest(a.atttypmod - 4, 0) "
      "from pg_class c join pg_namespace n on n.oid = c.relnamespace join pg_attribute a on a.attrelid = c.oid "
      "where a.attnum > 0 and not a.attisdropped and n.nspname not in ('pg_catalog', 'information_schema') "
      "and (c.relkind in ('r', 'p') or @views and c.relkind in ('v', 'm')) order by c.oid, a.attnum",
      {{"@views", includeViews}});

  auto definitions = std::make_shared<TableDefinitions>();
  while (columns->Read()) {
    TblDef& table = (*definitions)[columns->GetText(0)];
    table.name = columns->GetText(1);
    const DbType type = TypeOfColumn(static_cast<Oid>(columns->GetValue(4).ToInt64()));
    const int fixedLength = columns->GetValue(5).ToInt32();
    // A negative attlen marks a type of variable length. A varchar(50) has a modifier of 54 and
    // gets len 50; an unlimited text has -1, which the query raises to 0. A bigint has the fixed
    // length 8.
    table.columns.push_back({.name = columns->GetText(2),
                             .nullable = columns->GetValue(3).ToBool(),
                             .type = type,
                             .len = fixedLength < 0 ? columns->GetValue(6).ToInt32() : fixedLength,
                             .blob = type == DbType::Blob,
                             .varlen = fixedLength < 0,
                             .datetime = type == DbType::DateTime});
  }
  // Replaced only after all rows were read, so a failure leaves the former definitions in place.
  tables = std::move(definitions);
}

std::unique_ptr<DbReader> PostgresDb::Execute(const DbCommand& command) {
  if (!connection) throw DbException("The handle is not connected");
  const NumberedStatement statement(command);

  const size_t count = statement.parameters.size();
  // Sized in advance, because values points into these strings and they must not move before the
  // call is done.
  std::vector<std::string> texts(count);
  std::vector<const char*> values(count);
  std::vector<Oid> types(count);
  for (size_t i = 0; i < count; ++i) {
    const DbParameter& parameter = *statement.parameters[i];
    texts[i] = parameter.value.ToText();
    // The database would silently take the text only up to there.
    if (texts[i].find('\0') != std::string::npos)
      throw DbParamException(fmt::format("Parameter {} contains a zero byte", parameter.name));
    // A null pointer sends an SQL null; the text would send an empty string.
    values[i] = parameter.value.IsNull() ? nullptr : texts[i].c_str();
    types[i] = DeclaredType(parameter);
  }

  // Without lengths and formats the parameters are zero-terminated text, and the final 0 asks for
  // text results, which PostgresReader expects.
  PGresult* result = PQexecParams(connection.get(), statement.text.c_str(), static_cast<int>(count), types.data(),
                                  values.data(), nullptr, nullptr, 0);
  return std::make_unique<PostgresReader>(Checked(connection.get(), result));
}

void PostgresDb::CommitWork() {
  const Result result = Checked(connection.get(), PQexec(connection.get(), "commit"));
  // After a failed statement the server answers a commit with a rollback, and calls that a success.
  if (std::string_view(PQcmdStatus(result.get())) != "COMMIT")
    throw DbTransException("The transaction has failed and was rolled back");
}

void PostgresDb::RollbackWork() noexcept {
  // The outcome is ignored, since this must not throw. PQclear accepts a null result.
  if (HasOpenWork()) PQclear(PQexec(connection.get(), "rollback"));
}

bool PostgresDb::HasOpenWork() const {
  // libpq knows this without asking the server. A transaction with a failed statement is still
  // open and needs its rollback; a broken connection has an unknown status and counts as having
  // none.
  const PGTransactionStatusType status = PQtransactionStatus(connection.get());
  return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

DateTime PostgresDb::GetSysDate() {
  const auto reader = Fetch("select " + GetSysDateFunction());
  reader->Read();
  return reader->GetValue(0).ToDateTime();
}

std::string PostgresDb::SqlDateTimeString(DateTime time) const {
  return fmt::format("timestamp '{}'", DbValue(time).ToText());
}

std::string PostgresDb::GetLastInsertIdFunction(const IDbObj& row) const {
  // The insert itself returns the new key; the leading space lets the clause follow the statement.
  return " returning " + Sql::Quote(row.KeyColumn());
}

bool PostgresDb::IsDupPrimeKey(const std::exception& failure) const {
  const auto* error = dynamic_cast<const PostgresError*>(&failure);
  // The state of a unique violation, which any unique index can cause, not just the primary key.
  return error && error->state == "23505";
}

std::exception_ptr PostgresDb::GetException(std::string_view commandText, std::exception_ptr failure) const {
  try {
    std::rethrow_exception(failure);
  } catch (const DbException&) {
    return failure;
  } catch (const PostgresError& error) {
    // Tested before the whole class 23 of constraint violations, to which 23505 belongs as well.
    if (IsDupPrimeKey(error)) return std::make_exception_ptr(DbDupKeyException(commandText, failure));
    if (error.state.starts_with("23")) return std::make_exception_ptr(DbConstraintException(commandText, failure));
  } catch (const std::exception&) {
    // A row that does not fit its object fails the command as well.
  }
  return std::make_exception_ptr(DbCmdException(commandText, failure));
}

}  // namespace pelluna::cms
