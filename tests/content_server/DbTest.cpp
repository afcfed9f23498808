/*
 * Tests the database layer against PostgreSQL: how records map to columns, how errors are
 * translated, what transactions keep, and how named parameters become numbered ones. Two small
 * records stand for the two kinds of key, one made by the database and one by the record itself.
 * Most tests write through a record and read back with plain SQL, or the other way round, so that
 * a mistake made alike in both directions still shows. The SqlText tests at the end need no
 * database.
 */
#include "content_server/data/db/DbTrans.h"
#include "content_server/data/db/Sql.h"
#include "content_server/data/postgres/NumberedStatement.h"
#include "content_server/data/postgres/PostgresDb.h"
#include "content_server/data/records/system/Role.h"
#include "content_server/data/records/system/Shard.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

/// Has no member for the column "spare".
struct Note : IDbObj {
  std::string Table() const override { return "cms.notes"; }
  std::string_view KeyColumn() const override { return "noteid"; }
  bool IsIdentity() const override { return true; }
  std::string_view GetFieldName(std::string_view) const override { return {}; }
  // The database numbers the notes, so the record offers no key of its own.
  bool SetKeyValue(int) override { return false; }
  const MemberList& Members() const override {
    // The read-only columns are left out of ordinary writes. The key is spelled differently here
    // and in KeyColumn, so names must match without regard to case.
    static const MemberList members = {Column<&Note::id>("NoteId"),       Column<&Note::title>("title"),
                                       ReadOnly<&Note::author>("author"), Column<&Note::written>("written"),
                                       Column<&Note::roleId>("roleid"),   Column<&Note::picture>("picture"),
                                       ReadOnly<&Note::roleName>("name")};
    return members;
  }

  int64_t id = 0;
  String title;
  // Differs from the "database" that a new row gets in this column, which shows whose value was
  // stored.
  String author = "record";
  DateTime written;
  std::optional<int64_t> roleId;
  Bytes picture;
  String roleName;
};

struct Ticket : DatabaseObject {
  Ticket() : DatabaseObject("cms", "tickets", "code", false) {}
  // Takes the next code as the key, by assignment, and reports whether there was one. An empty
  // code means that no key can be made.
  bool SetKeyValue(int) override { return !(code = nextCode).IsEmpty(); }
  const MemberList& Members() const override {
    static const MemberList members = WithId({Column<&Ticket::code>("code")});
    return members;
  }

  String code;
  String nextCode;
};

class DbTest : public ContentTest {
 protected:
  // The insert fills in the id, so the returned note can be used to fetch, update or delete its
  // row.
  Note AddNote(const String& title, std::optional<int64_t> roleId = std::nullopt) {
    Note note;
    note.title = title;
    note.roleId = roleId;
    db->Insert(note, BlobData::NoBlobs);
    return note;
  }
};

TEST_F(DbTest, ValuesSurviveTheRoundTrip) {
  Note note;
  // The quotes, the backslash and the text that looks like a parameter would all be altered if the
  // value were pasted into the statement.
  note.title = "it's a \\ \"@title\" é";
  note.written = DateTime(2024, 5, 1, 12, 30, 15, 250);
  note.picture = {0, 255, 39};
  db->Insert(note, BlobData::AllData);

  Note read;
  read.id = note.id;
  // Set beforehand, so the fetch must overwrite it with null and not just skip the empty column.
  read.roleId = 7;
  db->Fetch(read, BlobData::NoBlobs);
  EXPECT_EQ(read.title, note.title);
  EXPECT_EQ(read.written, note.written);
  EXPECT_EQ(read.roleId, std::nullopt);
  EXPECT_THAT(read.picture, IsEmpty());
  db->Fetch(read, BlobData::BlobsOnly);
  EXPECT_EQ(read.picture, note.picture);

  // The explicit length keeps the zero byte inside the string. PostgreSQL text cannot hold one,
  // and an error is better than a title cut to "cut".
  EXPECT_THROW(AddNote(std::string("cut\0off", 7)), DbParamException);
}

TEST_F(DbTest, MarksAndSpecialDatesDecideWhatIsWritten) {
  // The last column is empty while the date is null, and True only for a time later than one hour
  // ago, which tells the server's current time from an old one.
  const std::string state = "select author, spare, written > localtimestamp - interval '1 hour' from cms.notes";
  Note note = AddNote("a");
  EXPECT_EQ(Rows(state), "database|kept|");

  note.written = Db::kDtSysDate;
  EXPECT_EQ(db->Update(note, BlobData::NoBlobs), 1);
  EXPECT_EQ(Rows(state), "database|kept|True");

  note.written = Db::kDtNull;
  // Naming columns reaches further than an ordinary update: the read-only author and "spare",
  // which has no member, are both emptied.
  db->Update(note, FieldNames{"author", "SPARE", "written"}, BlobData::NoBlobs);
  EXPECT_EQ(Rows(state), "||");

  EXPECT_EQ(db->Delete(note), 1);
  note.id = 77;
  // Forcing the field lets the read-only author through, and the insert's last argument has the
  // record's own key, 77, stored.
  db->SetForcedFields({"author"});
  db->Insert(note, BlobData::NoBlobs, true);
  EXPECT_EQ(Rows("select noteid, author from cms.notes"), "77|record");
}

TEST_F(DbTest, NamedColumnsAreTheOnlyOnesTouched) {
  Note note;
  note.title = "named";
  // Set but not named in the insert, so the row must keep a null here.
  note.roleId = 1;
  db->Insert(note, FieldNames{"noteid", "title"}, BlobData::NoBlobs);
  ASSERT_GT(note.id, 0);
  EXPECT_EQ(Rows("select noteid, title, author, roleid from cms.notes"), fmt::format("{}|named|database|", note.id));

  Note read;
  read.id = note.id;
  // Must survive the fetch, which names only the author.
  read.title = "unread";
  db->Fetch(read, FieldNames{"author"});
  EXPECT_EQ(read.author, "database");
  EXPECT_EQ(read.title, "unread");

  // The blank note only tells which table is meant; the key is passed separately. Deleting a row
  // that is already gone returns 0 and does not throw.
  EXPECT_EQ(db->Delete(Note(), DbValue(note.id)), 1);
  EXPECT_EQ(db->Delete(Note(), DbValue(note.id)), 0);
}

TEST_F(DbTest, ARowMayMakeItsOwnKey) {
  Ticket ticket;
  // The next code is still empty, so SetKeyValue returns false and the insert gives up.
  EXPECT_FAILS(ticket.Insert(), "Unable to insert into table 'cms.tickets' after 1 attempts");
  ticket.nextCode = "T1";
  ticket.Insert();
  EXPECT_EQ(Rows("select code from cms.tickets"), "T1");
}

TEST_F(DbTest, FetchesAppendAndJoin) {
  const Note loose = AddNote("loose");
  AddNote("bound", 1);

  // The three notes already in the list stay and two rows are added, so the result 5 is the size
  // of the list, not the number of rows read.
  std::vector<Note> notes(3);
  EXPECT_EQ(db->FetchMany(notes, Condition(), BlobData::NoBlobs), 5);

  Join join{.joinTable = "system.roles", .joinFields = {"name"}, .foreignKeys = {{"roleid", "roleid"}}};
  notes.clear();
  // An inner join drops the loose note, which has no role.
  ASSERT_EQ(db->FetchMany(notes, join, BlobData::NoBlobs), 1);
  EXPECT_EQ(notes[0].roleName, "Editor");

  Note note;
  // Neither the note nor the join has a key yet, so nothing would say which row is meant.
  EXPECT_THROW(db->Fetch(note, join, BlobData::NoBlobs), DbParamException);
  join.keyValue = loose.id;
  EXPECT_THROW(db->Fetch(note, join, BlobData::NoBlobs), DbNotFoundException);
  // A left join keeps the note without a role, so the row that was not found above is now read.
  join.type = DbJoin::Left;
  join.condition = Condition("title = @title", {{"@title", "loose"}});
  db->Fetch(note, join, BlobData::NoBlobs);
  EXPECT_EQ(note.title, "loose");
}

TEST_F(DbTest, FailuresArriveAsTheLibrarysErrors) {
  Note note = AddNote("a");
  EXPECT_THROW(AddNote("a"), DbDupKeyException);
  EXPECT_THROW(AddNote("b", 99), DbConstraintException);
  EXPECT_THROW(db->Fetch("select 1; select 2"), DbCmdException);
  // The text is quoted as one column name, which does not exist, so it cannot change the
  // statement.
  EXPECT_THROW(db->Update(note, FieldNames{"title = null --"}, BlobData::NoBlobs), DbColumnException);
  // The condition's @title is "old" while the record's own title is "a", and one name cannot stand
  // for two values.
  EXPECT_THROW(db->Update(note, Condition("title = @title", {{"@title", "old"}}), BlobData::NoBlobs), DbParamException);
  EXPECT_THROW(Identity().Insert(), DbTableException);
  EXPECT_FAILS(GetMany<Role>({"select 1 as stranger"}), "Unmapped DB column: stranger");

  Role role;
  role.id = 99;
  EXPECT_FAILS(role.Update(), "Record not found - ''");
  role.Get();
  EXPECT_TRUE(role.IsNull());
}

TEST_F(DbTest, OnlyCommittedWorkStays) {
  EXPECT_FAILS(db->Commit(), "No transaction to commit");
  {
    // Leaves the block without a commit, so its destructor must roll the note back.
    DbTrans abandoned(*db);
    EXPECT_FAILS(db->BeginTransaction(), "Transaction already in place");
    AddNote("abandoned");
  }
  {
    DbTrans failed(*db);
    AddNote("failed");
    // In PostgreSQL a failed statement spoils the whole transaction, and a commit would quietly
    // roll back. The commit must therefore throw.
    EXPECT_ANY_THROW(AddNote("failed"));
    EXPECT_THROW(failed.Commit(), DbTransException);
  }
  {
    // The handle goes away with its transaction still open, and the next user of that connection
    // must not inherit the row.
    const auto other = db->Clone();
    other->BeginTransaction();
    other->Update("insert into cms.notes (title) values ('pooled')");
  }
  EXPECT_EQ(GetScalar({"select count(*) from cms.notes"}).ToInt32(), 0);

  DbTrans kept(*db, IsolationLevel::ReadUncommitted);
  AddNote("kept");
  // Unlike the plain failure above, one inside Recoverably leaves the transaction usable, so the
  // first note can still be committed.
  EXPECT_THROW(db->Recoverably([&] { AddNote("kept"); }), DbDupKeyException);
  kept.Commit();
  // A separate handle sees only what was really committed.
  EXPECT_EQ(Rows(*db->Clone(), "select title from cms.notes"), "kept");
}

TEST_F(DbTest, AShardsValuesCannotAddSettings) {
  const auto live = CreateLive();
  // Read as plain settings, this would end the password and choose another database. It has to
  // come back from parsing unchanged.
  const std::string password = "x\";Database=authoring;y='";
  db->Update(
      "insert into system.shards (shardnum, server, databasename, username, password) "
      "values (1, @folder, 'live', 'cms', @password), (2, @folder, 'missing', 'cms', @password), (0, '', '', '', '')",
      {{"@folder", Server().SocketFolder()}, {"@password", password}});
  EXPECT_EQ(ConnectionString::Parse(Shard::ConnectionStringByShard(ShardNumber{1})).password, password);

  Role role;
  role.name = "Visitor";
  role.Insert(ShardNumber{0});
  role.Insert(ShardNumber{1});
  EXPECT_EQ(Rows(*live, "select count(*) from system.roles"), "3");
  EXPECT_EQ(Rows("select count(*) from system.roles"), "2");

  // The word "authoring" occurs in the password, so its absence shows that the message does not
  // reveal it.
  EXPECT_THAT([] { DatabaseObject::GetDb(ShardNumber{2}); },
              testing::ThrowsMessage<DbException>(Not(HasSubstr("authoring"))));
  // Shard 0 has a row with empty settings and shard 3 has no row, hence the different errors.
  EXPECT_THROW(DatabaseObject::GetDb(ShardNumber{0}), FormatError);
  EXPECT_THROW(DatabaseObject::GetDb(ShardNumber{3}), ArgumentError);
}

TEST(SqlText, ParametersAreNumberedOnlyInCode) {
  // Numbers follow first use and ignore case, and the longest name wins: @ab is not @a followed by
  // b. Quoted text, comments and dollar quotes stay as they are. A backslash hides a quote only in
  // an E string, so '\' is already complete.
  const std::pair<const char*, const char*> cases[] = {
      {"@ab = @a or @AB = 1", "$1 = $2 or $1 = 1"},
      {"'@a''@a' \"@a\" @a", "'@a''@a' \"@a\" $1"},
      {"E'\\'@a' '\\' @a", "E'\\'@a' '\\' $1"},
      {"-- it's @a\n/* @a' */ @a", "-- it's @a\n/* @a' */ $1"},
      {"$x$ @a $$ $x$ @a", "$x$ @a $$ $x$ $1"},
      {"v @@ q and r @> @other", "v @@ q and r @> @other"},
      {"'open @a", "'open @a"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(NumberedStatement({text, {{"@a", 1}, {"@ab", 2}}}).text, expected);
}

TEST(SqlText, ANameGivenTwoValuesFailsOnlyWhereItIsUsed) {
  const DbCommand command{"@A + @c + @a",
                          {{"@a", 1}, {"@A", 1}, {"@b", 1}, {"@B", 2}, {"@c", DbValue()}, {"@C", DbValue()}}};
  // The statement points into the command's parameters, so the command must outlive it. Of two
  // equal entries the later one is used: index 1 for @a and 5 for @c. The conflicting @b does no
  // harm until the text uses it.
  const NumberedStatement statement(command);
  EXPECT_EQ(statement.text, "$1 + $2 + $1");
  EXPECT_EQ(statement.parameters, (std::vector{&command.parameters[1], &command.parameters[5]}));
  EXPECT_THROW(NumberedStatement({"@a + @b", command.parameters}), DbParamException);
}

TEST(SqlText, ANameStaysAName) {
  // Spaces around the name go, and the unquoted part becomes lower case while the quoted part
  // keeps its capitals.
  EXPECT_EQ(Sql::Name(" Cms.\"Item\" "), R"("cms"."Item")");
  // Quotes at both ends do not make this two names. It is taken as one, with the inner quotes
  // doubled.
  EXPECT_EQ(Sql::Name(R"("a" = 1, "b")"), R"("a"" = 1, ""b")");
}

}  // namespace
}  // namespace pelluna::cms
