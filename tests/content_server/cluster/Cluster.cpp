/*
 * Runs a private PostgreSQL server for tests and talks to it through libpq. The constructor
 * creates the data folder with initdb, waits for that to finish, starts the server and polls until
 * it accepts connections. After that, databases can be created from the SQL scripts, each script
 * over a connection of its own. The process id in server is the only state that changes: it is
 * nonzero exactly while there is a child to stop, and Stop relies on that.
 */
#include "tests/content_server/cluster/Cluster.h"

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "core/diagnostics/Error.h"
#include "core/system/Files.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string ProgramFolder() {
  const std::unique_ptr<std::FILE, decltype(&pclose)> output(popen("pg_config --bindir", "r"), &pclose);
  char line[512];
  // fgets keeps the line break, which would end up inside the program paths without the Trim
  // below.
  if (!output || !std::fgets(line, sizeof line, output.get())) throw IoError("pg_config was not found");
  return Text::Trim(line);
}

/// PostgreSQL refuses to run as root. Null for everybody else.
const passwd* StandInForRoot() {
  if (geteuid() != 0) return nullptr;
  // The record belongs to the C library and may be overwritten by the next lookup, so it is
  // neither freed nor kept.
  if (const passwd* account = getpwnam("postgres")) return account;
  throw IoError("There is no account named postgres");
}

// A host that is a folder makes libpq use the Unix socket in it. The port then only forms part of
// the socket's file name, so it cannot clash with another server's TCP port.
std::string Address(const Cluster& cluster, std::string_view database) {
  return fmt::format("host='{}' port=5432 user=cms dbname={}", cluster.SocketFolder(), database);
}

}  // namespace

Cluster::Cluster() {
  // Run as root, the folder belongs to root, and the postgres account could not create its data or
  // socket there.
  if (const passwd* account = StandInForRoot();
      account && chown(folder.Path().c_str(), account->pw_uid, account->pw_gid) != 0) {
    throw IoError("Cannot hand {} to postgres", folder.Path());
  }
  const std::string programs = ProgramFolder();
  const std::string data = folder.PathOf("data");

  int status = 0;
  waitpid(Start({programs + "/initdb", "-D", data, "-U", "cms", "--auth=trust", "--locale=C.UTF-8", "--no-sync"}),
          &status, 0);
  if (status != 0) throw IoError("initdb failed: {}", Files::ReadText(folder.PathOf("log")));

  server = Start(
      {programs + "/postgres", "-D", data, "-k", folder.Path(), "-p", "5432", "--listen_addresses=", "--fsync=off"});
  AwaitConnections();
}

// Forks and runs a program with its output appended to the log, and returns without waiting.
// Whatever allocates memory is prepared before the fork, because the child of a process with
// several threads may inherit a locked allocator. The words point into arguments, which therefore
// has to stay unchanged until execv.
pid_t Cluster::Start(std::vector<std::string> arguments) const {
  std::vector<char*> words;
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  const passwd* account = StandInForRoot();
  const std::string logPath = folder.PathOf("log");

  const pid_t child = fork();
  if (child < 0) throw IoError("Cannot start {}", arguments.front());
  if (child > 0) return child;

  // The order matters: once setuid has given up root, the groups can no longer be changed.
  if (account && (setgroups(0, nullptr) != 0 || setgid(account->pw_gid) != 0 || setuid(account->pw_uid) != 0)) _exit(1);
  // Has to follow the change of user, which clears this setting on Linux; it survives execv. The
  // signal is sent when the thread that forked ends, so that thread must outlive the cluster.
  prctl(PR_SET_PDEATHSIG, SIGQUIT);
  const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  dup2(log, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  if (chdir("/") == 0) execv(words.front(), words.data());
  // Reached only if chdir or execv failed. The message goes to the log, and _exit keeps the child
  // from running the parent's exit handlers.
  std::perror(words.front());
  _exit(1);
}

void Cluster::AwaitConnections() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (PQping(Address(*this, "postgres").c_str()) != PQPING_OK) {
    // A server that has ended is collected here. Its id may be reused from now on, so it is
    // forgotten before Stop could signal it.
    if (waitpid(server, nullptr, WNOHANG) == server) server = 0;
    if (server == 0 || std::chrono::steady_clock::now() > deadline) {
      // The destructor does not run when the constructor throws, so the child has to be stopped
      // here.
      Stop();
      throw IoError("PostgreSQL did not start: {}", Files::ReadText(folder.PathOf("log")));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void Cluster::Stop() {
  // Without this check kill(0, ...) would signal the whole process group, the tests included.
  if (server == 0) return;
  // SIGQUIT makes PostgreSQL quit at once without a tidy shutdown. Waiting afterwards means that
  // the folder, destroyed later, is no longer in use.
  kill(server, SIGQUIT);
  waitpid(std::exchange(server, 0), nullptr, 0);
}

std::string Cluster::ConnectionString(std::string_view database) const {
  return fmt::format("Server={};Port=5432;Database={};User ID=cms;Timeout=120", ConnectionString::Quote(folder.Path()),
                     database);
}

void Cluster::CreateContentDatabase(const std::string& database) const {
  // CREATE DATABASE cannot run inside a transaction, so it is sent alone. The name is not quoted
  // and PostgreSQL folds it to lower case, whereas a connection takes it literally: use lower-case
  // names.
  Run("postgres", "create database " + database);
  const std::vector<std::string> scripts = Files::FilesIn("content_server/sql");
  if (scripts.empty()) throw IoError("Run this at the root of the checkout");
  for (const std::string& script : scripts) Run(database, Files::ReadText(script));
}

void Cluster::Run(std::string_view database, const std::string& script) const {
  BareConnection(*this, database).RunScript(script);
}

BareConnection::BareConnection(const Cluster& cluster, std::string_view database)
    : connection(PQconnectdb(Address(cluster, database).c_str())) {
  if (PQstatus(connection.get()) != CONNECTION_OK) throw IoError(PQerrorMessage(connection.get()));
  RunScript("set client_min_messages = warning");
}

void BareConnection::RunScript(const std::string& script) {
  // PQexec runs all statements of one string as a single transaction, unless the script has
  // transaction commands of its own, and reports only the last result or the first error.
  const Result result(PQexec(connection.get(), script.c_str()), &PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw IoError(PQerrorMessage(connection.get()));
}

// Values travel as text and the server infers their types from the statement. Null cannot be
// passed, and sql must be a single statement that returns rows.
int BareConnection::Query(const char* sql, const std::vector<std::string>& values) {
  std::vector<const char*> texts;
  for (const std::string& value : values) texts.push_back(value.c_str());
  const Result result(
      PQexecParams(connection.get(), sql, static_cast<int>(texts.size()), nullptr, texts.data(), nullptr, nullptr, 0),
      &PQclear);
  if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) throw IoError(PQerrorMessage(connection.get()));
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    for (int column = 0; column < PQnfields(result.get()); ++column) PQgetvalue(result.get(), row, column);
  }
  return PQntuples(result.get());
}

}  // namespace pelluna::cms
