#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/records/system/User.h"
#include "tests/content_server/cluster/Cluster.h"

namespace pelluna::cms {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

#define EXPECT_FAILS(statement, text) \
  EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(HasSubstr(text)))

/// Gives each test a new default database. All have the same definitions, which the process reads only once.
class ContentTest : public testing::Test {
 protected:
  using Values = std::initializer_list<std::pair<const char*, DbValue>>;

  static constexpr int64_t kAda = 1, kBo = 2;

  ContentTest();
  ~ContentTest() override;

  static Cluster& Server();
  /// A second new database: the environment "live", which is shard 1.
  static std::unique_ptr<Db> CreateLive();
  static User Ada();

  /// An unsaved object of the type with that main table.
  static ObjectInfo Draft(std::string_view table, const String& name, Values values = {});
  ObjectInfo Add(std::string_view table, const String& name, Values values = {});
  void Save(ObjectInfo& object);
  /// Adds a link to the owner's first mapping.
  void Link(const ObjectInfo& owner, const ObjectInfo& linked, const String& ordinal = {});
  /// Returns the id of a new picture with a stored file and the default schedule.
  int64_t AddAsset(const ObjectInfo& owner, const std::string& fileName);

  /// A query's result, with "|" between columns and "," between rows.
  static std::string Rows(Db& handle, const std::string& sql);
  std::string Rows(const std::string& sql) { return Rows(*db, sql); }
  static std::vector<std::string> Names(const Objects& objects);
  static std::string Logged();

  std::unique_ptr<Db> db;
};

}  // namespace pelluna::cms
