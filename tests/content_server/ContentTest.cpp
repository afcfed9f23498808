/*
 * Gives each content server test a PostgreSQL database of its own and short ways to fill and read
 * it. One cluster serves the whole process and holds a prepared database, blank, from which the
 * authoring database and, on request, a live one are copied. The connection is registered under an
 * environment name, so that records which save themselves without a handle reach the same database
 * as `db`. The destructor clears the settings and the log's destinations for the next test.
 */
#include "tests/content_server/ContentTest.h"

#include "content_server/data/records/assets/Asset.h"
#include "content_server/data/records/assets/BlobStore.h"
#include "content_server/data/records/assets/ObjectAsset.h"
#include "content_server/data/records/publishing/Schedule.h"
#include "content_server/data/records/rules/RuleEngine.h"
#include "content_server/data/records/types/ObjectType.h"
#include "content_server/data/util/Config.h"
#include "content_server/data/util/Log.h"
#include "core/system/Files.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"

namespace pelluna::cms {
namespace {

// Loads the definitions and fixture rows once. Later databases are copies of blank, which
// PostgreSQL refuses to make while another session is connected to it.
struct PreparedCluster : Cluster {
  PreparedCluster() {
    CreateContentDatabase("blank");
    Run("blank", Files::ReadText("tests/content_server/fixture.sql"));
  }
};

// Forcing the drop ends sessions that an earlier test left open, which would otherwise make it
// fail. The name goes into the SQL as it is, so it must be a plain identifier.
std::unique_ptr<Db> Recreate(const Cluster& cluster, std::string_view database, const std::string& environment) {
  cluster.Run("postgres", fmt::format("drop database if exists {} with (force)", database));
  cluster.Run("postgres", fmt::format("create database {} template blank", database));
  util::Config::Set("connection." + environment, cluster.ConnectionString(database));
  return DatabaseObject::GetCloneDB(environment);
}

}  // namespace

ContentTest::ContentTest() : db(Recreate(Server(), "authoring", "default")) {
  util::Config::Set("defaultschedule", "Always");
  Log::G().SetDests(Log::kMemory);
}

ContentTest::~ContentTest() {
  Log::G().SetDests(0);
  util::Config::Clear();
}

Cluster& ContentTest::Server() {
  // Started by the first test that needs it and shared by the later ones.
  static PreparedCluster cluster;
  return cluster;
}

std::unique_ptr<Db> ContentTest::CreateLive() {
  std::unique_ptr<Db> live = Recreate(Server(), "live", "live");
  live->Update("call cms.become_shard(1)");
  return live;
}

User ContentTest::Ada() {
  User user;
  user.loginId = kAda;
  user.Get();
  return user;
}

ObjectInfo ContentTest::Draft(std::string_view table, const String& name, Values values) {
  ObjectInfo object(ObjectType::GetByTableName(table)->objectTypeId);
  object.name = name;
  // Each column must be a property of the type, as the result is used unchecked. Values are kept
  // as text, so a price of 450 becomes "450".
  for (const auto& [column, value] : values) object.FindProperty(column)->value = value.ToText();
  return object;
}

ObjectInfo ContentTest::Add(std::string_view table, const String& name, Values values) {
  ObjectInfo object = Draft(table, name, values);
  object.Insert(object.objectTypeId, kAda, "made", db.get());
  return object;
}

void ContentTest::Save(ObjectInfo& object) {
  object.modifiedOn = Clock::Now();
  object.Update(object.objectTypeId, kAda, "changed", db.get());
}

void ContentTest::Link(const ObjectInfo& owner, const ObjectInfo& linked, const String& ordinal) {
  MappedObjects link;
  link.objectId = linked.objectId;
  link.ordinal = ordinal;
  ObjectMapping::GetByObjectTypeId(owner.objectTypeId).front().SaveObjectMapping(owner, link, kAda, *db, false);
}

// The order follows the keys: the asset needs the file's id, and the link and the schedule need
// the asset's, which exist only after each insert.
int64_t ContentTest::AddAsset(const ObjectInfo& owner, const std::string& fileName) {
  BlobStore blob;
  blob.fileName = fileName;
  blob.Insert();
  Asset asset;
  asset.assetTypeId = 1;
  asset.resName = fileName;
  asset.blobStoreId = blob.blobStoreId;
  asset.Insert();
  ObjectAsset link;
  link.objectId = owner.objectId;
  link.assetId = asset.assetId;
  link.Insert();
  Schedule::LinkToDefault(asset.assetId, Asset::kTypeNumber, kAda, *db);
  return asset.assetId;
}

// Two rows of two columns give "a|b,c|d". A null becomes an empty cell, so a lone null looks the
// same as no rows.
std::string ContentTest::Rows(Db& handle, const std::string& sql) {
  std::vector<std::string> rows;
  for (const auto reader = handle.Fetch(sql); reader->Read();) {
    std::vector<std::string> cells;
    for (int column = 0; column < reader->FieldCount(); ++column) cells.push_back(reader->GetText(column));
    rows.push_back(Text::Join("|", cells));
  }
  return Text::Join(",", rows);
}

std::vector<std::string> ContentTest::Names(const Objects& objects) { return RuleEngine::GetNames(objects); }

std::string ContentTest::Logged() { return Text::Join("\n", Log::G().Entries()); }

}  // namespace pelluna::cms
